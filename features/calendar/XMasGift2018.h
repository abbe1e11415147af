#pragma once

#include "platform/core/Component.h"

// The gift of a past Christmas event: kept in the scene, never shown.
class XMasGift2018 : public Engine::Component {
public:
    void Start() override;
    void OnEnable() override;
};
