/*
 * Limits the fill amount, testing for NaN first because std::clamp would let it through.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::setFillAmount(float value) {
    fillAmount_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace Engine
