#pragma once

#include "platform/core/Component.h"

// A popup the HUD holds and nothing shows.
class UIMessageNoCoins : public Engine::Component {};
