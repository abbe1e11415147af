#pragma once

// Holder of scene-object helpers; it has nothing of its own yet.
class SceneObjectUtils {
public:
    SceneObjectUtils() = default;
};
