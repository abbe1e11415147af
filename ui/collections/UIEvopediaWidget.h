#pragma once

#include "game/board/BranchType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One creature of the simple encyclopaedia: its name once discovered in this run, else "???" and a lock.
class UIEvopediaWidget : public Engine::Component {
public:
    int evoLevel = 1;
    BranchType branch = BranchType::science;
    Engine::Ref<Engine::Text> evoName;
    Engine::Ref<Engine::Image> evoImage, evoImageLock;

    void Start() override;
    void Refresh();
};
