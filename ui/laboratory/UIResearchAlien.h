#pragma once

#include <vector>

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
class LabController;
class ZooManager;

// The research window, one page per biome: the biome's level-up, a row per alien type and the
// laboratory upgrade rows placed on the page, bought with alien DNA or gems at the research discount.
class UIResearchAlien : public UIBaseWindow {
public:
    using Object = Engine::Ref<Engine::GameObject>;
    using Label = Engine::Ref<Engine::Text>;
    using Picture = Engine::Ref<Engine::Image>;

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Vellicor::Bean::Inject<ZooManager> _zooManager;
    std::vector<Engine::Ref<Engine::Button>> biomeButtons;  // by biome
    Label biomeNameText, biomeLevelText, biomeMultiplierText;
    Picture biomeLevelProgressBar;
    Engine::Ref<Engine::Button> biomeUpgradeButton;
    Label upgradeCostGemsText, upgradeCostText;
    Object biomeUpgradeLocker, frameUpgrade, frameComplete;
    Label hatchedText;
    Picture hatchedProgressBar;
    std::vector<Object> biomeContainers;  // the pages, by biome
    int currentBiome = 2;                 // GRASS

    // What the current biome's level-up asks for.
    struct LevelUp {
        int level = 0;
        int top = 0;
        int have = 0;  // hatches of the biome
        int need = 0;
        float dnaPrice = 0.0f;
        int gemPrice = 0;
        bool atTop() const { return level >= top; }
        bool open() const { return !atTop() && have >= need; }
    };

    void OnEnable() override;

    void OnSwitchButton(int buttonId);
    void RefreshWidgets();
    void OnLevelUpPressed();
    void OnLevelUpGemsPressed();

    LevelUp levelUp() const;

private:
    ZooManager* zoo() const;
    LabController* lab() const;
    void levelUpBiome();
};
