#pragma once

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

// One UI graphic under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Engine
