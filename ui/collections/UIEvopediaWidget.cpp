/*
 * Fills one entry from its level and branch. Start sets the picture, while Refresh reads the
 * save's discovery tables and sets the name and the lock, so it has to run again whenever those
 * change.
 */
#include "ui/collections/UIEvopediaWidget.h"

#include <fmt/format.h>

#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The result refers into the save record, so it must not outlive it. Branches other than culture
// and war use the general table.
const std::vector<bool>& discovered(const Vellicor::Models::PersistentData& inData, BranchType inBranch) {
    switch (inBranch) {
        case BranchType::culture:
            return inData.creaturesInventCulture;
        case BranchType::war:
            return inData.creaturesInventWar;
        default:
            return inData.creaturesInvent;
    }
}

// Level 3 gives creature_03_war in the war branch and plain creature_03 outside culture and war.
std::string nameKey(int inLevel, BranchType inBranch) {
    const std::string suffix = inBranch == BranchType::culture ? "_culture"
                               : inBranch == BranchType::war   ? "_war"
                                                               : "";
    return fmt::format("creature_{:02}", inLevel) + suffix;
}

}  // namespace

void UIEvopediaWidget::Start() {
    const std::string sprite = Vellicor::Utils::GetCreatureImage(evoLevel, false, branch);
    if (Engine::Image* image = evoImage.get()) image->setSprite(sprite);
    if (Engine::Image* lock = evoImageLock.get()) lock->setSprite(sprite);
}

void UIEvopediaWidget::Refresh() {
    // Written first, so that each early return below leaves the placeholder.
    GOU::setText(evoName, "???");
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const std::vector<bool>& known = discovered(*data, branch);
    Engine::Image* lock = evoImageLock.get();
    // Guards the index below; a level outside the table keeps the placeholder but shows no lock.
    if (evoLevel < 0 || static_cast<std::size_t>(evoLevel) >= known.size()) {
        if (lock) lock->gameObject().SetActive(false);
        return;
    }
    if (!known[static_cast<std::size_t>(evoLevel)]) {
        if (lock) lock->gameObject().SetActive(true);
        return;
    }
    GOU::setText(evoName, Vellicor::Localizator::GetLoc(nameKey(evoLevel, branch)));
    if (lock) lock->gameObject().SetActive(false);
}
