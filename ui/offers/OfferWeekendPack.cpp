/*
 * Shows the highest creature of the current branch in its skin, whether or not the player owns
 * that skin. One sprite serves both pictures.
 */
#include "ui/offers/OfferWeekendPack.h"

#include "ui/offers/OfferCardParts.h"

using namespace OfferCardParts;

const Vellicor::Bean::BeanTable& OfferWeekendPack::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<OfferWeekendPack>()
                                                       .inject(&OfferWeekendPack::_data)
                                                       .base<UIOfferWidget>();
    return table;
}

void OfferWeekendPack::OnEnable() {
    UIOfferWidget::OnEnable();
    // The creature is read only here. Loading an offer goes straight to the base, so a level
    // gained while the card is showing appears the next time it is enabled.
    RefreshEvoInfo();
}

void OfferWeekendPack::RefreshEvoInfo() {
    if (!_data) return;
    const int level = _data->evoMaxLevel;
    const BranchType branch = _data->currentBranch;
    const std::string sprite = Vellicor::Utils::GetCreatureImage(level, true, branch);
    setSprite(evoImage, sprite);
    setSprite(evoImageEpic, sprite);
    GOU::setText(evoNameText, Vellicor::Utils::GetCreatureName(level, true, branch));
    GOU::setText(x2AddTimeText, "+24" + Localizator::GetLoc("sys_hour"));
    setInfo(Localizator::GetLoc("offer_weekend_pack_infoframe"));
}
