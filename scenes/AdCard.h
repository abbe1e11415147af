#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Scenes {

// The local ad stand-ins as a player meets them in the window: a full-screen card for the rewarded
// video (with its countdown), the cross-promotion video, the interstitial, and the offerwall (with its
// credit total and a button that completes an offer). Each has a close button. It follows the
// stand-ins every frame, so an ad that a script command or the countdown ends leaves the screen too.
class AdCard : public Engine::Component {
public:
    // Credits one press of the offerwall's button completes.
    static constexpr int CREDITS_PER_OFFER = 10;

    // Builds the card on a canvas of its own above every other one, hidden until an ad shows.
    static AdCard& build();

    Engine::Ref<Engine::GameObject> card, addCreditsButton, progressBar;
    Engine::Ref<Engine::Text> titleText, infoText;
    Engine::Ref<Engine::Image> progressFill;  // how much of a video or interstitial has played

    void Update() override;
    void OnClosePressed();
    void OnAddCreditsPressed();

private:
    // `played`: the part of a timed ad behind it, or below 0 for an offerwall, which has no time.
    void show(const std::string& titleKey, const std::string& info, float played);
    void hide();

    std::string shown_;  // what the card shows and says now; empty while hidden
};

}  // namespace Scenes
