#include "features/offers/OffersManager.h"

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/MailEnum.h"
#include "game/save/IDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIIngame.h"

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

void OffersManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void OffersManager::RefreshOffers() {
    const int count = static_cast<int>(listOffers().size());
    if (count == 0) {
        HideOfferButton();
        return;
    }
    ShowOfferButton();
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
    static const std::vector<OfferModel> none;
    return _data ? _data->listOffers : none;
}
