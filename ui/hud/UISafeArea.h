#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

namespace Engine {
class RectTransform;
}

// Fits a panel into the screen's safe area (below a notch), once, when created.
class UISafeArea : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> panel;
    Engine::Rect _lastSafeArea{};

    void Awake() override;

    // A screen with a cut-out loses its top 90 pixels instead of following the cut-out exactly.
    static Engine::Rect fitted(Engine::Rect inSafeArea, float inScreenHeight);
    void ApplySafeArea(Engine::Rect inArea, float inScreenWidth, float inScreenHeight);
};
