/*
 * Shows how many eggs of one biome are stored and whether one can be put into an incubator now.
 * RefreshWidget derives the count, the button state, the pictures and the hint from the inventory
 * and the incubators. A press hands the biome to the incubator manager and then redraws the
 * laboratory and its window, so the row itself keeps no state that could go stale.
 */
#include "features/laboratory/LabStorageEggWidget.h"

#include <cstddef>
#include <string>

#include "features/incubator/IncubatorManager.h"
#include "features/inventory/ItemEnum.h"
#include "features/laboratory/LabController.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/UILaboratory.h"

using Vellicor::Localizator;

const Vellicor::Bean::BeanTable& LabStorageEggWidget::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<LabStorageEggWidget>().inject(&LabStorageEggWidget::_incubatorManager);
    return table;
}

void LabStorageEggWidget::OnEnable() {
    // Runs ahead of the base call, so the row is already filled in when it registers.
    RefreshWidget();
    BeanComponent::OnEnable();
}

// The row refreshes before it registers, so it asks the locator until it is injected.
IncubatorManager* LabStorageEggWidget::incubators() const {
    if (IncubatorManager* injected = _incubatorManager.get()) return injected;
    return &Vellicor::Managers::GrandManager::Incubator();
}

void LabStorageEggWidget::RefreshWidget() {
    const auto data = PersistentDataManager::Instance();
    // Without a saved record the count is 0, which also disables the button and selects the no-egg
    // hint.
    const int count = data ? data->inventory.getItemCount(ItemEnum::EGG, static_cast<int>(biomeType)) : 0;
    const bool freeIncubator = incubators()->getUnlockedAndNotHasEgg() != nullptr;
    GOU::setText(eggCountText, std::to_string(count));
    // Both an egg and an empty unlocked incubator are needed; either one missing disables the
    // button.
    if (Engine::Button* put = putEggButton.get()) put->setInteractable(count > 0 && freeIncubator);
    const auto biome = static_cast<std::size_t>(biomeType);
    const UIIngame* hud = GameController::hud();
    const UILaboratory* window = hud ? hud->uiLaboratory.get() : nullptr;
    // A missing image, window or table entry leaves the present sprite in place.
    if (Engine::Image* egg = eggImage.get(); egg && window && biome < window->eggImages.size())
        egg->setSprite(window->eggImages[biome]);
    if (Engine::Image* icon = biomeIcon.get(); icon && biome < biomeIcons.size())
        icon->setSprite(biomeIcons[biome]);
    // The missing egg is reported first: with no eggs and no free incubator the hint is still the
    // no-egg one.
    const char* info = count <= 0       ? "ui_lab_no_put_egg"
                       : !freeIncubator ? "ui_lab_no_incubators"
                                        : "ui_lab_put_egg";
    GOU::setText(infoText, Localizator::GetLoc(info));
}

void LabStorageEggWidget::OnPutPressed() {
    // The button is not usable then; a click that arrives anyway changes nothing.
    incubators()->putToFree(biomeType);
    // Comes after the egg has been placed, so the egg picture and badge are worked out from the
    // new incubator state.
    if (LabController* lab = LabController::instance) lab->RefreshLab();
    const UIIngame* hud = GameController::hud();
    if (UILaboratory* window = hud ? hud->uiLaboratory.get() : nullptr) {
        window->RefreshLaboratory();
        window->OnSwitchButton(0);
    }
}
