#pragma once

#include "game/save/SocialTag.h"

namespace Vellicor::Models {

// Where a record came from; never written.
struct InfoLoaded {
    bool IsLoaded = false;
    SocialTag tag = SocialTag::none;
};

}  // namespace Vellicor::Models
