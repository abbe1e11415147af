#pragma once

#include "devtools/Cheat.h"

namespace Cheats::Commands {

// Launching the shuttle. Declared for the console but never registered; its command does nothing.
class Shuttle : public Cheat {
public:
    const std::vector<CheatCommand>& commands() const override;
};

}  // namespace Cheats::Commands
