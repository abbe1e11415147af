#pragma once

#include "platform/core/Component.h"

// The component of every alien living in the zoo.
class ZooMover : public Engine::Component {};
