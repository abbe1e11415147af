/*
 * Pages through the worlds and shows one at a time. Arrows, swipes, branch buttons, ascension and
 * closing the card all end in SwitchEra, which moves the world index and redraws grid and header
 * from the shared world and branch. The grid hands each entry its level and reveals the entries in
 * turn by a coroutine, so a newer redraw must stop the older one. An open card blocks moves, but
 * not redraws.
 */
#include "ui/collections/UIPanelEvopedia.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/inventory/SkinsModel.h"
#include "game/audio_text/Localizator.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GOU.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/base/Swipe.h"
#include "ui/collections/UIEvopediaWidget2.h"
#include "ui/collections/UIInfoCardWidget.h"
#include "ui/hud/UIPageWidget.h"
#include "ui/popups/UINewEra.h"

namespace {

using Vellicor::Localizator;
constexpr int kWorlds = BoardGeometry::WORLDS;
constexpr int kLevelsPerWorld = BoardGeometry::LEVELS_PER_WORLD;

// Points into the save record, or is null without one; the redraws then show zero counts and a
// disabled ascension.
SkinsModel* skins() {
    const auto data = PersistentDataManager::Instance();
    return data ? &data->skins : nullptr;
}

}  // namespace

void UIPanelEvopedia::OnEnable() {
    // Opens on the save's current branch, or on science without a save; the switch also redraws.
    const auto data = PersistentDataManager::Instance();
    OnSwitchButton(static_cast<int>(data ? data->currentBranch : BranchType::science));
}

void UIPanelEvopedia::Start() {
    SwitchEra(0);
}

void UIPanelEvopedia::FixedUpdate() {
    if (const int step = Swipe::horizontalStep()) SwitchEra(step);
    // Stops at exactly zero, which is what lets the next move through.
    if (swipeCooldown > 0) swipeCooldown = std::max(0.0f, swipeCooldown - Engine::Time::fixedDeltaTime());
}

void UIPanelEvopedia::SwitchEra(int dir) {
    // A redraw must not be lost: the branch buttons, the ascension and the card's closing call it
    // right after a move, inside the cooldown.
    if (dir != 0 && (swipeCooldown > 0 || cardOpen())) return;
    // A plain redraw restarts the cooldown too, so a swipe right after it is dropped.
    swipeCooldown = SWITCH_COOLDOWN;
    // Adding the count before the second % undoes a negative remainder: with 7 worlds, a step of
    // -1 from world 0 gives -1, then 6.
    currentWorld = ((currentWorld + dir) % kWorlds + kWorlds) % kWorlds;
    refreshGrid();
    refreshHeader();
}

void UIPanelEvopedia::refreshHeader() {
    if (Engine::GameObject* pages = framePages.get())
        for (UIPageWidget* page : pages->GetComponentsInChildren<UIPageWidget>(true))
            GOU::setActive(page->imgOn, page->index == currentWorld);
    GOU::setText(textEraName, Localizator::GetLoc(UINewEra::EraKey("eraname_", currentWorld)));
    const SkinsModel* s = skins();
    const int ascended = s ? s->getCountCollectedInWorld(currentWorld, branchToShow) : 0;
    GOU::setText(ascendLevelText, ascended > 0 ? Localizator::GetLoc("colllections_ascend_level") + " " +
                                                     std::to_string(ascended)
                                               : "");
    GOU::setActive(frameBranchSwitcher, currentWorld >= BoardGeometry::FIRST_BRANCH_WORLD);
}

void UIPanelEvopedia::OnSwitchButton(int buttonId) {
    // Disables the button of the branch shown; the array index is the BranchType value.
    for (std::size_t b = 0; b < branchButtons.size(); ++b)
        if (Engine::Button* button = branchButtons[b].get())
            button->setInteractable(static_cast<int>(b) != buttonId);
    // Ids out of range are pulled to the nearest branch, so 5 becomes 2 with three buttons.
    branchToShow =
        static_cast<BranchType>(std::clamp(buttonId, 0, static_cast<int>(branchButtons.size()) - 1));
    SwitchEra(0);
}

void UIPanelEvopedia::refreshGrid() {
    const SkinsModel* s = skins();
    const bool may = s && s->isWorldMayCollecting(currentWorld, branchToShow);
    if (Engine::Button* button = ascendButton.get()) button->setInteractable(may);
    const int unique = s ? s->getCountUniqueSkinForWorldCollecting(currentWorld, branchToShow) : 0;
    GOU::setText(ascendButtonText, may ? Localizator::GetLoc("collections_ascend_button")
                                       : Localizator::GetLoc("collections_ascend_button_dis") + ": " +
                                             std::to_string(unique) + "/" + std::to_string(kLevelsPerWorld));
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    int a = 0;
    for (UIEvopediaWidget2* entry : entries()) {
        // Levels count from 1 across worlds: with six per world, the second entry of world 2 gets
        // 6 * 2 + 1 + 1 = 14.
        entry->evoLevel = kLevelsPerWorld * currentWorld + a + 1;
        entry->RefreshWidget(branchToShow);
        GOU::setActive(entry->animObj, false);
        objects.push_back(entry->animObj);
        ++a;
    }
    // An earlier reveal still running would show entries this redraw has just hidden.
    if (appearing) StopCoroutine(appearing);
    if (isActiveAndEnabled())
        appearing = StartCoroutine(appear(std::move(objects)));
    else
        for (const auto& object : objects)
            GOU::setActive(object, true);
}

// Takes the list by value, so the suspended coroutine owns it; a reference would dangle once the
// caller returns.
Engine::Routine UIPanelEvopedia::appear(std::vector<Engine::Ref<Engine::GameObject>> inObjects) {
    for (std::size_t a = 0; a < inObjects.size(); ++a) {
        // The first entry shows at once, so six entries take 5 * 0.06 = 0.3 seconds, inside the
        // 0.4 second cooldown.
        if (a > 0) co_await Engine::WaitForSeconds{APPEAR_STEP};
        GOU::setActive(inObjects[a], true);
    }
}

std::vector<UIEvopediaWidget2*> UIPanelEvopedia::entries() const {
    Engine::GameObject* g = grid.get();
    return g ? g->GetComponentsInChildren<UIEvopediaWidget2>(true) : std::vector<UIEvopediaWidget2*>{};
}

bool UIPanelEvopedia::cardOpen() const {
    const UIInfoCardWidget* card = cardWidget.get();
    return card && card->gameObject().activeSelf();
}

void UIPanelEvopedia::OnAscendButtonPressed() {
    if (SkinsModel* s = skins()) s->worldCollected(currentWorld, branchToShow);
    if (Engine::GameObject* container = fxAscendContainer.get(); container && fxAscend) {
        Engine::GameObject& fx =
            Engine::Object::Instantiate(fxAscend, container->transform().position(), &container->transform());
        Engine::Object::Destroy(fx, ASCEND_FX_SECONDS);
    }
    SwitchEra(0);
}

void UIPanelEvopedia::openCard(int inLevel, BranchType inBranch) {
    // The entries' effects stay off while the card is open; OnInfoCardClick turns them on again.
    for (UIEvopediaWidget2* entry : entries())
        GOU::setActive(entry->epicFx, false);
    if (UIInfoCardWidget* card = cardWidget.get()) card->Show(inLevel, inBranch);
}

void UIPanelEvopedia::OnInfoCardClick() {
    for (UIEvopediaWidget2* entry : entries())
        GOU::setActive(entry->epicFx, true);
    if (UIInfoCardWidget* card = cardWidget.get()) card->Hide();
    // Picks up a skin hidden or shown in the card.
    SwitchEra(0);
}
