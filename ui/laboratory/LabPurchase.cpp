/*
 * Checks a price against the save record's balance, takes it and refreshes the HUD. A missing
 * record or a negative price gives false with no charge. The pay methods make no Save call
 * themselves, so a caller saves after applying what was bought.
 */
#include "ui/laboratory/LabPurchase.h"

#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"

bool LabPurchase::payGems(int inPrice, const std::string& inKind, const std::string& inDetail) {
    const auto data = PersistentDataManager::Instance();
    if (!data || inPrice < 0) return false;
    UIIngame* hud = GameController::hud();
    if (data->GemsTotal() < inPrice) {
        if (UIMessageNoGems* noGems = hud ? hud->uiMessageNoGems.get() : nullptr) noGems->Show();
        return false;
    }
    data->GemsSpend(inPrice, inKind, inDetail);
    if (hud) hud->RefreshGemsValue();
    return true;
}

bool LabPurchase::canPayAlienDNA(float inPrice, bool inStrictlyMore) {
    const auto data = PersistentDataManager::Instance();
    // The negated test also refuses NaN, which a plain check for a negative price would let past.
    if (!data || !(inPrice >= 0.0f)) return false;
    // With balance and price both 50, the strict form refuses while the other allows paying down
    // to 0.
    return inStrictlyMore ? data->alienDNA > inPrice : data->alienDNA >= inPrice;
}

bool LabPurchase::payAlienDNA(float inPrice, bool inStrictlyMore) {
    if (!canPayAlienDNA(inPrice, inStrictlyMore)) return false;
    PersistentDataManager::Instance()->alienDNA -= inPrice;
    if (UIIngame* hud = GameController::hud()) hud->RefreshAlienDNAValue();
    return true;
}
