/*
 * Fills the booster pack card: once the base widget's enable step has run, it writes one localised
 * text into the info frame.
 */
#include "ui/offers/OfferBoostersPack.h"

#include "ui/offers/OfferCardParts.h"

using namespace OfferCardParts;

const Vellicor::Bean::BeanTable& OfferBoostersPack::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<OfferBoostersPack>().base<UIOfferWidget>();
    return table;
}

void OfferBoostersPack::OnEnable() {
    UIOfferWidget::OnEnable();
    RefreshEvoInfo();
}

void OfferBoostersPack::RefreshEvoInfo() {
    setInfo(Localizator::GetLoc("offer_boosters_pack_infoframe"));
}
