/*
 * Turns a layer name into its index in one fixed array, so a larger rank lies further to the
 * front; "Creatures" gives 2.
 */
#include "platform/twod/SortingLayers.h"

#include <array>
#include <mutex>
#include <set>
#include <string>

#include "platform/log/Log.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 6> kLayers = {"Background",      "Default", "Creatures",
                                                     "Creatures_Front", "Effects", "UI"};

}  // namespace

bool SortingLayers::exists(std::string_view name) {
    for (auto l : kLayers)
        if (l == name) return true;
    return false;
}

int SortingLayers::rank(std::string_view name) {
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return static_cast<int>(i);
    static std::mutex mutex;
    static std::set<std::string> warned;  // a warning once per name, not once per frame
    // Known names return above without locking; only the shared set of warned names needs the
    // mutex.
    std::lock_guard lock(mutex);
    if (warned.insert(std::string(name)).second)
        Log::warning("unknown sorting layer '{}', drawn as Default", name);
    // The index of "Default" in kLayers, to be changed if that entry moves.
    return 1;
}

}  // namespace Engine
