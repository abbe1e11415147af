#pragma once

#include <functional>

#include "game/save/VersionType.h"

// One migration step and the app version that introduced it.
struct VersionMerge {
    VersionType version;
    std::function<void()> callback;
};
