#include "scenes/ServiceCommands.h"

#include <ostream>
#include <string>

#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/LocalSocial.h"
#include "platform/sdk/SdkHost.h"
#include "platform/time/DateTime.h"
#include "services/social/FacebookManager.h"

namespace Scenes {

namespace {

constexpr const char* SOCIAL_USAGE = "usage: social signin NAME | social signout | social";
// Frames for a sign-in to reach the record: the login's answer, then the profile's.
constexpr int SIGNIN_FRAMES = 3;

// Throws instead of returning null, so the callers can use the result directly.
Engine::LocalSocial& localSocial() {
    Engine::LocalSocial* social = Engine::SdkHost::ensure().localSocial();
    if (!social)
        throw Engine::ScriptError("the social network is not the local one; it takes no script sign-in");
    return *social;
}

FacebookManager& login() {
    if (!FacebookManager::instance) throw Engine::ScriptError("no social login in the scene");
    return *FacebookManager::instance;
}

// Joins the arguments from index `from` with single spaces, so "social signin Test User" signs in
// the one name "Test User".
std::string joined(const Engine::ScriptDriver::Args& args, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < args.size(); ++i)
        out += (out.empty() ? "" : " ") + args[i];
    return out;
}

void printSocial(std::ostream& out) {
    const auto data = GameData::GameDataManager::LocalData();
    if (!data || !data->FBInfo.isLoggedIn) {
        out << "signed out\n";
        return;
    }
    out << "signed in " << data->FBInfo.userId << " " << data->FBInfo.firstName << "\n";
}

void social(Engine::ScriptDriver& driver, const Engine::ScriptDriver::Args& a, std::ostream& out) {
    if (a.empty()) return printSocial(out);
    if (a[0] == "signin" && a.size() >= 2) {
        // Fetched before the network is touched, so a scene without a login fails with no account
        // left behind.
        FacebookManager& fb = login();
        // The account must exist before the login starts, because the login asks the network for
        // it.
        localSocial().signIn(joined(a, 1));
        fb.InitiateFBLogin();
        driver.runFrames(SIGNIN_FRAMES);
        return;
    }
    if (a[0] == "signout" && a.size() == 1) {
        FacebookManager& fb = login();
        localSocial().signOut();
        fb.SignOut();
        return;
    }
    throw Engine::ScriptError(SOCIAL_USAGE);
}

void notifications(const Engine::ScriptDriver::Args& a, std::ostream& out) {
    if (!a.empty()) throw Engine::ScriptError("usage: notifications");
    Engine::LocalNotifications* local = Engine::SdkHost::ensure().localNotifications();
    if (!local) throw Engine::ScriptError("the notifications are not the local ones");
    // Fire times are Unix seconds printed as UTC, hence the "Z" put after the ISO text.
    for (const auto& [id, entry] : local->scheduled())
        out << id << " " << Engine::DateTime::FromUnixSeconds(entry.notification.fireTime).ToIso() << "Z "
            << entry.notification.title << " / " << entry.notification.text << "\n";
}

}  // namespace

void ServiceCommands::addTo(Engine::ScriptDriver& driver) {
    driver.addCommand("social", social);
    driver.addCommand("notifications", [](Engine::ScriptDriver&, const Engine::ScriptDriver::Args& a,
                                          std::ostream& out) { notifications(a, out); });
}

}  // namespace Scenes
