/*
 * Builds the plain UI pieces of the start-up screens, each call creating an object or adding a
 * component and returning it for further setup. The rectangle builders come first: image and text
 * dress a rectangle that box or cover has made, and button combines all four. The label's object
 * name links button to labelOf.
 */
#include "scenes/StartupUi.h"

#include "game/audio_text/LocMiniWidget.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Scenes {

Engine::Canvas& StartupUi::canvas(const std::string& name, Engine::Transform& parent) {
    auto& rect = Engine::RectTransform::Create(name, &parent);
    auto& canvas = rect.gameObject().AddComponent<Engine::Canvas>();
    canvas.setReferenceResolution({1080.0f, 1920.0f});
    canvas.setScreenMatch(Engine::Canvas::ScreenMatch::Expand);
    return canvas;
}

Engine::RectTransform& StartupUi::box(const std::string& name, Engine::Transform& parent,
                                      Engine::Vector2 centre, Engine::Vector2 size) {
    auto& rect = Engine::RectTransform::Create(name, &parent);
    // Both anchors sit on the parent's bottom-left corner and the pivot is the middle, so the
    // anchored position is the centre itself: {540, 960} is the middle of a 1080 x 1920 parent.
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(centre);
    return rect;
}

Engine::RectTransform& StartupUi::cover(const std::string& name, Engine::Transform& parent) {
    auto& rect = Engine::RectTransform::Create(name, &parent);
    // With the anchors on opposite corners and a zero size delta, the rectangle follows its
    // parent's size.
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    rect.setAnchoredPosition({0.0f, 0.0f});
    return rect;
}

Engine::Image& StartupUi::image(Engine::RectTransform& at, const std::string& sprite, Engine::Color color) {
    auto& image = at.gameObject().AddComponent<Engine::Image>();
    image.setSprite(sprite);
    image.setColor(color);
    return image;
}

Engine::Text& StartupUi::text(Engine::RectTransform& at, int fontSize, Engine::Color color) {
    auto& text = at.gameObject().AddComponent<Engine::Text>();
    text.setFontSize(fontSize);
    text.setColor(color);
    text.setAlignment(Engine::TextAnchor::MiddleCenter);
    // Text takes no pointer, so a label lying over a button leaves the click to the button.
    text.setRaycastTarget(false);
    return text;
}

Engine::Text& StartupUi::localize(Engine::Text& text, const std::string& key) {
    text.gameObject().AddComponent<LocMiniWidget>().locString = key;
    return text;
}

Engine::Button& StartupUi::button(const std::string& name, Engine::Transform& parent, Engine::Vector2 centre,
                                  Engine::Vector2 size, const std::string& sprite) {
    auto& rect = box(name, parent, centre, size);
    image(rect, sprite, Engine::Color::white());
    auto& button = rect.gameObject().AddComponent<Engine::Button>();
    text(cover("Label", rect.transform()), 44, buttonInk);
    return button;
}

// Only for buttons made by button(): the child "Label" and its Text are dereferenced unchecked.
Engine::Text& StartupUi::labelOf(Engine::Button& button) {
    return *button.transform().Find("Label")->gameObject().GetComponent<Engine::Text>();
}

}  // namespace Scenes
