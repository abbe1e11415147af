#pragma once

#include "platform/core/Component.h"

// The offers front of the game scene: the offer buttons and the weekly offer.
class OffersManager : public Engine::Component {
public:
    // The one of the game scene, or null.
    static OffersManager* instance;

    void Awake() override;
    void OnDestroy() override;

    // Starts or ends the weekly offer by the local calendar.
    void CheckOffers() {}
};
