#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/board/BranchType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class UIEvopediaWidget2;
class UIInfoCardWidget;

// The encyclopaedia tab of the collections window: one world's six levels at a time, with their skins,
// the world's ascension, and the creature card of a level. Worlds switch with the arrows or a swipe, at
// most once per SWITCH_COOLDOWN; the two branch worlds also switch branch.
class UIPanelEvopedia : public Engine::Component {
public:
    static constexpr float SWITCH_COOLDOWN = 0.4f;
    static constexpr float APPEAR_STEP = 0.06f;  // seconds between the entries' appearance
    static constexpr float ASCEND_FX_SECONDS = 3.1f;

    Engine::Ref<Engine::GameObject> grid;        // holds the six UIEvopediaWidget2 entries
    int currentWorld = 0;                        // 0 to 6
    Engine::Ref<Engine::GameObject> framePages;  // one UIPageWidget per world
    Engine::Ref<Engine::Text> textEraName;
    Engine::Ref<Engine::Button> buttonLeft, buttonRight;
    Engine::Ref<Engine::GameObject> frameBranchSwitcher;
    std::array<Engine::Ref<Engine::Button>, 3> branchButtons;  // by BranchType
    Engine::Ref<UIInfoCardWidget> cardWidget;
    Engine::Ref<Engine::Button> ascendButton;
    Engine::Ref<Engine::Text> ascendButtonText, ascendLevelText;
    Engine::Ref<Engine::GameObject> fxAscendContainer;
    Engine::Prefab fxAscend;
    BranchType branchToShow = BranchType::science;
    float swipeCooldown = 0.0f;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

    // Buttons bound in the scene.
    // Moves dir worlds (the arrows pass -1 and +1); 0 redraws the world shown, which neither the
    // cooldown nor the open card holds back.
    void SwitchEra(int dir);
    void OnSwitchButton(int buttonId);  // a branch, by BranchType
    void OnAscendButtonPressed();
    void OnInfoCardClick();  // closes the card

    // An entry's click: the card of that level.
    void openCard(int inLevel, BranchType inBranch);

private:
    void refreshGrid();
    void refreshHeader();
    std::vector<UIEvopediaWidget2*> entries() const;
    bool cardOpen() const;
    // Shows the entries' appear objects one after another, APPEAR_STEP apart.
    Engine::Routine appear(std::vector<Engine::Ref<Engine::GameObject>> inObjects);

    Engine::RoutineHandle appearing;
};
