#pragma once

#include "devtools/Cheat.h"

namespace Cheats::Commands {

// Closing and opening eras. Declared for the console but never registered; its commands do nothing.
class Era : public Cheat {
public:
    const std::vector<CheatCommand>& commands() const override;
};

}  // namespace Cheats::Commands
