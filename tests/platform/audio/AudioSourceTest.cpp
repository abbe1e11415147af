/*
 * Checks AudioSource through the headless back-end, which logs requests and lists the playing
 * clips instead of making sound. Tests issue calls, advance time mostly in quarter-second frames,
 * and compare isPlaying(), the request log and the list. takeRequests() empties the log while
 * requests() only reads it, so what a test sees depends on what it took before. Clips end by frame
 * time alone, which makes the frame counts exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/LogCapture.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::AudioRequest;
using Engine::AudioSource;
using Kind = Engine::AudioRequest::Kind;

class AudioSourceTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the source already exists when the back-end
    // is swapped. The clip lengths must follow the swap, since they are set on the back-end
    // current at that moment.
    AudioSourceTest() {
        Engine::AudioSystem::current().setBackend(nullptr);  // a fresh headless back-end
        audio().setClipLength("bgm_1", 30.0f);
        audio().setClipLength("fx_booster_open", 2.0f);
    }

    // Looked up afresh on each call, so it follows a later setBackend. The dereference needs the
    // current back-end to be the headless one.
    Engine::HeadlessAudio& audio() { return *Engine::AudioSystem::current().headless(); }
    // Drains the log, so a second call reports only what came after the first.
    std::vector<Kind> kinds() {
        std::vector<Kind> out;
        for (const auto& r : audio().takeRequests())
            out.push_back(r.kind);
        return out;
    }

    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    AudioSource& source = rt.createObject("ui_click").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlayRecordsTheClipAndPlaysForItsLength) {
    source.setClip("fx_booster_open");
    source.setVolume(0.5f);
    source.Play();
    const auto requests = audio().takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, Kind::Play);
    EXPECT_EQ(requests[0].clip, "fx_booster_open");
    EXPECT_EQ(requests[0].volume, 0.5f);
    EXPECT_FALSE(requests[0].loop);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(audio().playing(), (std::vector<std::string>{"fx_booster_open"}));
    // Seven frames make 1.75 s of a 2 s clip. The eighth reaches exactly 2 s, and the clip counts
    // as ended there, not a frame later.
    rt.frames(7, 0.25);
    EXPECT_TRUE(source.isPlaying());
    rt.frame(0.25);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio().playing().empty());
}

TEST_F(AudioSourceTest, AClipNotInTheTablePlaysOneSecond) {
    source.setClip("ui_show");
    source.Play();
    // The fixture gives this clip no length, so it ends at the one-second default: still on at
    // 0.75 s, off at 1 s.
    rt.frames(3, 0.25);
    EXPECT_TRUE(source.isPlaying());
    rt.frame(0.25);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    source.setClip("ui_show");
    source.setLoop(true);
    source.Play();
    rt.frames(40, 0.25);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Ten seconds of looping log no request of their own; only the start and the stop appear.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndPlayResumesThere) {
    source.setClip("fx_booster_open");  // 2 s
    source.Play();
    rt.frames(4, 0.25);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // These 5 s must not count. With 1 s played before the pause, three more frames reach 1.75 s
    // and the fourth ends the clip.
    rt.frames(20, 0.25);
    source.Play();  // resumes, as a paused music track does
    EXPECT_TRUE(source.isPlaying());
    rt.frames(3, 0.25);
    EXPECT_TRUE(source.isPlaying());
    rt.frame(0.25);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume}));
}

TEST_F(AudioSourceTest, UnPauseResumesAndPlayWhilePlayingStartsOver) {
    source.setClip("fx_booster_open");
    source.Play();
    rt.frames(4, 0.25);
    source.Pause();
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.Play();
    // Had Play merely gone on from the 1 s mark, the clip would have ended after four of these
    // frames. The log shows the restart as a Stop followed by a new Play.
    rt.frames(7, 0.25);
    EXPECT_TRUE(source.isPlaying());  // 1.75 s into a fresh start
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::Stop, Kind::Play}));
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAtTheScaledVolume) {
    source.setClip("bgm_1");
    source.setLoop(true);
    source.setVolume(0.8f);
    source.Play();
    source.PlayOneShot("ui_click", 0.5f);
    source.PlayOneShot("ui_click", 0.25f);
    const auto requests = audio().takeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].clip, "ui_click");
    // A one-shot's volume is its scale times the source's: 0.8 × 0.5 = 0.4, and 0.8 × 0.25 = 0.2.
    // Index 0 is the clip itself.
    EXPECT_FLOAT_EQ(requests[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(requests[2].volume, 0.2f);
    EXPECT_EQ(audio().playing(), (std::vector<std::string>{"bgm_1", "ui_click", "ui_click"}));
    // 1.25 s outlasts the one-second default of both one-shots, leaving the looping clip.
    rt.frames(5, 0.25);
    EXPECT_EQ(audio().playing(), (std::vector<std::string>{"bgm_1"}));
}

TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlayingAndStopEndsIt) {
    // No clip is set here, so isPlaying() answers for the one-shot alone.
    source.PlayOneShot("fx_combo", 1.0f);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio().playing().empty());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachWhatIsPlaying) {
    source.setClip("bgm_1");
    source.setVolume(0.5f);
    source.Play();
    source.PlayOneShot("ui_click", 0.5f);
    // Throws away the two start requests, so the loop below sees just what muting sends.
    audio().takeRequests();
    source.setMute(true);
    for (const auto& r : audio().takeRequests()) {
        EXPECT_EQ(r.kind, Kind::Volume);
        EXPECT_EQ(r.volume, 0.0f);
    }
    EXPECT_TRUE(source.isPlaying());  // muted, still running
    source.setMute(false);
    source.setVolume(3.0f);
    // Volume is capped at 1, so the one-shot's last request is 1 × 0.5 rather than 3 × 0.5.
    EXPECT_EQ(source.volume(), 1.0f);
    const auto requests = audio().takeRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().volume, 0.5f);  // the one-shot at its scale
}

TEST_F(AudioSourceTest, TimeScaleZeroDoesNotStopSound) {
    source.setClip("ui_show");
    source.Play();
    Engine::Time::setTimeScale(0.0f);
    // Four frames make the clip's full second even at time scale zero. False below therefore means
    // that the sound ran to its end and was not frozen with game time.
    rt.frames(4, 0.25);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsIt) {
    source.setClip("bgm_1");
    source.Play();
    source.gameObject().SetActive(false);
    // Deactivating silences the source at once, whereas the destroyed one below is checked after a
    // frame.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio().playing().empty());

    auto& other = rt.createObject("other").AddComponent<AudioSource>();
    other.setClip("bgm_1");
    other.Play();
    Engine::Object::Destroy(other.gameObject());
    rt.frame(0.25);
    EXPECT_TRUE(audio().playing().empty());
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndSaysSo) {
    Engine::LogCapture capture;
    source.setClip("ui_click");
    source.setEnabled(false);
    source.Play();
    source.PlayOneShot("ui_click");
    // Neither call reaches the back-end; the refusal shows only in the log, with the clip's name.
    EXPECT_TRUE(audio().requests().empty());
    EXPECT_TRUE(capture.contains("warning: AudioSource: cannot play a disabled audio source (ui_click)"));
}

TEST_F(AudioSourceTest, WithoutAClipPlayDoesNothing) {
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio().requests().empty());
}

TEST_F(AudioSourceTest, AReplacedBackEndForgetsTheOldVoices) {
    source.setClip("bgm_1");
    source.Play();
    // The voice the source still remembers belongs to the back-end dropped here.
    Engine::AudioSystem::current().setBackend(nullptr);
    auto& newer = rt.createObject("newer").AddComponent<AudioSource>();
    newer.setClip("bgm_2");
    newer.Play();  // may get the same voice number in the new back-end
    EXPECT_FALSE(source.isPlaying());
    // These calls on the stale voice must send nothing, or a reused number would make them hit the
    // newer source. The single request counted below is the newer source's Play.
    source.Stop();
    source.setVolume(0.1f);
    EXPECT_TRUE(newer.isPlaying());
    EXPECT_EQ(audio().requests().size(), 1u);
    // The source is not stuck with its lost voice: Play starts it afresh in the new back-end.
    source.Play();
    EXPECT_EQ(audio().playing(), (std::vector<std::string>{"bgm_2", "bgm_1"}));
}

TEST_F(AudioSourceTest, ALoopThatIsTurnedOffEndsWithItsRound) {
    source.setClip("ui_show");  // 1 s
    source.setLoop(true);
    source.Play();
    rt.frames(9, 0.25);  // 2.25 s: a quarter into the third round
    source.setLoop(false);
    // This reaches 2.75 s, still inside the third round. The next frame completes it at 3 s, and
    // with looping off no fourth begins.
    rt.frames(2, 0.25);
    EXPECT_TRUE(source.isPlaying());
    rt.frame(0.25);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayAfterPausingOnlyOneShotsStartsTheClip) {
    source.setClip("bgm_1");
    source.PlayOneShot("ui_click");
    source.Pause();
    // The clip had no voice when Pause was called, so there is none to resume and Play must start
    // it. The one-shot keeps its place ahead of it in the list.
    source.Play();
    EXPECT_EQ(audio().playing(), (std::vector<std::string>{"ui_click", "bgm_1"}));
}

}  // namespace
