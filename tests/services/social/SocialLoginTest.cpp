/*
 * Checks how a social sign-in changes the player's record and the running game. The scenario tests
 * go through console commands or FacebookManager and then read FBInfo from the live data, the
 * current scene and the id given to the backend. The name tests hand replies straight to the
 * callback, without signing in.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/sdk/LocalSocial.h"
#include "platform/time/Clock.h"
#include "services/social/BackendGameData.h"
#include "services/social/FacebookManager.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;

TEST(SocialLogin, SigningInFillsTheSocialIdAndTheNamesAndGoesBackToTheLoader) {
    BoardScenario game([](auto&) {});
    EXPECT_EQ(game.run("social"), "signed out\nok\n");
    EXPECT_EQ(game.run("social signin Ann Lee"), "ok\n");
    // The id is worked out from the account name, so the test asks for it instead of holding a
    // fixed text.
    const std::string id = Engine::LocalSocial::userIdOf("Ann Lee");
    const auto live = GameData::GameDataManager::LocalData();
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->FBInfo.isLoggedIn);
    EXPECT_EQ(live->FBInfo.userId, id);
    EXPECT_EQ(live->FBInfo.firstName, "Ann");
    EXPECT_EQ(live->FBInfo.lastName, "Lee");
    EXPECT_EQ(game.run("scene"), "SceneLoader\nok\n") << "the loader may now offer the social-id copy";
    EXPECT_EQ(game.run("social"), "signed in " + id + " Ann\nok\n");

    // The backend client sends that id with every upload, from its own thread.
    game.run("frames 1");
    // Read after a frame has passed, both here and after signing out, where the id must be empty
    // again.
    EXPECT_EQ(BackendGameData(game.host().runtime().clock()).socialUserId(), id);

    EXPECT_EQ(game.run("social signout"), "ok\n");
    game.run("frames 1");
    EXPECT_FALSE(GameData::GameDataManager::LocalData()->FBInfo.isLoggedIn);
    EXPECT_EQ(BackendGameData(game.host().runtime().clock()).socialUserId(), "");
}

// No account was chosen beforehand, so the login ends without one. The scene stays SceneMain,
// whereas a successful sign-in goes to SceneLoader.
TEST(SocialLogin, ASignInWithoutAnAccountIsCancelledAndChangesNothing) {
    BoardScenario game([](auto&) {});
    ASSERT_NE(FacebookManager::instance, nullptr);
    FacebookManager::instance->InitiateFBLogin();
    // Leaves a few frames for the answer to arrive before checking that nothing changed.
    game.run("frames 3");
    EXPECT_FALSE(GameData::GameDataManager::LocalData()->FBInfo.isLoggedIn);
    EXPECT_EQ(game.run("scene"), "SceneMain\nok\n");
}

struct NameCase {
    const char* name;
    // Handed to the callback as it stands, so it need not be valid JSON.
    const char* reply;
    const char* first;  // what the record keeps
    const char* last;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileNames : public ::testing::TestWithParam<NameCase> {};

// Each name is judged by itself: a number as first name keeps "Old" while "Lee" is still taken,
// and a null last name keeps "Name". A reply that is not a JSON object changes neither.
TEST_P(ProfileNames, OnlyTextNamesReachTheRecordAndLongOnesAreCut) {
    BoardScenario game([](auto& d) {
        // Known old values show which names a reply left alone.
        d.FBInfo.firstName = "Old";
        d.FBInfo.lastName = "Name";
    });
    ASSERT_NE(FacebookManager::instance, nullptr);
    FacebookManager::instance->NameCallBack(GetParam().reply);
    const auto live = GameData::GameDataManager::LocalData();
    EXPECT_EQ(live->FBInfo.firstName, GetParam().first);
    EXPECT_EQ(live->FBInfo.lastName, GetParam().last);
}

const std::string kLong = std::string(63, 'a') + "\xC3\xA9" + "tail";  // the cut falls inside "é"

INSTANTIATE_TEST_SUITE_P(
    Social, ProfileNames,
    ::testing::Values(NameCase{"Plain", R"({"first_name":"Ann","last_name":"Lee"})", "Ann", "Lee"},
                      NameCase{"NotJson", "oops", "Old", "Name"},
                      NameCase{"NotAnObject", R"(["Ann"])", "Old", "Name"},
                      NameCase{"NumberName", R"({"first_name":42,"last_name":"Lee"})", "Old", "Lee"},
                      NameCase{"NullLast", R"({"first_name":"Ann","last_name":null})", "Ann", "Name"}),
    [](const auto& inInfo) { return std::string(inInfo.param.name); });

TEST(SocialLogin, ALongNameIsCutAtACharacterBoundary) {
    const std::string cut = FacebookManager::CapName(kLong);
    // Cutting after 64 bytes would leave the first half of the two-byte character, so it is
    // dropped whole and 63 bytes remain.
    EXPECT_EQ(cut, std::string(63, 'a'));
    EXPECT_EQ(FacebookManager::CapName("Ann"), "Ann");
}

}  // namespace
