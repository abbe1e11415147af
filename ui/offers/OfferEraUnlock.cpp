/*
 * Derives the whole card from the player's highest level: pictures, era name and income. Each
 * refresh runs the base's texts first and this card's after them, because both write offerNameText
 * and the era's name has to be the one that stays. Without a save the base's texts remain.
 */
#include "ui/offers/OfferEraUnlock.h"

#include "ui/offers/OfferCardParts.h"

using namespace OfferCardParts;

const Vellicor::Bean::BeanTable& OfferEraUnlock::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<OfferEraUnlock>()
                                                       .inject(&OfferEraUnlock::_data)
                                                       .inject(&OfferEraUnlock::_GC)
                                                       .inject(&OfferEraUnlock::_creatureManager)
                                                       .base<UIOfferWidget>();
    return table;
}

void OfferEraUnlock::OnEnable() {
    UIOfferWidget::OnEnable();
    RefreshEvoInfo();
}

void OfferEraUnlock::RefreshOfferWidget(const OfferModel& offerItem) {
    // An offer of another kind leaves both the stored offer and the texts unchanged.
    if (offerItem.name != offer_type) return;
    UIOfferWidget::RefreshOfferWidget(offerItem);
    RefreshEvoInfo();
}

void OfferEraUnlock::RefreshEvoInfo() {
    if (!_data) return;
    const int level = _data->evoMaxLevel;
    // Six levels make an era: 1 to 6 give 0, 7 to 12 give 1. The name keys count from 1, so level
    // 8 looks up eraname_02.
    const int world = (level - 1) / 6;
    setSprite(evoImage, Vellicor::Utils::GetCreatureImage(level, true, BranchType::science));
    showImage(evoImageWar, false);
    showImage(evoImageCulture, false);
    float income =
        _creatureManager ? _creatureManager->getIncomeOfWorld(level, _data->currentBranch, 1).value : 0.0f;
    // Up to the last shared level one picture is enough. Above it the war and culture pictures
    // join the science one, and the current branch's income is tripled to match: 100 becomes 300.
    if (level > LAST_SHARED_LEVEL) {
        showImage(evoImageWar, true);
        showImage(evoImageCulture, true);
        setSprite(evoImageWar, Vellicor::Utils::GetCreatureImage(level, true, BranchType::war));
        setSprite(evoImageCulture, Vellicor::Utils::GetCreatureImage(level, true, BranchType::culture));
        income *= 3.0f;
    }
    GOU::setText(offerNameText,
                 Localizator::Format(Localizator::GetLoc("offer_name_era_unlock_offer"),
                                     {Localizator::GetLoc("eraname_0" + std::to_string(world + 1))}));
    GOU::setText(evoIncomeText, perSecond(income));
    GOU::setText(x2AddTimeText, "+8" + Localizator::GetLoc("sys_hour"));
    setInfo(Localizator::GetLoc("offer_era_unlock_offer_infoframe"));
}
