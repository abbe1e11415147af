/*
 * Drives the offer button, its badge and the weekly offer. Two sources feed it: the stored offer
 * list, redrawn at scene start and on OFFERS_REFRESH, and the weekly fields of the saved record,
 * counted down frame by frame. When the weekly time runs out, the calendar check decides whether
 * another round begins.
 */
#include "features/offers/OffersManager.h"

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/IDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/core/Time.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIIngame.h"
#include "ui/offers/UIOfferShop.h"

using Vellicor::Observer::MailEnum;

OffersManager* OffersManager::instance = nullptr;

const Vellicor::Bean::BeanTable& OffersManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<OffersManager>()
            .inject(&OffersManager::dataManager)
            .inject(&OffersManager::_data)
            .handle<&OffersManager::RefreshOffers>(MailEnum::GC_START)
            .handle<&OffersManager::RefreshOffers>(MailEnum::OFFERS_REFRESH);
    return table;
}

void OffersManager::Awake() {
    instance = this;
    HideOfferButton();
}

void OffersManager::Start() {
    GOU::setActive(weeklyOfferButton, false);
}

void OffersManager::Update() {
    if (!_data) return;
    auto& weekly = _data->offerData;
    if (!weekly.weeklyOfferShowed || weekly.weeklyOfferClaimed) return;
    weekly.weeklyOfferTimeLeft -= Engine::Time::deltaTime();
    if (weekly.weeklyOfferTimeLeft <= 0.0f) {
        // Cleared first, because CheckOffers starts nothing while the weekly offer still counts as
        // shown.
        weekly.weeklyOfferShowed = false;
        CheckOffers();
    }
    if (Engine::Text* timer = weeklyOfferTimerText.get()) {
        const float left = weekly.weeklyOfferTimeLeft;
        timer->setText(left < 60.0f ? Vellicor::Utils::SecondsToTimeFormat(left)
                                    : Vellicor::Utils::SecondsToTimeFormatHM(left));
    }
}

void OffersManager::CheckOffers() {
    GOU::setActive(weeklyOfferButton, false);
    if (!_data) return;
    auto& weekly = _data->offerData;
    const Engine::DateTime now = Vellicor::Utils::getCurrentDateTime();
    const Engine::DayOfWeek day = now.GetDayOfWeek();
    // Friday and Saturday keep the flags, so a claim on Friday blocks a second start that day. The
    // other days clear them for the next Friday: at 15:59 the hour is 15 and nothing starts, at
    // 16:00 the offer gets 172800 seconds.
    if (day != Engine::DayOfWeek::Friday && day != Engine::DayOfWeek::Saturday) {
        weekly.weeklyOfferShowed = false;
        weekly.weeklyOfferClaimed = false;
    }
    if (weekly.weeklyOfferClaimed || _data->evoMaxLevel < WEEKLY_OFFER_MIN_LEVEL) return;
    if (day != Engine::DayOfWeek::Friday || now.Hour() < WEEKLY_OFFER_START_HOUR || weekly.weeklyOfferShowed)
        return;
    weekly.weeklyOfferShowed = true;
    weekly.weeklyOfferTimeLeft = WEEKLY_OFFER_SECONDS;
}

void OffersManager::OnDestroy() {
    // A newer manager may already have set the pointer in its Awake, and the old one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void OffersManager::RefreshOffers() {
    if (UIOfferShop* shop = _offerShop.get()) shop->RefreshOffer(listOffers());
    const int count = static_cast<int>(listOffers().size());
    if (count == 0) {
        HideOfferButton();
        return;
    }
    ShowOfferButton();
    // Going from 2 offers to 2 shows the badge, as one may have replaced another; going from 3 to
    // 2 hides it. An empty list returns above without touching the count, so 2, none, 1 shows no
    // badge.
    GOU::setActive(icoOfferNew, count >= lastOffersNum);
    lastOffersNum = count;
}

void OffersManager::ShowOfferButton() {
    GOU::setActive(offersButton, true);
}

void OffersManager::HideOfferButton() {
    GOU::setActive(offersButton, false);
}

void OffersManager::OnOfferButtonClick() {
    if (UIIngame* hud = GameController::hud()) hud->ShowOfferShop();
    isOfferWindowShowed = true;
    GOU::setActive(icoOfferNew, false);
}

const std::vector<OfferModel>& OffersManager::listOffers() const {
    // Static, so the returned reference stays valid when there is no record.
    static const std::vector<OfferModel> none;
    return _data ? _data->listOffers : none;
}
