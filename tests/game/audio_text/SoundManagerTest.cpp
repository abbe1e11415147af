/*
 * Exercises the sound manager against a headless audio system that records each request, so the
 * tests can tell what was started, resumed or left playing. Volumes and mute flags live in the
 * saved record, which tests change directly; the manager picks them up on its next call. Effects
 * are started independently by name, while music has one current track that muting, toggling and
 * volume changes act upon. The last tests cover reading the list of sounds from the content
 * folder.
 */
#include "game/audio_text/SoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/audio_text/MusicManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/io/Files.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Clock.h"
#include "tests/game/audio_text/SoundTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::AudioRequest;
using SoundTest::sound;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

// Gives bgm_1 and fx_pop their own volumes so that the products checked below are distinctive. The
// four numbered effects serve PlayRandom. The order matters too: children and array indices follow
// it, with music before effects.
SoundList smallList() {
    SoundList list;
    list.music = {sound("bgm_1", 0.8f), sound("bgm_2")};
    list.sounds = {sound("fx_pop", 0.5f, 0.8f), sound("ui_click"),         sound("fx_spark_spawn_1"),
                   sound("fx_spark_spawn_2"),   sound("fx_spark_spawn_3"), sound("fx_spark_spawn_4")};
    return list;
}

class SoundManagerTest : public ::testing::Test {
protected:
    // Requests made while waking are discarded here, so a test sees only those it caused itself.
    SoundManagerTest() : manager(world.wake(smallList())) { world.audio().takeRequests(); }

    SoundTest::SoundWorld world;
    SoundManager& manager;
};

TEST_F(SoundManagerTest, WakingGivesEveryClipAChildWithItsOwnSource) {
    std::vector<std::string> names;
    for (const Engine::Transform* child : manager.transform().children())
        names.push_back(child->gameObject().name());
    // Music children are named by position and effects by their sound name, so reordering the
    // music list changes which track "music_0" stands for.
    EXPECT_THAT(names, ElementsAre("music_0", "music_1", "fx_pop", "ui_click", "fx_spark_spawn_1",
                                   "fx_spark_spawn_2", "fx_spark_spawn_3", "fx_spark_spawn_4"));
    ASSERT_NE(manager.music()[1].source(), nullptr);
    EXPECT_EQ(manager.music()[1].source()->clip(), "clip_bgm_2");
    // Ties index to child: the second track's source must sit on the second child, not on the
    // manager or a shared object.
    EXPECT_EQ(&manager.music()[1].source()->gameObject(), &manager.transform().children()[1]->gameObject());
    EXPECT_EQ(manager.sounds()[0].source()->clip(), "clip_fx_pop");
    EXPECT_EQ(manager.lastMusic(), nullptr);
}

TEST_F(SoundManagerTest, InstanceIsTheWokenManagerAndNoneOnceItIsDestroyed) {
    EXPECT_EQ(SoundManager::Instance(), &manager);
    Engine::Object::Destroy(manager.gameObject());
    // The destruction needs a frame to take effect. Capturing begins only afterwards, so the
    // single expected line comes from the call to Instance.
    world.test().frames(1);
    Engine::LogCapture capture;
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_THAT(capture.lines(),
                ElementsAre("error: SoundManager not present in the scene. Please add GameManager object"));
}

TEST_F(SoundManagerTest, PlayStartsTheEffectOnceAtItsVolumeTimesTheSavedVolume) {
    world.data().soundVolume = 0.25f;
    manager.Play("fx_pop");
    const auto plays = world.take(AudioRequest::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "clip_fx_pop");
    // The two volumes of the sound and the saved one are multiplied: 0.5 * 0.8 * 0.25 = 0.1. The
    // saved volume was changed after waking, so it has to be read when the effect starts.
    EXPECT_THAT(plays[0].volume, FloatEq(0.5f * 0.8f * 0.25f));
    EXPECT_FALSE(plays[0].loop);
}

TEST_F(SoundManagerTest, MutedEffectsPlayNothing) {
    // The flag covers each way of starting an effect: by name, by click and by random number.
    world.data().soundMuted = true;
    manager.Play("fx_pop");
    manager.PlayClick();
    manager.PlayRandom("fx_spark_spawn_", 4);
    EXPECT_THAT(world.started(), IsEmpty());
}

TEST_F(SoundManagerTest, UnknownNamesWarnAndPlayNothing) {
    Engine::LogCapture capture;
    manager.Play("fx_missing");
    manager.PlayMusic("bgm_missing");
    EXPECT_THAT(capture.lines(), ElementsAre("warning: SoundManager: No sound found (fx_missing)",
                                             "warning: SoundManager: No music found (bgm_missing)"));
    EXPECT_THAT(world.started(), IsEmpty());
    // A failed request must not become the current track. Without a current track the music volume
    // reads as 0.
    EXPECT_EQ(manager.lastMusic(), nullptr);
    EXPECT_EQ(manager.GetMusicVolume(), 0.0f);
}

TEST_F(SoundManagerTest, PlayClickPlaysTheClickEffect) {
    manager.PlayClick();
    EXPECT_THAT(world.started(), ElementsAre("clip_ui_click"));
}

