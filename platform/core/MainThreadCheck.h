#pragma once

#include <string_view>

namespace Engine {

// The engine's one threading rule, checked in every build: engine objects, component life cycles and
// the game's state belong to the main thread. A call from another thread stops the program with a line
// saying which call it was and how to hand the work over instead.
class MainThreadCheck {
public:
    static void require(bool inOnMainThread, std::string_view inCall) {
        if (!inOnMainThread) [[unlikely]]
            fail(inCall);
    }

private:
    [[noreturn]] static void fail(std::string_view inCall);
};

}  // namespace Engine
