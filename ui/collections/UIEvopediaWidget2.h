#pragma once

#include "game/board/BranchType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine
class UIPanelEvopedia;

// One creature level of the encyclopaedia's grid: its picture (the skin's while the skin is shown),
// a lock until the level was ever reached, and the skins owned.
class UIEvopediaWidget2 : public Engine::Component {
public:
    int evoLevel = 1;
    Engine::Ref<Engine::Image> evoImage, evoImageLock;
    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Engine::Text> counterText;
    Engine::Ref<Engine::Image> epicImage;
    Engine::Ref<Engine::GameObject> epicFx, animObj;
    Engine::Ref<Engine::Animator> anim;
    bool isUnlocked = false;
    BranchType currentBranch = BranchType::science;
    bool isEpic = false;
    Engine::Ref<UIPanelEvopedia> panel;  // the grid's owner, which opens the card

    void OnEnable() override;
    void RefreshWidget(BranchType inBranch);
    // Opens the creature card of an unlocked entry.
    void OnWidgetClick();
};
