#pragma once

#include <string>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Scenes {

// Building blocks of the start-up screens. Controls are placed by the centre of their rectangle,
// measured from the bottom-left corner of the parent's rectangle, in the canvas's reference pixels.
class StartupUi {
public:
    // A portrait canvas (1080 x 1920) under `parent`.
    static Engine::Canvas& canvas(const std::string& name, Engine::Transform& parent);
    static Engine::RectTransform& box(const std::string& name, Engine::Transform& parent,
                                      Engine::Vector2 centre, Engine::Vector2 size);
    // A rectangle that covers its parent's.
    static Engine::RectTransform& cover(const std::string& name, Engine::Transform& parent);
    static Engine::Image& image(Engine::RectTransform& at, const std::string& sprite, Engine::Color color);
    // An empty, centred text; the screen's code fills it.
    static Engine::Text& text(Engine::RectTransform& at, int fontSize, Engine::Color color);
    // Makes `text` show the localised text of `key`.
    static Engine::Text& localize(Engine::Text& text, const std::string& key);
    // A button with an empty label "Label" that covers it.
    static Engine::Button& button(const std::string& name, Engine::Transform& parent, Engine::Vector2 centre,
                                  Engine::Vector2 size, const std::string& sprite);
    static Engine::Text& labelOf(Engine::Button& button);

    // Calls `handler` on the component behind `target` for each click, while the component lives.
    template <class T>
    static void onClick(Engine::Button& button, Engine::Ref<T> target, void (T::*handler)()) {
        button.onClick.AddListener([target = std::move(target), handler] {
            if (T* t = target.get()) (t->*handler)();
        });
    }

    static constexpr Engine::Color ink{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color buttonInk{0.17f, 0.11f, 0.05f, 1.0f};
};

}  // namespace Scenes
