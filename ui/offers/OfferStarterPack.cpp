/*
 * Fills the card with the player's highest creature on the current branch, in its skin if at least
 * one is owned. The base handles price, countdown and common texts; the two write different
 * fields, so their order differs between enabling and loading without effect.
 */
#include "ui/offers/OfferStarterPack.h"

#include "ui/offers/OfferCardParts.h"

using namespace OfferCardParts;

const Vellicor::Bean::BeanTable& OfferStarterPack::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<OfferStarterPack>()
                                                       .inject(&OfferStarterPack::_data)
                                                       .base<UIOfferWidget>();
    return table;
}

void OfferStarterPack::OnEnable() {
    UIOfferWidget::OnEnable();
    RefreshEvoInfo();
}

void OfferStarterPack::RefreshOfferWidget(const OfferModel& offerItem) {
    if (offerItem.name != offer_type) return;
    RefreshEvoInfo();
    UIOfferWidget::RefreshOfferWidget(offerItem);
}

void OfferStarterPack::RefreshEvoInfo() {
    if (!_data) return;
    const int level = _data->evoMaxLevel;
    const BranchType branch = _data->currentBranch;
    const bool skin = _data->skins.getItemCount(level, branch) > 0;
    // The multiplier is written only from 2 up: evoMult 3 puts "x3 " before the name, while 0 or 1
    // leaves the name alone.
    const std::string prefix = evoMult >= 2 ? "x" + std::to_string(evoMult) + " " : "";
    GOU::setText(evoNameText, prefix + Vellicor::Utils::GetCreatureName(level, skin, branch));
    setSprite(evoImage, Vellicor::Utils::GetCreatureImage(level, skin, branch));
    setInfo(Localizator::GetLoc("offer_starter_pack_infoframe"));
}
