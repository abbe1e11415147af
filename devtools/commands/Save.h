#pragma once

#include "devtools/Cheat.h"

namespace Cheats::Commands {

// "save": makes the save layer offer a fresher saved game, as a remote copy would.
class Save : public Cheat {
public:
    const std::vector<CheatCommand>& commands() const override;
};

}  // namespace Cheats::Commands
