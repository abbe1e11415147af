#pragma once

#include "devtools/Cheat.h"

namespace Cheats::Commands {

// "evo": fills one world, or every world, of the board with one creature of each level.
class Evo : public Cheat {
public:
    const std::vector<CheatCommand>& commands() const override;
};

}  // namespace Cheats::Commands
