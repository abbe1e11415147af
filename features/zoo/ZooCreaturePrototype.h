#pragma once

#include "platform/core/Component.h"

// The table of zoo alien templates by type and level.
class ZooCreaturePrototype : public Engine::Component {};
