#pragma once

#include "platform/core/Component.h"

// Kept for the scenes that carry it; the gem shop's behaviour is UIGemShop's.
class GemShop : public Engine::Component {};