TEST_F(SoundManagerTest, PlayRandomPicksEachNumberedEffectFromOneToCount) {
    // The expected numbers follow from 1 plus the whole part of the random value times 4: 0.26 * 4
    // = 1.04 gives 2, and 0.999 * 4 = 3.996 gives 4. The two ends show that neither 0 nor 5 is
    // picked.
    const struct {
        float unit;
        const char* clip;
    } cases[] = {{0.0f, "clip_fx_spark_spawn_1"},
                 {0.26f, "clip_fx_spark_spawn_2"},
                 {0.5f, "clip_fx_spark_spawn_3"},
                 {0.999f, "clip_fx_spark_spawn_4"}};
    for (const auto& c : cases) {
        // Queued just before the call that uses it, one value for one pick.
        world.test().random().push(c.unit);
        manager.PlayRandom("fx_spark_spawn_", 4);
        EXPECT_THAT(world.started(), ElementsAre(c.clip)) << "random value " << c.unit;
    }
}

TEST_F(SoundManagerTest, PlayMusicLoopsTheTrackAtItsVolumeTimesTheSavedMusicVolume) {
    manager.PlayMusic("bgm_1");
    const auto plays = world.take(AudioRequest::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "clip_bgm_1");
    EXPECT_TRUE(plays[0].loop);
    // The track's own 0.8 times the saved music volume of 0.5 gives the 0.4 that GetMusicVolume
    // reports below.
    EXPECT_THAT(plays[0].volume, FloatEq(0.8f * 0.5f));
    EXPECT_EQ(manager.lastMusic(), &manager.music()[0]);
    EXPECT_THAT(manager.GetMusicVolume(), FloatEq(0.4f));
    world.test().frames(600);  // ten seconds: a looping track outlasts any clip length
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_bgm_1"));
}

TEST_F(SoundManagerTest, SwitchingTracksPausesTheOldOneAndComingBackResumesIt) {
    manager.PlayMusic("bgm_1");
    manager.PlayMusic("bgm_2");
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_bgm_2"));
    // Drops the requests of the first two calls, so the count below covers only the return to
    // bgm_1.
    world.audio().takeRequests();
    manager.PlayMusic("bgm_1");
    // Coming back asks for a resume, not a new play, so the track goes on from where it was
    // paused.
    EXPECT_THAT(world.take(AudioRequest::Kind::Resume), ::testing::SizeIs(1));
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_bgm_1"));
}

TEST_F(SoundManagerTest, PlayMusicWhileMusicIsMutedPausesTheOldTrackAndPlaysNothing) {
    manager.PlayMusic("bgm_1");
    // Set directly in the record while bgm_1 is playing. Nothing reacts until the next call to the
    // manager.
    world.data().musicMuted = true;
    world.audio().takeRequests();
    manager.PlayMusic("bgm_2");
    EXPECT_THAT(world.started(), IsEmpty());
    EXPECT_THAT(world.audio().playing(), IsEmpty());
    // The silent track is the current one: unmuting plays it, not the old one.
    EXPECT_EQ(manager.lastMusic(), &manager.music()[1]);
    world.data().musicMuted = false;
    // ToggleMusic doesn't flip the flag; it brings the current track in line with it. A caller has
    // to change musicMuted first, as here.
    manager.ToggleMusic();
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_bgm_2"));
}

TEST_F(SoundManagerTest, ToggleMusicPausesAndResumesTheCurrentTrack) {
    manager.ToggleMusic();  // no track yet: nothing to do
    EXPECT_THAT(world.started(), IsEmpty());
    manager.PlayMusic("bgm_1");
    world.data().musicMuted = true;
    manager.ToggleMusic();
    EXPECT_THAT(world.audio().playing(), IsEmpty());
    world.data().musicMuted = false;
    // Clears the earlier start of bgm_1, so that the last check would catch a restart from the
    // beginning.
    world.audio().takeRequests();
    manager.ToggleMusic();
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_bgm_1"));
    EXPECT_THAT(world.started(), IsEmpty()) << "a paused track resumes where it was";
}

TEST_F(SoundManagerTest, MusicVolumeIsTheCurrentTracksSourceVolume) {
    manager.SetMusicVolume(0.7f);  // no track yet
    EXPECT_EQ(manager.GetMusicVolume(), 0.0f);
    manager.PlayMusic("bgm_2");
    // Goes to the source as it is, without scaling: 0.3 stays 0.3 and is not multiplied by the
    // saved music volume. The earlier 0.7 had no track to act on and leaves no trace.
    manager.SetMusicVolume(0.3f);
    EXPECT_THAT(manager.GetMusicVolume(), FloatEq(0.3f));
    EXPECT_THAT(manager.music()[1].source()->volume(), FloatEq(0.3f));
}

TEST_F(SoundManagerTest, StopAllStopsTheEffectsButNotTheMusic) {
    manager.PlayMusic("bgm_1");
    manager.Play("fx_pop");
    manager.PlayClick();
    manager.StopAll();
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_bgm_1"));
    // An effect is started again so that StopSounds has something to stop; it must spare the music
    // just as StopAll does.
    manager.Play("fx_pop");
    manager.StopSounds();
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_bgm_1"));
}

