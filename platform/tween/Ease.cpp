/*
 * Maps a progress value to an eased one with the tweeny curves, and names each ease. Calls enter
 * through evaluate, which settles the ends itself and passes only progress strictly between 0 and
 * 1 to the switch that picks the curve.
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

namespace Engine {
namespace {

using E = tweeny::easing;

// A template because each tweeny curve is a type of its own. Running from 0 to 1 makes the result
// the eased fraction itself, which a caller can scale to any range: InQuad at 0.5 gives 0.25.
template <class Curve>
float run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

// Results are not clamped: the Back and Elastic curves go outside 0 to 1 on the way, so callers
// must accept such values.
float curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return run(E::linear, t);
        case Ease::InSine:
            return run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return run(E::sinusoidalInOut, t);
        case Ease::InQuad:
            return run(E::quadraticIn, t);
        case Ease::OutQuad:
            return run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return run(E::quadraticInOut, t);
        case Ease::InCubic:
            return run(E::cubicIn, t);
        case Ease::OutCubic:
            return run(E::cubicOut, t);
        case Ease::InOutCubic:
            return run(E::cubicInOut, t);
        case Ease::InQuart:
            return run(E::quarticIn, t);
        case Ease::OutQuart:
            return run(E::quarticOut, t);
        case Ease::InOutQuart:
            return run(E::quarticInOut, t);
        case Ease::InQuint:
            return run(E::quinticIn, t);
        case Ease::OutQuint:
            return run(E::quinticOut, t);
        case Ease::InOutQuint:
            return run(E::quinticInOut, t);
        case Ease::InExpo:
            return run(E::exponentialIn, t);
        case Ease::OutExpo:
            return run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return run(E::exponentialInOut, t);
        case Ease::InCirc:
            return run(E::circularIn, t);
        case Ease::OutCirc:
            return run(E::circularOut, t);
        case Ease::InOutCirc:
            return run(E::circularInOut, t);
        case Ease::InElastic:
            return run(E::elasticIn, t);
        case Ease::OutElastic:
            return run(E::elasticOut, t);
        case Ease::InOutElastic:
            return run(E::elasticInOut, t);
        case Ease::InBack:
            return run(E::backIn, t);
        case Ease::OutBack:
            return run(E::backOut, t);
        case Ease::InOutBack:
            return run(E::backInOut, t);
        case Ease::InBounce:
            return run(E::bounceIn, t);
        case Ease::OutBounce:
            return run(E::bounceOut, t);
        case Ease::InOutBounce:
            return run(E::bounceInOut, t);
    }
    // An ease value with no case falls back to linear progress.
    return t;
}

// Looked up by the enumerator's number, so the order must follow the declaration of Ease. Too many
// names fail to compile, but too few leave empty ones at the end.
constexpr std::array<std::string_view, kAllEases.size()> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float evaluate(Ease ease, float t) {
    // Written as a negated comparison because every ordered comparison with NaN is false; t <= 0
    // would let it through to the curve.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    // Pins the end to exactly 1, whatever rounding a curve's formula has, and holds it for
    // progress past the end.
    if (t >= 1.0f) return 1.0f;
    return curve(ease, t);
}

std::string_view easeName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    // A number beyond the table gives "?" instead of reading outside it.
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

}  // namespace Engine
