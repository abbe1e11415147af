#pragma once

#include <string>

#include "game/framework/TypeName.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine

namespace Scenes {

// Building blocks of the game scene's HUD and windows, in the canvas's 1080 x 1920 reference pixels.
// A control is placed at `pos` from its anchor point on the parent's rectangle. Every caption is a
// localisation key: the text follows the language in use.
class HudUi {
public:
    static constexpr Engine::Vector2 top{0.5f, 1.0f};
    static constexpr Engine::Vector2 bottom{0.5f, 0.0f};
    static constexpr Engine::Vector2 left{0.0f, 0.5f};
    static constexpr Engine::Vector2 right{1.0f, 0.5f};
    static constexpr Engine::Vector2 topLeft{0.0f, 1.0f};
    static constexpr Engine::Vector2 topRight{1.0f, 1.0f};
    static constexpr Engine::Vector2 bottomLeft{0.0f, 0.0f};
    static constexpr Engine::Vector2 centre{0.5f, 0.5f};
    static constexpr Engine::Vector2 buttonSize{170.0f, 150.0f};

    static Engine::RectTransform& node(Engine::Transform& parent, const std::string& name,
                                       Engine::Vector2 anchor, Engine::Vector2 pos, Engine::Vector2 size,
                                       bool active = true);
    // A rectangle that covers its parent's.
    static Engine::RectTransform& stretched(Engine::Transform& parent, const std::string& name,
                                            bool active = true);
    static Engine::Image& image(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                Engine::Vector2 pos, Engine::Vector2 size, const std::string& sprite,
                                bool active = true);
    // A view named `name` that scrolls vertically, with an image `sprite` behind it and its "Content"
    // column growing downwards with the rows added to it (the returned ScrollRect's `content`).
    static Engine::ScrollRect& scrollList(Engine::Transform& parent, const std::string& name,
                                          Engine::Vector2 pos, Engine::Vector2 size,
                                          const std::string& sprite);
    // A horizontal fill bar: a frame and its "Fill" image, which is returned.
    static Engine::Image& bar(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                              Engine::Vector2 pos, Engine::Vector2 size, bool active = true);
    // A text the game's code writes; it starts empty or with `initial` (numbers, never words).
    static Engine::Text& label(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                               Engine::Vector2 pos, Engine::Vector2 size, int fontSize,
                               const std::string& initial = "", bool active = true);
    // A text showing the localised text of `key`.
    static Engine::Text& caption(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                 Engine::Vector2 pos, Engine::Vector2 size, const std::string& key,
                                 int fontSize, bool active = true);
    // A button with the localised caption of `key` (none for an empty key).
    static Engine::Button& button(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 pos, const std::string& key, bool active = true,
                                  Engine::Vector2 size = buttonSize);
    // The button calls `action` on `target` for each click, while the target lives.
    template <class T, class C>
    static Engine::Button& onClick(Engine::Button& button, T& target, void (C::*action)()) {
        button.onClick.AddListener([ref = target.template ref<T>(), action] {
            if (T* t = ref.get()) (t->*action)();
        });
        return button;
    }
    // The small mark on a button that says something is new behind it.
    static Engine::GameObject& badge(Engine::Transform& parent);
    static Engine::Ref<Engine::GameObject> objectOf(Engine::Component& component) {
        return component.gameObject().ref();
    }
    // A component's weak handle as its own type, for binding a field.
    template <class T>
    static Engine::Ref<T> refOf(T& component) {
        return component.template ref<T>();
    }

    // A window of class W under `windows`, closed, named as its class, with a title and a close button
    // "ButtonClose" that hides it.
    template <class W>
    static W& window(Engine::Transform& windows, const std::string& titleKey) {
        return window<W>(windows, titleKey, &W::Hide);
    }
    // The same, for a window whose own close operation does more than hide it.
    template <class W, class C>
    static W& window(Engine::Transform& windows, const std::string& titleKey, void (C::*close)()) {
        Engine::GameObject& root = windowFrame(windows, Vellicor::typeName(typeid(W)), titleKey);
        W& w = root.AddComponent<W>();
        closeButton(root).onClick.AddListener([&w, close] { (w.*close)(); });
        return w;
    }

private:
    static Engine::GameObject& windowFrame(Engine::Transform& windows, const std::string& name,
                                           const std::string& titleKey);
    static Engine::Button& closeButton(Engine::GameObject& window);
};

}  // namespace Scenes