TEST_F(SoundManagerTest, StopStopsOnlyTheNamedEffect) {
    manager.Play("fx_pop");
    manager.PlayClick();
    manager.Stop("fx_pop");
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_ui_click"));
}

// Here no saved record exists, so there are no volumes or mute flags to read. The manager has to
// stay silent without touching the record, which the empty request list confirms.
TEST(SoundManagerWithoutRecord, PlaysNothingAndDoesNotFail) {
    TestSupport::TestRuntime test;
    auto& manager = test.runtime().createObject("SoundManager").AddComponent<SoundManager>(smallList());
    manager.Play("fx_pop");
    manager.PlayMusic("bgm_1");
    manager.ToggleMusic();
    EXPECT_THAT(test.runtime().system<Engine::AudioSystem>().headless()->requests(), IsEmpty());
}

TEST(SoundList, ReadsTheContentFileWithEveryNameTheGamePlays) {
    TestSupport::TestRuntime test;
    Engine::LogCapture capture;
    // Needs a running runtime, because the list is read through its content folder, but no sound
    // manager.
    const SoundList list = SoundManager::loadSoundList();
    EXPECT_THAT(capture.lines(), IsEmpty());
    std::vector<std::string> music;
    for (const Sound& s : list.music) {
        music.push_back(s.name);
        // The music tests recognise tracks by their clip names, so a track whose clip was named
        // differently would break them.
        EXPECT_EQ(s.clip, s.name);
        // A product of zero would make the sound inaudible although it starts normally.
        EXPECT_GT(s.volume * s.volumeMod, 0.0f) << s.name;
    }
    std::vector<std::string> wanted = {"bgm_shuttle_ready", "bgm_shuttle_construct"};
    for (int i = 1; i <= 9; ++i)
        wanted.push_back("bgm_" + std::to_string(i));
    // The match is exact apart from order: the two shuttle tracks and bgm_1 to bgm_9, eleven in
    // all. Adding a track to the content file means adding it here as well.
    EXPECT_THAT(music, ::testing::UnorderedElementsAreArray(wanted));

    std::vector<std::string> effects;
    for (const Sound& s : list.sounds) {
        effects.push_back(s.name);
        EXPECT_GT(s.volume * s.volumeMod, 0.0f) << s.name;
    }
    // Exact in the same way, so an effect that is renamed, removed or added in the content file
    // fails here.
    EXPECT_THAT(effects, ::testing::UnorderedElementsAreArray(
                             {"ui_click", "ui_show", "ui_creature_new", "fx_spark_spawn_1",
                              "fx_spark_spawn_2", "fx_spark_spawn_3", "fx_spark_spawn_4", "fx_creature_drag",
                              "fx_creature_drop", "fx_creature_merge_2", "fx_sweep", "fx_combo",
                              "fx_gain_coins", "fx_gain_gems_1", "fx_timewarp", "fx_booster_open"}));
}

TEST(SoundList, AMissingOrUnreadableFileGivesEmptyListsAndAnError) {
    TestSupport::TempDir content;
    Engine::Runtime::Options options;
    options.contentDir = content.path();
    options.clock = std::make_unique<Engine::FakeClock>();
    // Built over an empty folder and alive before the first load, since loadSoundList takes no
    // argument and works on the current runtime.
    Engine::Runtime runtime(std::move(options));
    Engine::LogCapture capture;

    const SoundList missing = SoundManager::loadSoundList();
    EXPECT_TRUE(missing.music.empty() && missing.sounds.empty());
    EXPECT_TRUE(capture.contains("error: Sound list \"sounds\" not found; the game runs silent"));
    // Empties the capture, so the next step can insist on exactly one line.
    capture.take();

    // Breaks off inside the first entry. Even the name read up to that point must not survive: an
    // unreadable file gives two empty lists.
    runtime.files().write(content.file("sounds.json"), R"({"music": [{"name": "bgm_1", )");
    const SoundList broken = SoundManager::loadSoundList();
    EXPECT_TRUE(broken.music.empty() && broken.sounds.empty());
    const auto lines = capture.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("error: Sound list \"sounds\" unreadable"));

    // One bad value is skipped with a warning; the rest of the list is kept.
    runtime.files().write(
        content.file("sounds.json"),
        R"({"music": [{"name": "bgm_1", "clip": "bgm_1", "volume": "loud"}], "sounds": []})");
    const SoundList partial = SoundManager::loadSoundList();
    ASSERT_EQ(partial.music.size(), 1u);
    EXPECT_EQ(partial.music[0].name, "bgm_1");
    // The text "loud" is no number, so the volume keeps its default of 0.5 while the name read
    // beside it stays.
    EXPECT_EQ(partial.music[0].volume, 0.5f);
    EXPECT_THAT(capture.take(), ElementsAre(::testing::StartsWith("warning: Sound list \"sounds\": ")));
}

}  // namespace
