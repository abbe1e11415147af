/*
 * Fills the ascension card when it is enabled: the offer's era picks the creature levels, whose
 * pictures and summed income are shown beside the era and day names. The base widget's enable step
 * runs first, so this card's texts are the ones that remain.
 */
#include "ui/offers/OfferAscensionPack.h"

#include "ui/offers/OfferCardParts.h"

using namespace OfferCardParts;

const Vellicor::Bean::BeanTable& OfferAscensionPack::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<OfferAscensionPack>()
                                                       .inject(&OfferAscensionPack::_creatureManager)
                                                       .base<UIOfferWidget>();
    return table;
}

void OfferAscensionPack::OnEnable() {
    UIOfferWidget::OnEnable();
    RefreshEvoInfo();
}

void OfferAscensionPack::RefreshEvoInfo() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const BranchType branch = data->currentBranch;
    const int era = AscensionPackOffer::getSkinEraFromOffer(_offerItem);
    float income = 0.0f;
    for (std::size_t j = 0; j < evoImages.size(); ++j) {
        // With six images an era covers six levels: era 0 gives 1 to 6, era 2 gives 13 to 18.
        const int level = 6 * era + static_cast<int>(j) + 1;
        const std::string sprite = Vellicor::Utils::GetCreatureImage(level, true, branch);
        setSprite(evoImages[j], sprite);
        if (j < evoImages2.size()) setSprite(evoImages2[j], sprite);
        // Without a creature manager the sum stays 0.
        if (_creatureManager) income += _creatureManager->getIncomeOfWorld(level, branch, 1).value;
    }
    GOU::setText(evoIncomeText, perSecond(income));
    // Eras count from 0 but text keys from 1, so era 2 reads eraname_03.
    GOU::setText(infoText, Localizator::GetLoc("offer_ascension_info") + " " +
                               Localizator::GetLoc("eraname_0" + std::to_string(era + 1)));
    setInfo(Localizator::Format(Localizator::GetLoc("offer_ascension_infoframe"), {std::to_string(era + 1)}));
    GOU::setText(offerNameText, Localizator::GetLoc("offer_name_ascension_pack") + ": " +
                                    Localizator::GetLoc("sys_day_" + todayName()));
}
