/*
 * Each scale call replaces the running tween with one that starts at the current scale, so a drag
 * cut short does not jump. The ends derive from the scale at construction, and nothing moves until
 * advance is called.
 */
#include "game/board/TransformCreatureMover.h"

#include "platform/core/Transform.h"

TransformCreatureMover::TransformCreatureMover(Engine::Transform& inTransform)
    : _baseLocalScale(inTransform.localScale()), transform_(&inTransform) {}

void TransformCreatureMover::ScaleToDrag() {
    scaleTo(_baseLocalScale * DRAG_SCALE, DRAG_SECONDS);
}

void TransformCreatureMover::ScaleToNormal() {
    scaleTo(_baseLocalScale, NORMAL_SECONDS);
}

void TransformCreatureMover::advance() {
    if (_scaleTween) _scaleTween = TweenController::tween(std::move(_scaleTween));
}

void TransformCreatureMover::scaleTo(Engine::Vector3 inEnd, float inSeconds) {
    Engine::Transform* t = transform_;
    _scaleTween = TweenController::of([t](Engine::Vector3 s) { t->setLocalScale(s); }, t->localScale(), inEnd,
                                      inSeconds);
}
