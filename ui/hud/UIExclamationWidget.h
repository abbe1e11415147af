#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// A mark that starts hidden; whoever needs it shows it.
class UIExclamationWidget : public Engine::Component {
public:
    void Awake() override { gameObject().SetActive(false); }
};
