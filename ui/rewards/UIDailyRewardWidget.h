#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One day cell of the daily-reward calendar; the window draws it.
class UIDailyRewardWidget : public Engine::Component {
public:
    int day = 0;                               // the cell's index, from 0
    Engine::Ref<Engine::GameObject> frame_ac;  // today's cell
    Engine::Ref<Engine::GameObject> frame_in;  // every other cell
    Engine::Ref<Engine::GameObject> frame_br;  // the day a restored streak would give back
    Engine::Color colorTaken;
    Engine::Color colorCurrent;
    Engine::Color colorNext;
    Engine::Color colorBreak;
    Engine::Ref<Engine::Text> dayText;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::GameObject> checkMark;
    Engine::Ref<Engine::GameObject> crossMark;
};
