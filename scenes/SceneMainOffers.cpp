/*
 * Builds the offers' part of the HUD: a scrolling list of offer cards inside the gem shop's second
 * page, a weekly and a starter window beside the gem shop, and two side buttons that open offers.
 * build() drives it all and needs the gem shop to be in the HUD already, since both the page and
 * the windows' parent are found through it. Widgets are wired as they are made: references go into
 * the cards, windows and OffersManager, and clicks are bound to their handlers. What was built is
 * returned in Built, with which require() later lists the references for the scene's binding
 * check.
 */
#include "scenes/SceneMainOffers.h"

#include <string>
#include <vector>

#include "features/offers/OffersManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/hud/UIButtonInfoWidget.h"
#include "ui/hud/UIIngame.h"
#include "ui/offers/OfferAscensionPack.h"
#include "ui/offers/OfferBoostersPack.h"
#include "ui/offers/OfferCoinsPack.h"
#include "ui/offers/OfferEraUnlock.h"
#include "ui/offers/OfferSmartBooster.h"
#include "ui/offers/OfferStarterPack.h"
#include "ui/offers/OfferWeekendPack.h"
#include "ui/offers/UIOfferShop.h"
#include "ui/offers/UIOfferStarter.h"
#include "ui/offers/UIOfferWeekly.h"
#include "ui/shops/UIGemShop.h"

