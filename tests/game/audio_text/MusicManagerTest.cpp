/*
 * Sends game mails over the shared bus and listens to which music track results. The process-wide
 * music manager receives each mail, picks a track by world, window or game mode, and asks the
 * woken sound manager to play it; the tests then read the names of the clips playing. The music
 * manager outlives each test together with the world it last remembered, so the tests send a
 * location or start mail before they rely on a world's track.
 */
#include "game/audio_text/MusicManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/board/GameMode.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Publisher.h"
#include "platform/core/GameObject.h"
#include "tests/game/audio_text/SoundTestSupport.h"
#include "ui/base/UIBaseWindow.h"

namespace {

// Stands in for a window class by its name, as the music manager tells windows apart. Kept on an
// inactive object so that the test alone sends the window's mails.
class NamedWindow final : public UIBaseWindow {
public:
    // The name is chosen per object, so one class can play both the shuttle window and an
    // unrelated one.
    explicit NamedWindow(std::string inName) : name_(std::move(inName)) {}
    std::string getName() const override { return name_; }

private:
    std::string name_;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

// The game's own sound list behind a woken sound manager; every track is heard through the mails the
// process-wide music manager receives on the shared bus.
class MusicManagerTest : public ::testing::Test {
protected:
    // Works only because world is declared before sounds: the sound manager is created by the
    // world and lives inside it. The list comes from the game's content, not from a hand-made one.
    MusicManagerTest() : sounds(world.wake(SoundManager::loadSoundList())) {}
    // The body runs before the members are destroyed, so the shared publisher ticks while the
    // world and its sound manager still exist.
    ~MusicManagerTest() override { GrandManager::Publisher().tick(); }

    // The music heard now; effects (a window's opening sound) are left out.
    std::vector<std::string> heard() {
        std::vector<std::string> tracks;
        // Goes by the clip name, which for music in the game's list equals the track name. A new
        // track whose clip lacks this prefix would go unnoticed here.
        for (std::string& clip : world.audio().playing())
            if (clip.starts_with("bgm_")) tracks.push_back(std::move(clip));
        return tracks;
    }
    const Vellicor::Managers::MusicManager& music() { return GrandManager::getInst().music(); }

    UIBaseWindow& window(const std::string& inClassName) {
        Engine::GameObject& object = world.runtime().createObject("Window");
        // Switched off before the component is added, not after, so that the window never wakes.
        object.SetActive(false);
        return object.AddComponent<NamedWindow>(inClassName);
    }

    // Seven stage cursors: the first `inCompleted` built, the next one under construction, the rest not
    // begun.
    void buildShuttle(int inCompleted) {
        auto& stages = world.data().shuttle.stages;
        // Replaces whatever an earlier call left, so each call starts from fresh stages. With
        // MAX_STAGES - 1 the last stage is under construction; with MAX_STAGES no index matches
        // and all of them are completed.
        stages.assign(ShuttleModel::MAX_STAGES, ShuttleStageData{});
        for (int i = 0; i < ShuttleModel::MAX_STAGES; ++i)
            stages[static_cast<std::size_t>(i)].substageType =
                i < inCompleted    ? ShuttleSubstageEnum::completed
                : i == inCompleted ? ShuttleSubstageEnum::construction
                                   : ShuttleSubstageEnum::none;
    }

