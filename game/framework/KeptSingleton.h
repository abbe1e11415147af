#pragma once

#include <string_view>

namespace Engine {
class Component;
}

namespace Vellicor::Managers {

// The rule of the long-lived services (the persistent manager object, the localiser, the social login):
// the first copy takes the static slot and is kept across scene loads; a later copy destroys itself with
// a warning. `claim` belongs in Awake, `release` in OnDestroy.
class KeptSingleton {
public:
    // False when another copy holds the slot; this one is then on its way out.
    template <class T>
    static bool claim(T*& inSlot, T& inSelf, std::string_view inWarning) {
        if (inSlot && inSlot != &inSelf) {
            refuse(inSelf, inWarning);
            return false;
        }
        inSlot = &inSelf;
        keep(inSelf);
        return true;
    }

    template <class T>
    static void release(T*& inSlot, const T& inSelf) {
        if (inSlot == &inSelf) inSlot = nullptr;
    }

private:
    static void refuse(Engine::Component& inSelf, std::string_view inWarning);
    static void keep(Engine::Component& inSelf);
};

}  // namespace Vellicor::Managers
