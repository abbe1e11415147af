/*
 * Checks that pausing sets the engine's time scale to zero, stops effects and turns the music
 * volume down to zero, and that resuming undoes the time and volume changes. The pause manager
 * saves the current volume on the way in and writes it back on the way out, so the fixture starts
 * a track first to give it a volume to save.
 */
#include "game/audio_text/PauseManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "game/framework/BeanRef.h"
#include "platform/core/Time.h"
#include "tests/game/audio_text/SoundTestSupport.h"
#include "tests/game/framework/BeanTestSupport.h"

namespace {

using SoundTest::sound;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using Vellicor::Bean::BeanRef;
using Vellicor::Managers::PauseManager;

// A pause manager of the test's own, registered beside a woken sound manager that plays a track.
class PauseManagerTest : public ::testing::Test {
protected:
    PauseManagerTest() {
        SoundList list;
        list.music = {sound("bgm_1")};
        list.sounds = {sound("fx_pop")};
        world.wake(list).PlayMusic("bgm_1");
        registrations.attach(BeanRef::of(pause));
    }

    // Dereferenced without a check, so it may be called only while a sound manager is available.
    SoundManager& sounds() { return *SoundManager::Instance(); }

    SoundTest::SoundWorld world;
    BeanTest::Registrations registrations;
    std::shared_ptr<PauseManager> pause = std::make_shared<PauseManager>();
};

TEST_F(PauseManagerTest, PausingFreezesTimeStopsEffectsAndSilencesTheMusic) {
    sounds().Play("fx_pop");
    pause->setPause(true);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_THAT(pause->LastMusicVolume(), FloatEq(0.5f));
    EXPECT_EQ(sounds().GetMusicVolume(), 0.0f);
    EXPECT_THAT(world.audio().playing(), ElementsAre("clip_bgm_1")) << "the track goes on, silent";
}

TEST_F(PauseManagerTest, PausingTwiceKeepsTheFirstVolumeAndResumingRestoresIt) {
    pause->setPause(true);
    // By now the volume is already 0. Saving it again would overwrite the 0.5, and resuming would
    // leave the music silent.
    pause->setPause(true);
    EXPECT_THAT(pause->LastMusicVolume(), FloatEq(0.5f));
    pause->setPause(false);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_THAT(sounds().GetMusicVolume(), FloatEq(0.5f));
    // Resuming twice changes nothing either.
    sounds().SetMusicVolume(0.2f);
    // The volume was moved to 0.2 after resuming; a second restore would wrongly bring back 0.5.
    pause->setPause(false);
    EXPECT_THAT(sounds().GetMusicVolume(), FloatEq(0.2f));
}

TEST_F(PauseManagerTest, WithoutASoundManagerOnlyTheTimeIsFrozen) {
    sounds().gameObject().SetActive(false);
    pause->setPause(true);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    pause->setPause(false);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

}  // namespace
