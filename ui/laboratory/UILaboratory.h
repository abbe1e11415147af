#pragma once

#include <array>
#include <string>
#include <vector>

#include "features/zoo/BiomeEnum.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Vellicor::Models {
class PersistentData;
}
class GameController;
class IncubatorController;
class IncubatorManager;
class LabController;
class LabStorageEggWidget;
class UIIncubatorWidget;
class ZooManager;

// The laboratory window: the incubators with their eggs and countdowns, the panel of the selected one
// (unlock by progress or for gems, finish early, hatch) and the tab of stored eggs.
class UILaboratory : public UIBaseWindow {
public:
    using Object = Engine::Ref<Engine::GameObject>;
    using Label = Engine::Ref<Engine::Text>;
    using Picture = Engine::Ref<Engine::Image>;
    using Press = Engine::Ref<Engine::Button>;

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Vellicor::Bean::Inject<IncubatorManager> _incubatorManager;
    Vellicor::Bean::Inject<GameController> _GC;
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Vellicor::Bean::Inject<ZooManager> _zooManager;
    std::vector<Press> buttons;              // tabs: 0 incubators, 1 storage
    std::array<std::string, 3> eggImages{};  // by biome
    int boostCost = 0;                       // gems for a whole incubation; the scene sets it
    Object panelIncubator;
    std::vector<Engine::Ref<UIIncubatorWidget>> incubators;  // entry i shows incubator i
    Object panelIncubatorManage, panelIncubatorManageUnlock;
    Label unlockBiomeInfoText;
    Picture unlockProgressImage;
    Label unlockProgressText;
    Press unlockButton;
    Object unlockGemsFrame;
    Label unlockIncubatorPriceText;
    Object panelIncubatorManageHatch;
    Press boostButton;
    Label boostPriceText;
    Press boostButtonFree;
    Label incubatorTimerText;
    Picture eggImage;
    Press hatchButton;
    Object panelIncubatorManageIdle;
    Object panelStorage;
    Press putEggButton;
    Label eggCountText;
    std::vector<Engine::Ref<LabStorageEggWidget>> storages;  // one row per biome
    Engine::Ref<LabController> _labController;
    BiomeEnum selectEggsByBiome = BiomeEnum::SWAMP;
    int currentOpenedIncubator = 0;
    float lastIncubtorRefreshTimer = 0.0f;

    // What unlocking one incubator by progress asks for.
    struct UnlockRule {
        bool exists = false;  // incubators 1 to 5 have one
        int have = 0;
        int need = 0;
        std::string info;
        bool met() const { return exists && have >= need; }
    };

    void OnEnable() override;
    void Update() override;

    void OnSwitchButton(int buttonId);
    void OnIncubatorPressed(int ind);
    void OnIncubatorUnlockPressed();
    void OnIncubatorUnlockGemsPressed();
    void IncubatorManageHide();
    void OnGoToStoragePressed();
    // Does nothing: the storage rows put the eggs in.
    void OnPutPressed() {}
    void OnBoostPressed();
    void OnBoostFreePressed();
    void OnHatchPressed();

    void RefreshLaboratory();
    void RefreshIncubatorManageWindow();

    UnlockRule unlockRule(int ind) const;
    // The gems that unlock the next incubator early: 500, 750, 1500, 2500, then 5000.
    int unlockGemsPrice() const;
    // What finishing the selected incubation costs now: the rest of `boostCost`, rounded up.
    int boostPrice() const;
    // Whether the free finish is offered on the selected incubator.
    bool freeBoostOffered() const;

private:
    IncubatorController* selected() const;
    IncubatorController* incubatorAt(int ind) const;
    IncubatorManager* manager() const;
    void unlockSelected();
    void finishSelected();
    void refreshEntries();
};
