#pragma once

#include <memory>

namespace Engine {

// What the publisher's cross-promotion video tells the game, on the main thread on a later frame.
class CrossPromoListener {
public:
    virtual ~CrossPromoListener() = default;
    virtual void onAdvertisingLoaded() = 0;
    virtual void onAdvertisingLoadingError() = 0;
    // The video ended: closed early (skipped) or watched to the end.
    virtual void onAdvertisingFinished(bool skipped) = 0;
};

// The publisher SDK's cross-promotion video module.
class CrossPromoSdk {
public:
    CrossPromoSdk() = default;
    virtual ~CrossPromoSdk() = default;
    CrossPromoSdk(const CrossPromoSdk&) = delete;
    CrossPromoSdk& operator=(const CrossPromoSdk&) = delete;

    // Held weakly; it hears both the load and the show.
    virtual void setListener(std::weak_ptr<CrossPromoListener> listener) = 0;
    virtual void load() = 0;
    virtual bool hasContent() const = 0;
    virtual void show() = 0;
};

}  // namespace Engine
