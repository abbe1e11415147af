#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Scenes {

// The local store's confirm step as a player meets it in the window: the oldest purchase waiting at the
// step, with its title and price, and Buy and Cancel. It follows the store's waiting list every frame, so
// a purchase answered by a script command or by the store's mode leaves the screen too.
class StoreConfirmDialog : public Engine::Component {
public:
    // Builds the dialog on a canvas of its own above every other one, hidden until a purchase waits.
    static StoreConfirmDialog& build();

    Engine::Ref<Engine::GameObject> dialog;
    Engine::Ref<Engine::Text> productText, priceText;

    void Update() override;
    void OnBuyPressed();
    void OnCancelPressed();

private:
    void show(const std::string& productId);

    std::string shown_;  // the product on screen; empty while hidden
};

}  // namespace Scenes
