#pragma once

#include <vector>

#include "devtools/CheatCommand.h"

namespace Cheats {

// Base of the console's cheats: a plain object whose commands the console lists, matches and runs, in
// the order the cheat declares them.
class Cheat {
public:
    Cheat() = default;
    virtual ~Cheat() = default;
    Cheat(const Cheat&) = delete;
    Cheat& operator=(const Cheat&) = delete;

    virtual const std::vector<CheatCommand>& commands() const = 0;
};

}  // namespace Cheats
