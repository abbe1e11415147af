#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One stage in the construction picture: one picture per substage (none, construction, completed).
class ShuttleStageWidget : public Engine::Component {
public:
    int stageId = 0;
    std::vector<Engine::Ref<Engine::GameObject>> stageLevels;
};
