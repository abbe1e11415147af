/*
 * Shows the stored alien DNA with its bonus and pays it out on request. RefreshValue and
 * OnGetPressed both use amount(), so the figure shown is the rounded form of what is granted. The
 * store is emptied after a successful grant, then the laboratory is refreshed and the window
 * closes.
 */
#include "ui/laboratory/UIStorageDNA.h"

#include <string>

#include "features/laboratory/LabController.h"
#include "features/rewards/RewardModel.h"
#include "features/rewards/RewardsManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

const Vellicor::Bean::BeanTable& UIStorageDNA::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIStorageDNA>().inject(&UIStorageDNA::_data).base<UIBaseWindow>();
    return table;
}

float UIStorageDNA::amount(const Vellicor::Models::PersistentData& inData) {
    // Dividing by a float keeps the fraction: 200 stored at level 3 gives 200 * 1.3 = 260.
    return inData.alienDNAStored * (static_cast<float>(inData.labUpgradeADNKIncome) / 10.0f + 1.0f);
}

void UIStorageDNA::OnEnable() {
    RefreshValue();
    UIBaseWindow::OnEnable();
}

void UIStorageDNA::RefreshValue() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    std::string text = Vellicor::Utils::RoundNumber(amount(*data));
    // The bonus is already in the amount; the suffix just names it, (+30%) at level 3, and is left
    // out at level 0.
    if (data->labUpgradeADNKIncome > 0)
        text += " (+" + std::to_string(data->labUpgradeADNKIncome * 10) + "%)";
    GOU::setText(dnaValueText, text);
}

void UIStorageDNA::OnGetPressed() {
    const auto data = PersistentDataManager::Instance();
    RewardsManager* rewards = RewardsManager::instance;
    if (!data || !rewards) return;
    RewardModel reward;
    reward.type = RewardType::alienDNA;
    reward.value = amount(*data);
    reward.level = 0;
    reward.branch = BranchType::science;
    reward.fromObj = dnaObject;
    // Emptied only once the grant went through: the stored DNA is the player's until it is paid.
    if (!rewards->GetReward(reward, "", "")) return;
    data->alienDNAStored = 0.0f;
    if (const GameController* gc = GameController::instance)
        if (LabController* lab = gc->_labController.get()) lab->RefreshLab();
    Hide();
}
