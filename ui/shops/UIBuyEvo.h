#pragma once

#include <vector>

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Button;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Vellicor::Models {
class PersistentData;
}

// The creature shop: one row per level, bought for coins, gems or a video, with a header before each
// world's first level. The rows are built the first time the shop opens.
class UIBuyEvo : public UIBaseWindow {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    static constexpr float SCROLL_SECONDS = 0.35f;

    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Engine::Ref<Engine::ScrollRect> shopContainer;  // its content holds the rows
    Engine::Prefab buyEvoWidget;                    // a row
    Engine::Prefab eraDividerWidget;                // a world's header
    Engine::Ref<Engine::Text> captionText;
    Engine::Ref<Engine::GameObject> branchSwitcherContainer;
    std::vector<Engine::Ref<Engine::Button>> branchButtons;  // in branch order

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddWidgets();
    // Redraws every row and header (coins changed while the shop is open, a tab was pressed).
    void RefreshWidgets();
    // A branch tab: the board shows that branch and the rows follow it.
    void OnSwitchButton(int buttonId);
    // A scroll button: 1 runs to the top of the list, 0 to its bottom.
    void OnScrollPressed(int position);

private:
    Vellicor::Models::PersistentData* record() const;
};
