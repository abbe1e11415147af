#pragma once

#include "platform/core/Component.h"

// A marker component of the bonus objects; it holds nothing.
class BonusData : public Engine::Component {};
