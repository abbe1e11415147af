#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/sdk/CrossPromoSdk.h"

namespace Engine {

// The publisher's cross-promotion video on a desktop: a card the window draws that plays for
// VIDEO_SECONDS and can be closed early (skipped). It has content only when the settings entry
// "sdk.crossPromo.content" is "yes" and a load has answered; by default it has none. The countdown runs
// on the unscaled time the host hands to tick().
class LocalCrossPromo final : public CrossPromoSdk {
public:
    using Later = std::function<void(std::function<void()> work)>;

    static constexpr std::string_view CONTENT_SETTING = "sdk.crossPromo.content";
    static constexpr float VIDEO_SECONDS = 5.0f;

    LocalCrossPromo(bool content, Later later);

    // "yes" has content; empty and "no" have none; anything else has none, with a warning.
    static bool contentOf(std::string_view setting);

    void setListener(std::weak_ptr<CrossPromoListener> listener) override { listener_ = std::move(listener); }
    void load() override;
    bool hasContent() const override { return content_ && loaded_; }
    void show() override;

    void tick(float seconds);
    // The card's close button: the video ends skipped. False when nothing is shown.
    bool close();

    void setContent(bool content) { content_ = content; }
    bool showing() const { return showing_; }
    float secondsLeft() const { return secondsLeft_; }

private:
    void finish(bool skipped);

    bool content_;
    Later later_;
    std::weak_ptr<CrossPromoListener> listener_;
    bool loaded_ = false;
    bool showing_ = false;
    float secondsLeft_ = 0.0f;
};

}  // namespace Engine
