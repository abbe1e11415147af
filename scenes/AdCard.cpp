/*
 * Shows the card for locally simulated ads and cross promotion. It keeps no ad state of its own:
 * Update polls the SDK host each frame and passes what it finds to show or hide. The buttons only
 * act on the host's objects, and the card follows on a later Update.
 */
#include "scenes/AdCard.h"

#include <algorithm>
#include <cmath>

#include "game/audio_text/Localizator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalCrossPromo.h"
#include "platform/sdk/SdkHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"

namespace Scenes {

namespace {

using H = HudUi;
using Vellicor::Localizator;

// Above the HUD (0), its common canvas (10) and the store's sheet (100): an ad covers everything.
constexpr int kSortingOrder = 110;

std::string wholeSeconds(float inSeconds) {
    // Rounds up, so 2.1 seconds left reads "3" and "0" appears only when the time is up.
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, inSeconds))));
}

float played(float inSecondsLeft, float inLength) {
    // With 5 of 20 seconds left this gives 0.75. The clamp covers a time left outside the length.
    return std::clamp(1.0f - inSecondsLeft / inLength, 0.0f, 1.0f);
}

}  // namespace

AdCard& AdCard::build() {
    Engine::GameObject& root = Engine::Runtime::current().createObject("AdCard");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.setScreenMatch(Engine::Canvas::ScreenMatch::Expand);
    canvas.setSortingOrder(kSortingOrder);
    // The component sits on the root and not on the card, so hiding the card does not switch off
    // the object whose Update must show it again.
    AdCard& self = root.AddComponent<AdCard>();

    // The card covers the screen, so nothing behind it takes a click while an ad shows.
    auto& cover = H::stretched(root.transform(), "Card", false);
    cover.gameObject().AddComponent<Engine::Image>().setSprite("ui_ad_cover");
    Engine::Image& panel = H::image(cover.transform(), "Panel", H::centre, {0, 0}, {900, 900}, "ui_panel");
    auto& t = panel.transform();
    self.titleText = H::refOf(H::label(t, "Title", H::top, {0, -110}, {840, 110}, 60));
    self.infoText = H::refOf(H::label(t, "Info", H::centre, {0, 90}, {840, 120}, 52));
    Engine::Image& fill = H::bar(t, "Progress", H::centre, {0, -30}, {700, 40});
    self.progressFill = H::refOf(fill);
    // The fill's parent is kept as the bar, so switching it off hides the frame together with the
    // fill.
    self.progressBar = fill.transform().parent()->gameObject().ref();
    Engine::Button& add =
        H::button(t, "ButtonAddCredits", H::centre, {0, -140}, "ads_offerwall_add", true, {560, 140});
    H::onClick(add, self, &AdCard::OnAddCreditsPressed);
    self.addCreditsButton = add.gameObject().ref();
    H::onClick(H::button(t, "ButtonClose", H::bottom, {0, 120}, "ads_close", true, {420, 140}), self,
               &AdCard::OnClosePressed);
    self.card = cover.gameObject().ref();
    return self;
}

void AdCard::Update() {
    Engine::SdkHost& host = Engine::SdkHost::ensure();
    const Engine::LocalAds* ads = host.localAds();
    const Engine::LocalCrossPromo* promo = host.localCrossPromo();
    using Card = Engine::LocalAds::Card;
    // Without local ads this is None, which leaves the cross promotion as the only thing that can
    // show. A LocalAds card takes precedence when both are up.
    const Card shown = ads ? ads->shown() : Card::None;
    const float left = ads ? ads->secondsLeft() : 0.0f;
    if (shown == Card::RewardedVideo)
        show("ads_video_title", Localizator::GetLocFormat("ads_video_countdown", {wholeSeconds(left)}),
             played(left, Engine::LocalAds::VIDEO_SECONDS));
    else if (shown == Card::Interstitial)
        show("ads_interstitial_title",
             Localizator::GetLocFormat("ads_interstitial_countdown", {wholeSeconds(left)}),
             played(left, Engine::LocalAds::INTERSTITIAL_SECONDS));
    else if (shown == Card::Offerwall)
        show("ads_offerwall_title",
             Localizator::GetLocFormat("ads_offerwall_credits", {std::to_string(ads->creditsTotal())}),
             -1.0f);
    else if (promo && promo->showing())
        show("ads_crosspromo_title",
             Localizator::GetLocFormat("ads_video_countdown", {wholeSeconds(promo->secondsLeft())}),
             played(promo->secondsLeft(), Engine::LocalCrossPromo::VIDEO_SECONDS));
    else
        hide();
}

// A negative inPlayed means there is no countdown: the bar is hidden and the add-credits button
// shown. The offerwall passes -1 for this.
void AdCard::show(const std::string& titleKey, const std::string& info, float inPlayed) {
    // Done on every call, ahead of the early return below, because the bar moves each frame while
    // the countdown text changes once a second.
    if (Engine::Image* fill = progressFill.get()) fill->setFillAmount(std::max(0.0f, inPlayed));
    if (Engine::GameObject* bar = progressBar.get(); bar && bar->activeSelf() != (inPlayed >= 0.0f))
        bar->SetActive(inPlayed >= 0.0f);
    // Title and info together identify what is on display. The offerwall has a title of its own,
    // so changing to or from it always gets past the check and updates the button.
    const std::string now = titleKey + "\n" + info;
    if (now == shown_) return;
    shown_ = now;
    if (Engine::Text* text = titleText.get()) text->setText(Localizator::GetLoc(titleKey));
    if (Engine::Text* text = infoText.get()) text->setText(info);
    if (Engine::GameObject* button = addCreditsButton.get()) button->SetActive(inPlayed < 0.0f);
    if (Engine::GameObject* c = card.get(); c && !c->activeSelf()) c->SetActive(true);
}

void AdCard::hide() {
    // An empty shown_ means hidden; show never stores an empty string, since the line break is
    // always in it. Before the first show this returns at once and leaves the card as build made
    // it.
    if (shown_.empty()) return;
    // Clearing it lets the same ad text count as new next time, which is what switches the card on
    // again.
    shown_.clear();
    if (Engine::GameObject* c = card.get()) c->SetActive(false);
}

void AdCard::OnClosePressed() {
    Engine::SdkHost& host = Engine::SdkHost::ensure();
    // Only when LocalAds has nothing it could close does the press go on to the cross promotion,
    // so one press closes one of them at most.
    if (Engine::LocalAds* ads = host.localAds(); ads && ads->close()) return;
    if (Engine::LocalCrossPromo* promo = host.localCrossPromo()) promo->close();
}

void AdCard::OnAddCreditsPressed() {
    // The text is not touched here: Update reads the total every frame, and a changed number makes
    // show rewrite it.
    if (Engine::LocalAds* ads = Engine::SdkHost::ensure().localAds()) ads->addCredits(CREDITS_PER_OFFER);
}

}  // namespace Scenes