namespace Scenes::SceneMainOffers {

namespace {

using H = HudUi;
using Engine::Vector2;

// The width is kept apart from the height because offerShop() sizes its scrolling view from it.
constexpr float kCardWidth = 960.0f;
constexpr Vector2 kCardSize{kCardWidth, 250.0f};
constexpr Vector2 kBuySize{260.0f, 100.0f};
constexpr Vector2 kSideButton{150.0f, 130.0f};
// The starter pack gives two of the highest creature.
constexpr int kStarterCreatures = 2;

// Pictures take no taps, so they do not block what lies under them; build() turns this back on for
// the one picture that acts as a button. The egg is only a first sprite, which the boosters and
// coins cards replace at once.
Engine::Ref<Engine::Image> picture(Engine::Transform& card, const std::string& name, Vector2 pos,
                                   Vector2 size = {150, 150}) {
    Engine::Image& image = H::image(card, name, H::centre, pos, size, "egg");
    image.setRaycastTarget(false);
    return H::refOf(image);
}

// The frame every card shares: name, countdown, both buy buttons, the gem bonus, the info bubble.
template <class Card>
Card& card(Engine::Transform& list, OfferEnum kind) {
    // The object's name comes from the offer's enum name, so each kind gives its card a distinct
    // name in the list.
    Engine::Image& frame =
        H::image(list, "Offer_" + std::string(offerEnumName(kind)), H::centre, {0, 0}, kCardSize, "ui_panel");
    frame.setRaycastTarget(false);
    auto& t = frame.transform();
    // Card must derive from UIOfferWidget: the shared fields are filled through it here, and the
    // click handlers below are bound through a cast to that base.
    Card& c = frame.gameObject().AddComponent<Card>();
    c.offer_type = kind;
    c.offerNameText = H::refOf(H::label(t, "Name", H::centre, {-130, 90}, {600, 50}, 34));
    c.timeLeftText = H::refOf(H::label(t, "Timer", H::centre, {270, 90}, {220, 44}, 28));
    // The gem button and the store button below have the same place, size and handler. They would
    // overlap if shown together, so each one's object is kept in its own field to be switched
    // separately.
    Engine::Button& gems = H::button(t, "ButtonBuyGems", H::centre, {330, -30}, "", true, kBuySize);
    H::image(gems.transform(), "Gem", H::left, {40, 0}, {50, 50}, "fx_gem").setRaycastTarget(false);
    c.gemsBuyCost = H::refOf(H::label(gems.transform(), "Price", H::centre, {25, 0}, {180, 80}, 34));
    H::onClick(gems, static_cast<UIOfferWidget&>(c), &UIOfferWidget::OnOfferBuyPressed);
    c.gemsBuyButton = H::objectOf(gems);
    Engine::Button& store = H::button(t, "ButtonBuyStore", H::centre, {330, -30}, "", true, kBuySize);
    c.iapBuyCost = H::refOf(H::label(store.transform(), "Price", H::centre, {0, 0}, kBuySize, 30));
    H::onClick(store, static_cast<UIOfferWidget&>(c), &UIOfferWidget::OnOfferBuyPressed);
    c.iapBuyButton = H::objectOf(store);
    c.noAdsLabel =
        H::objectOf(H::caption(t, "NoAds", H::centre, {330, -100}, {260, 36}, "gem_shop_no_ads", 24));

    Engine::Button& info = H::button(t, "ButtonInfo", H::centre, {430, 90}, "", true, {60, 60});
    H::label(info.transform(), "Mark", H::centre, {0, 0}, {60, 60}, 36, "?");
    H::onClick(info, static_cast<UIOfferWidget&>(c), &UIOfferWidget::OnInfoButtonPressed);
    // The bubble's component sits on the info button, but its panel is a child of the card and has
    // the card's full size, so the text (900 by 220) gets the whole 960 by 250 instead of the
    // button's 60 by 60.
    UIButtonInfoWidget& bubble = info.gameObject().AddComponent<UIButtonInfoWidget>();
    Engine::Image& panel = H::image(t, "InfoPanel", H::centre, {0, 0}, kCardSize, "ui_bubble", false);
    bubble.infoFrameText = H::refOf(H::label(panel.transform(), "Text", H::centre, {0, 0}, {900, 220}, 30));
    bubble.infoPanel = H::objectOf(panel);
    // The whole panel is a button, so a tap anywhere on the open bubble hides it.
    H::onClick(panel.gameObject().AddComponent<Engine::Button>(), bubble, &UIButtonInfoWidget::OnInfoHide);
    c.infoWidget = H::refOf(bubble);
    frame.gameObject().SetActive(false);  // the offer shop shows the cards that are on sale
    return c;
}

// A text row at a fixed column of the card; only the height and font size vary. The caller stores
// the returned reference in the card's own field.
Engine::Ref<Engine::Text> line(Engine::Transform& card, const std::string& name, float y, int size = 30) {
    return H::refOf(H::label(card, name, H::centre, {-120, y}, {420, 50}, size));
}

// Kept out of card() because not every offer has this row: the ascension card uses the same
// height, -90, for its income text and leaves bonusGemsText unset.
void bonus(UIOfferWidget& c) {
    c.bonusGemsText = line(c.transform(), "Bonus", -90, 28);
}

// Each block takes the common frame from card() and adds what its own offer type shows. A new kind
// of offer needs a block here, and require() then checks its shared fields without a change.
void cards(Engine::Transform& list) {
    auto& starter = card<OfferStarterPack>(list, OfferEnum::starter_pack);
    starter.evoImage = picture(starter.transform(), "Creature", {-390, -10});
    starter.evoNameText = line(starter.transform(), "CreatureName", 10, 34);
    // The same constant sets how many creatures starterWindow() draws, so the card's multiplier
    // and the window's pictures stay equal.
    starter.evoMult = kStarterCreatures;
    bonus(starter);

    auto& smart = card<OfferSmartBooster>(list, OfferEnum::smart_booster);
    smart.evoImage = picture(smart.transform(), "Creature", {-390, -10});
    smart.evoNameText = line(smart.transform(), "CreatureName", 10, 34);
    bonus(smart);

    auto& era = card<OfferEraUnlock>(list, OfferEnum::era_unlock_offer);
    // The main picture is smaller than on other cards, 110 instead of 150, to share the left side
    // with two 80-unit pictures set lower.
    era.evoImage = picture(era.transform(), "Creature", {-390, -10}, {110, 110});
    era.evoImageCulture = picture(era.transform(), "CreatureCulture", {-420, -70}, {80, 80});
    era.evoImageWar = picture(era.transform(), "CreatureWar", {-340, -70}, {80, 80});
    era.evoIncomeText = line(era.transform(), "Income", 30);
    era.x2AddTimeText = line(era.transform(), "X2Time", -25);
    bonus(era);

    auto& ascension = card<OfferAscensionPack>(list, OfferEnum::ascension_pack);
    // Six pictures in a row at steps of 62, from x = -420 for the first to -420 + 62 * 5 = -110
    // for the last. Each is 58 wide, which leaves a gap of 4. They are pushed in order, so
    // evoImages[0] is "Creature1".
    for (int j = 0; j < 6; ++j)
        ascension.evoImages.push_back(picture(ascension.transform(), "Creature" + std::to_string(j + 1),
                                              {-420 + 62.0f * static_cast<float>(j), 20}, {58, 58}));
    // These two rows are made directly instead of with line(), because they need 600 units of
    // width and line() gives 420.
    ascension.infoText =
        H::refOf(H::label(ascension.transform(), "Info", H::centre, {-150, -40}, {600, 40}, 24));
    ascension.evoIncomeText =
        H::refOf(H::label(ascension.transform(), "Income", H::centre, {-150, -90}, {600, 44}, 28));

    auto& weekend = card<OfferWeekendPack>(list, OfferEnum::weekend_pack);
    weekend.evoImage = picture(weekend.transform(), "Creature", {-400, -10}, {120, 120});
    weekend.evoImageEpic = picture(weekend.transform(), "Skin", {-300, -40}, {80, 80});
    weekend.evoNameText = line(weekend.transform(), "CreatureName", 30, 32);
    weekend.x2AddTimeText = line(weekend.transform(), "X2Time", -25);
    bonus(weekend);

    auto& boosters = card<OfferBoostersPack>(list, OfferEnum::boosters_pack);
    // This picture never changes with the offer's contents, so its reference is used once to set
    // the sprite and is not stored in the card.
    picture(boosters.transform(), "Pack", {-390, -10}).get()->setSprite("fx_booster");
    bonus(boosters);

    auto& coins = card<OfferCoinsPack>(list, OfferEnum::coins_pack);
    picture(coins.transform(), "Coins", {-390, -10}).get()->setSprite("fx_coin");
    bonus(coins);
}

// The cards in a list that scrolls when more are on sale than the page holds.
UIOfferShop& offerShop(Engine::Transform& page) {
    // The view is a little wider than the cards so that their rims show.
    Engine::ScrollRect& scroll =
        H::scrollList(page, "OfferShop", {0, 115}, {kCardWidth + 20, 610}, "ui_shade");
    // The cards go into the scroll's content, not the scroll itself, so that they move with it.
    // The same object becomes offersContainer, through which build() and require() find the cards
    // again.
    Engine::RectTransform& content = *scroll.content;
    cards(content.transform());
    UIOfferShop& shop = scroll.gameObject().AddComponent<UIOfferShop>();
    shop.offersContainer = H::objectOf(content);
    return shop;
}

// Must run before hudButtons(), which binds the weekly HUD button to this window's Show.
UIOfferWeekly& weeklyWindow(Engine::Transform& windows) {
    UIOfferWeekly& w = H::window<UIOfferWeekly>(windows, "ui_title_weekly_offer");
    auto& t = w.transform();
    for (int i = 0; i < 3; ++i) {
        // The three pictures stand at x = -260, 0 and 260; at 220 wide, they are 40 apart.
        Engine::Image& creature = H::image(t, "Creature" + std::to_string(i + 1), H::centre,
                                           {-260 + 260.0f * static_cast<float>(i), 280}, {220, 220}, "egg");
        w.evoImages.push_back(H::refOf(creature));
    }
    H::image(t, "Gem", H::centre, {-160, 60}, {90, 90}, "fx_gem").setRaycastTarget(false);
    w.offerValueText = H::refOf(H::label(t, "Value", H::centre, {60, 60}, {400, 90}, 56));
    w.x2InfoText = H::refOf(H::label(t, "X2Info", H::centre, {0, -80}, {900, 80}, 36));
    Engine::Button& buy = H::button(t, "ButtonBuy", H::centre, {0, -300}, "", true, {400, 130});
    w.buyButtonText = H::refOf(H::label(buy.transform(), "Price", H::centre, {0, 0}, {400, 130}, 36));
    H::onClick(buy, w, &UIOfferWeekly::OnBuyButtonPressed);
    return w;
}

// Shows the starter pack's creatures large; build() opens it from the picture on the starter card.
UIOfferStarter& starterWindow(Engine::Transform& windows) {
    UIOfferStarter& w = H::window<UIOfferStarter>(windows, "ui_title_limited_offer");
    auto& t = w.transform();
    for (int i = 0; i < kStarterCreatures; ++i)
        w.evoImages.push_back(
            H::refOf(H::image(t, "Creature" + std::to_string(i + 1), H::centre,
                              {-150 + 300.0f * static_cast<float>(i), 200}, {260, 260}, "egg")));
    Engine::Button& ok = H::button(t, "ButtonBuy", H::centre, {0, -300}, "ui_btn_close", true, {400, 130});
    H::onClick(ok, w, &UIOfferStarter::OnBuyButtonPressed);
    return w;
}

// Creates the two side buttons and hands their objects, the new-offer badge and the weekly timer
// to OffersManager. The buttons' places are 160 apart and each is 150 wide, so a gap of 10
// remains.
void hudButtons(UIIngame& hud, OffersManager& offers, UIOfferWeekly& weekly, Engine::Transform& windows) {
    auto& t = hud.transform();
    // Over the task button, in the band under the counters, where they cover no creature (the board's
    // open part is in BoardGeometry): both may show while the side offers do.
    Engine::Button& open =
        H::onClick(H::button(t, "ButtonOffers", H::left, {90, 630}, "ui_tab_offers", false, kSideButton),
                   offers, &OffersManager::OnOfferButtonClick);
    offers.offersButton = H::objectOf(open);
    offers.icoOfferNew = H::badge(open.transform()).ref();
    Engine::Button& week =
        H::button(t, "ButtonWeeklyOffer", H::left, {250, 630}, "ui_title_weekly_offer", false, kSideButton);
    H::onClick(week, weekly, &UIOfferWeekly::Show);
    offers.weeklyOfferButton = H::objectOf(week);
    offers.weeklyOfferTimerText =
        H::refOf(H::label(week.transform(), "Timer", H::bottom, {0, -20}, {150, 40}, 28));
    // Under the windows, as every HUD button: an open window covers them.
    const int under = windows.GetSiblingIndex();
    // The windows' index is read once, before either move. If it is 5, the first call puts the
    // offers button at 5 and pushes the windows to 6; the second puts the weekly button at 5, the
    // offers button at 6 and the windows at 7. Both end up before the windows. This relies on the
    // windows' parent being a direct child of the HUD's transform, like the buttons.
    open.transform().SetSiblingIndex(under);
    week.transform().SetSiblingIndex(under);
}

}  // namespace

// Built's pointers must start out null, because the checks below and in require() read them even
// when a part was skipped.
Built build(UIIngame& hud, OffersManager& offers) {
    Built built;
    UIGemShop* gemShop = hud.uiGemShop.get();
    if (gemShop && gemShop->tabContainers.size() > 1)
        if (Engine::GameObject* page = gemShop->tabContainers[1].get())
            built.shop = &offerShop(page->transform());
    // Assigned in both cases, so without a shop the manager holds an empty reference instead of an
    // earlier one.
    offers._offerShop = built.shop ? H::refOf(*built.shop) : Engine::Ref<UIOfferShop>();
    // The windows sit beside the gem shop, under the HUD's windows.
    Engine::Transform* windows = gemShop ? gemShop->transform().parent() : nullptr;
    // Without a parent for the windows, neither they nor the HUD buttons are made, since the
    // weekly button needs its window as a target. A missing second page is milder: it only drops
    // the card list.
    if (!windows) return built;
    built.weekly = &weeklyWindow(*windows);
    built.starter = &starterWindow(*windows);
    hudButtons(hud, offers, *built.weekly, *windows);
    if (!built.shop) return built;
    // The argument true includes inactive objects. It is needed because card() leaves each card
    // switched off, and a plain search would skip them.
    if (auto* starter = built.shop->offersContainer->GetComponentInChildren<OfferStarterPack>(true))
        if (Engine::Image* creature = starter->evoImage.get()) {
            // A tap on the pack's creature shows it large.
            creature->setRaycastTarget(true);
            // The starter window already exists at this point, so the click can be bound to it
            // directly.
            H::onClick(creature->gameObject().AddComponent<Engine::Button>(), *built.starter,
                       &UIOfferStarter::Show);
        }
    return built;
}

// Call it after build(), with the Built it returned. Parts that were not built are recorded as
// failed entries and their inner fields are then skipped, so no null pointer is followed.
void require(SceneBindings& out, const Built& built, const OffersManager& offers) {
    out.require({{"OffersManager.offersButton", offers.offersButton},
                 {"OffersManager.icoOfferNew", offers.icoOfferNew},
                 {"OffersManager._offerShop", offers._offerShop},
                 {"OffersManager.weeklyOfferButton", offers.weeklyOfferButton},
                 {"OffersManager.weeklyOfferTimerText", offers.weeklyOfferTimerText},
                 {"UIOfferWeekly", built.weekly != nullptr},
                 {"UIOfferStarter", built.starter != nullptr}});
    // A missing shop has already been listed above through the empty OffersManager._offerShop.
    if (built.shop) {
        out.require("UIOfferShop.offersContainer", static_cast<bool>(built.shop->offersContainer));
        // Inactive cards are included here too, so all seven are checked, whether on sale or not.
        // The five names repeat for each card, and only fields set by card() are listed, not the
        // pictures and rows of single offers.
        if (Engine::GameObject* container = built.shop->offersContainer.get())
            for (const UIOfferWidget* c : container->GetComponentsInChildren<UIOfferWidget>(true))
                out.require({{"UIOfferWidget.offerNameText", c->offerNameText},
                             {"UIOfferWidget.gemsBuyButton", c->gemsBuyButton},
                             {"UIOfferWidget.iapBuyButton", c->iapBuyButton},
                             {"UIOfferWidget.timeLeftText", c->timeLeftText},
                             {"UIOfferWidget.infoWidget", c->infoWidget}});
    }
    if (built.weekly)
        out.require({{"UIOfferWeekly.offerValueText", built.weekly->offerValueText},
                     {"UIOfferWeekly.buyButtonText", built.weekly->buyButtonText},
                     {"UIOfferWeekly.x2InfoText", built.weekly->x2InfoText}});
}

}  // namespace Scenes::SceneMainOffers
