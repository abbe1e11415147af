#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A picture of one world out of a row of world pictures.
class UIWorldIconWidget : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> worldIcons;

    // Shows the world's picture only; none for a world beyond the row.
    void SetWorldImage(int world);
    void ResetImages();
};
