#include "scenes/AdsCommands.h"

#include <charconv>
#include <cstdio>
#include <ostream>
#include <string>

#include "platform/driver/ScriptDriver.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalCrossPromo.h"
#include "platform/sdk/SdkHost.h"

namespace Scenes {

namespace {

constexpr const char* USAGE = "usage: ads | ads close | ads mode fill|nofill|fail|early | ads credit N";
// Frames for the stand-in's answer to reach the game: its later frame, then the queued grant.
constexpr int ANSWER_FRAMES = 2;

// Throws instead of returning null, so the helpers use the result unchecked.
Engine::LocalAds& localAds() {
    Engine::LocalAds* ads = Engine::SdkHost::ensure().localAds();
    if (!ads) throw Engine::ScriptError("the ad mediation is not the local one; it takes no script answers");
    return *ads;
}

// Rounds to one decimal: 4.46 gives "4.5". snprintf cuts a longer number at the buffer's end.
std::string tenths(float inSeconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(inSeconds));
    return text;
}

// "video 4.5" (seconds left), "interstitial 2.0", "offerwall", "crosspromo 3.1" or "none"; then the
// mode and the offerwall's credit total.
void print(std::ostream& out) {
    Engine::LocalAds& ads = localAds();
    const Engine::LocalCrossPromo* promo = Engine::SdkHost::ensure().localCrossPromo();
    using Card = Engine::LocalAds::Card;
    const Card shown = ads.shown();
    out << "showing " << Engine::LocalAds::cardName(shown);
    if (shown == Card::RewardedVideo || shown == Card::Interstitial) out << " " << tenths(ads.secondsLeft());
    // The cross-promotion is looked at only when the mediation shows no card, and is appended
    // after that card name.
    if (shown == Card::None && promo && promo->showing())
        out << " crosspromo " << tenths(promo->secondsLeft());
    out << "\nmode " << Engine::LocalAds::modeName(ads.mode()) << "\ncredits " << ads.creditsTotal() << "\n";
}

void close(Engine::ScriptDriver& driver) {
    Engine::LocalCrossPromo* promo = Engine::SdkHost::ensure().localCrossPromo();
    // The mediation's card is tried first; if it closes, the short circuit leaves the
    // cross-promotion alone, so one command closes one ad at most.
    if (!localAds().close() && !(promo && promo->close())) throw Engine::ScriptError("no ad is shown");
    driver.runFrames(ANSWER_FRAMES);
}

void credit(const std::string& inAmount) {
    int credits = 0;
    const char* end = inAmount.data() + inAmount.size();
    const auto [at, error] = std::from_chars(inAmount.data(), end, credits);
    // Each test catches a different input: "abc" or a number too large for int sets the error,
    // "12x" parses as 12 but stops before the end, and "0" or "-3" is below 1.
    if (error != std::errc() || at != end || credits < 1)
        throw Engine::ScriptError("credits: a whole number from 1");
    if (!localAds().addCredits(credits)) throw Engine::ScriptError("the credit total would overflow");
}

}  // namespace

void AdsCommands::addTo(Engine::ScriptDriver& driver) {
    driver.addCommand("ads",
                      [](Engine::ScriptDriver& d, const Engine::ScriptDriver::Args& a, std::ostream& out) {
                          // Every word is checked together with its count, so "ads close now"
                          // falls through to the usage error.
                          if (a.empty()) return print(out);
                          if (a[0] == "close" && a.size() == 1) return close(d);
                          if (a[0] == "credit" && a.size() == 2) return credit(a[1]);
                          if (a[0] == "mode" && a.size() == 2) {
                              const auto mode = Engine::LocalAds::parseMode(a[1]);
                              if (!mode) throw Engine::ScriptError(USAGE);
                              return localAds().setMode(*mode);
                          }
                          throw Engine::ScriptError(USAGE);
                      });
}

}  // namespace Scenes