    SoundTest::SoundWorld world;
    SoundManager& sounds;
};

TEST_F(MusicManagerTest, EachWorldPlaysItsNumberedTrack) {
    for (int world_ = 0; world_ <= 6; ++world_) {
        GM::sendMail(MailEnum::SWITCH_LOCATION, world_);
        // Worlds count from 0 and tracks from 1, so world 0 plays bgm_1 and world 6 plays bgm_7.
        // Exactly one track may be heard, which also checks that the previous one fell silent.
        EXPECT_THAT(heard(), ElementsAre("bgm_" + std::to_string(world_ + 1))) << "world " << world_;
        EXPECT_EQ(music().LastWordID(), world_);
    }
}

TEST_F(MusicManagerTest, GameStartPlaysTheFirstTrackWhateverTheMailCarries) {
    // Moves away from world 0 first, so the return to bgm_1 is a visible change. The start mail
    // carries 5, which would mean bgm_6 if it were read as a world.
    GM::sendMail(MailEnum::SWITCH_LOCATION, 4);
    GM::sendMail(MailEnum::GC_START, 5);
    EXPECT_THAT(heard(), ElementsAre("bgm_1"));
    EXPECT_EQ(music().LastWordID(), 0);
}

TEST_F(MusicManagerTest, ShuttleMailsPlayTheirFixedTracks) {
    GM::sendMail(MailEnum::SHUTTLE_CONSTRACTION_COMPLETED);
    EXPECT_THAT(heard(), ElementsAre("bgm_shuttle_ready"));
    GM::sendMail(MailEnum::SHUTTLE_FLYING_START);
    EXPECT_THAT(heard(), ElementsAre("bgm_8"));
}

TEST_F(MusicManagerTest, TheShuttleWindowPlaysTheShuttlesStateAndClosingReturnsToTheWorld) {
    enum class State { construction, completed, flying };
    const struct {
        State state;
        const char* track;
    } cases[] = {{State::construction, "bgm_shuttle_construct"},
                 {State::completed, "bgm_shuttle_ready"},
                 {State::flying, "bgm_8"}};
    UIBaseWindow& shuttle = window("UIShuttle");
    for (const auto& c : cases) {
        // Construction leaves the last stage unfinished. Completed and flying both have all stages
        // built and differ only in the target time set next.
        buildShuttle(c.state == State::construction ? ShuttleModel::MAX_STAGES - 1
                                                    : ShuttleModel::MAX_STAGES);
        // A target time other than zero marks the shuttle as flying. It is written on each pass,
        // so no case depends on what the one before it left behind.
        world.data().shuttle.flying.targetTime = c.state == State::flying ? 1'767'229'200 : 0;
        // Puts the music back on world 2 before the window opens, so bgm_3 is the track to return
        // to when it closes.
        GM::sendMail(MailEnum::SWITCH_LOCATION, 2);
        GM::sendMail(MailEnum::OPEN_WINDOW, &shuttle);
        EXPECT_THAT(heard(), ElementsAre(c.track));
        GM::sendMail(MailEnum::CLOSE_WINDOW, &shuttle);
        EXPECT_THAT(heard(), ElementsAre("bgm_3"));
    }
}

TEST_F(MusicManagerTest, OtherWindowsLeaveTheMusicAlone) {
    GM::sendMail(MailEnum::SWITCH_LOCATION, 1);
    UIBaseWindow& settings = window("UISettings");
    GM::sendMail(MailEnum::OPEN_WINDOW, &settings);
    GM::sendMail(MailEnum::CLOSE_WINDOW, &settings);
    // The mail carries no payload, so the receiver must cope with a missing window before it asks
    // for a name.
    GM::sendMail(MailEnum::OPEN_WINDOW);  // no window at all
    EXPECT_THAT(heard(), ElementsAre("bgm_2"));
}

TEST_F(MusicManagerTest, TheZooHasItsOwnTrackAndTheBoardReturnsToTheWorlds) {
    GM::sendMail(MailEnum::SWITCH_LOCATION, 5);
    // Entering the zoo changes the track but not the remembered world. That is why normal mode can
    // go back to bgm_6 for world 5 without a new location mail.
    GM::sendMail(MailEnum::SWITCH_GAMEMODE, GameMode::zoo);
    EXPECT_THAT(heard(), ElementsAre("bgm_9"));
    GM::sendMail(MailEnum::SWITCH_GAMEMODE, GameMode::normal);
    EXPECT_THAT(heard(), ElementsAre("bgm_6"));
}

TEST_F(MusicManagerTest, WithoutASoundManagerTheMailsPlayNothingAndTheWorldIsStillRemembered) {
    // With its object inactive the sound manager is out of reach, but the music manager still has
    // to handle the mails and note the world.
    sounds.gameObject().SetActive(false);
    GM::sendMail(MailEnum::SWITCH_LOCATION, 3);
    GM::sendMail(MailEnum::SWITCH_GAMEMODE, GameMode::zoo);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(music().LastWordID(), 3);

    // Switched on again, the manager is handed back to the music manager.
    sounds.gameObject().SetActive(true);
    // World 3 was chosen while nothing could play, so hearing bgm_4 proves that it was remembered
    // through the silence.
    GM::sendMail(MailEnum::SWITCH_GAMEMODE, GameMode::normal);
    EXPECT_THAT(heard(), ElementsAre("bgm_4"));
}

}  // namespace
