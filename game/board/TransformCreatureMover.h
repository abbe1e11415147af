#pragma once

#include <optional>

#include "game/board/TweenController.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Transform;
}

// The scale of a board creature: larger while it is dragged, back to its size at creation after.
class TransformCreatureMover {
public:
    static constexpr float DRAG_SCALE = 1.3f;
    static constexpr float DRAG_SECONDS = 2.0f;
    static constexpr float NORMAL_SECONDS = 0.15f;

    explicit TransformCreatureMover(Engine::Transform& inTransform);

    Engine::Transform& Transform() const { return *transform_; }

    void ScaleToDrag();
    void ScaleToNormal();
    // One frame of the running scale tween.
    void advance();

    std::optional<TweenController> _scaleTween;
    Engine::Vector3 _baseLocalScale;

private:
    void scaleTo(Engine::Vector3 inEnd, float inSeconds);

    Engine::Transform* transform_;
};
