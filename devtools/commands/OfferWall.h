#pragma once

#include "devtools/Cheat.h"

namespace Cheats::Commands {

// "offerwall": shows an offerwall placement by its index.
class OfferWall : public Cheat {
public:
    const std::vector<CheatCommand>& commands() const override;
};

}  // namespace Cheats::Commands
