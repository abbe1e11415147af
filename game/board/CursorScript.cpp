/*
 * Each Update puts the object at the world point under the mouse, keeping its own z so its depth
 * stays unchanged.
 */
#include "game/board/CursorScript.h"

#include "platform/core/Runtime.h"
#include "platform/twod/Camera.h"

void CursorScript::Update() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    Engine::Vector3 at = camera->ScreenToWorldPoint(Engine::Runtime::current().input().mousePosition());
    at.z = transform().position().z;
    transform().setPosition(at);
}
