/*
 * Draws one grid entry from the save and passes its clicks on. RefreshWidget resolves the
 * requested branch for the level, then takes picture, skin count and lock from that one result;
 * OnWidgetClick relies on the flag and branch it stored.
 */
#include "ui/collections/UIEvopediaWidget2.h"

#include <string>

#include "features/inventory/SkinsModel.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/collections/UIPanelEvopedia.h"

namespace {

using PersistentData = Vellicor::Models::PersistentData;

// Whether a level was ever reached in the branch whose table it is shown from.
bool everReached(const PersistentData& inData, int inLevel, BranchType inBranch) {
    // Levels up to the last shared one use the common table whatever the branch; above it culture
    // and war have their own.
    const std::vector<bool>& reached =
        inLevel <= BoardGeometry::LAST_SHARED_LEVEL ? inData.creaturesInventAllTime
        : inBranch == BranchType::culture           ? inData.creaturesInventCultureAllTime
        : inBranch == BranchType::war               ? inData.creaturesInventWarAllTime
                                                    : inData.creaturesInventAllTime;
    return inLevel >= 0 && static_cast<std::size_t>(inLevel) < reached.size() && reached[inLevel];
}

}  // namespace

void UIEvopediaWidget2::OnEnable() {
    if (const auto data = PersistentDataManager::Instance()) RefreshWidget(data->currentBranch);
}

void UIEvopediaWidget2::RefreshWidget(BranchType inBranch) {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const int level = evoLevel;
    const BranchType branch = SkinsModel::getCurrentBranch(level, inBranch);
    // Keeps the requested branch, not the resolved one, because the card resolves it again for its
    // level.
    currentBranch = inBranch;
    const SkinModel* skin = data->skins.getItem(level, branch);
    // A missing record counts as visible, yet the skin's picture also needs at least one owned
    // copy.
    const bool visible = skin ? skin->visible : true;
    const int owned = data->skins.getItemCount(level, branch);
    isEpic = owned > 0;
    // One owned skin shows no number; the counter starts at two.
    GOU::setActive(counter, owned > 1);
    GOU::setText(counterText, std::to_string(owned));
    const std::string sprite = Vellicor::Utils::GetCreatureImage(level, visible && isEpic, branch);
    if (Engine::Image* image = evoImage.get()) image->setSprite(sprite);
    const bool locked = !everReached(*data, level, branch);
    if (Engine::Image* lock = evoImageLock.get()) {
        lock->setSprite(sprite);
        lock->gameObject().SetActive(locked);
    }
    isUnlocked = !locked;
    if (Engine::Image* epic = epicImage.get()) epic->gameObject().SetActive(isEpic);
}

void UIEvopediaWidget2::OnWidgetClick() {
    // Stays false until a refresh finds the level reached, so earlier clicks do nothing.
    if (!isUnlocked) return;
    if (UIPanelEvopedia* owner = panel.get()) owner->openCard(evoLevel, currentBranch);
}
