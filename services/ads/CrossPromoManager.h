#pragma once

#include "platform/core/Component.h"
#include "platform/sdk/CrossPromoSdk.h"

// The wrapper of the publisher's cross-promotion video, which the ads front may show once a run in
// place of the first rewarded video. A video watched to the end pays the pending reward once.
class CrossPromoManager final : public Engine::Component, public Engine::CrossPromoListener {
public:
    // At the end of the publisher SDK's start: listens to the video module and asks it to load.
    void Init();
    // Whether the module has a video to show now.
    bool hasContent() const;
    void ShowAd();

    void onAdvertisingLoaded() override;
    void onAdvertisingLoadingError() override;
    void onAdvertisingFinished(bool skipped) override;

private:
    bool showing_ = false;  // shown and not yet finished
};
