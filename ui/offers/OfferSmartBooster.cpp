/*
 * Shows the player's highest creature on the current branch. A single look at the owned skins
 * decides both name and picture, so the two agree: a count of 0 gives the plain creature, 1 or
 * more the skin.
 */
#include "ui/offers/OfferSmartBooster.h"

#include "ui/offers/OfferCardParts.h"

using namespace OfferCardParts;

const Vellicor::Bean::BeanTable& OfferSmartBooster::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<OfferSmartBooster>()
                                                       .inject(&OfferSmartBooster::_data)
                                                       .base<UIOfferWidget>();
    return table;
}

void OfferSmartBooster::OnEnable() {
    UIOfferWidget::OnEnable();
    RefreshEvoInfo();
}

void OfferSmartBooster::RefreshOfferWidget(const OfferModel& offerItem) {
    if (offerItem.name != offer_type) return;
    // Running before the base is harmless here: the base writes neither the creature's name and
    // picture nor the info text, so it overwrites nothing of this card's.
    RefreshEvoInfo();
    UIOfferWidget::RefreshOfferWidget(offerItem);
}

void OfferSmartBooster::RefreshEvoInfo() {
    if (!_data) return;
    const int level = _data->evoMaxLevel;
    const BranchType branch = _data->currentBranch;
    const bool skin = _data->skins.getItemCount(level, branch) > 0;
    GOU::setText(evoNameText, Vellicor::Utils::GetCreatureName(level, skin, branch));
    setSprite(evoImage, Vellicor::Utils::GetCreatureImage(level, skin, branch));
    setInfo(Localizator::GetLoc("offer_smart_booster_infoframe"));
}
