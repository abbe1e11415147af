/*
 * Builds UI controls in layers: node and stretched create and place a rectangle, image and label
 * put a graphic on it, and the other builders combine those. Each builder returns the part its
 * caller will go on to change, which for a bar is the inner fill and not the frame. windowFrame
 * and closeButton serve the window templates in the header, which add the window class and connect
 * the close action.
 */
#include "scenes/HudUi.h"

#include "game/audio_text/LocMiniWidget.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Scenes {

Engine::RectTransform& HudUi::node(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                   Engine::Vector2 pos, Engine::Vector2 size, bool active) {
    auto& r = Engine::RectTransform::Create(name, &parent);
    // With both anchors on one point the size delta is the control's plain size, whatever the
    // parent's size.
    r.setAnchors(anchor, anchor);
    r.setSizeDelta(size);
    r.setAnchoredPosition(pos);
    r.gameObject().SetActive(active);
    return r;
}

Engine::ScrollRect& HudUi::scrollList(Engine::Transform& parent, const std::string& name, Engine::Vector2 pos,
                                      Engine::Vector2 size, const std::string& sprite) {
    Engine::Image& view = image(parent, name, centre, pos, size, sprite);
    Engine::ScrollRect& scroll = view.gameObject().AddComponent<Engine::ScrollRect>();
    scroll.horizontal = false;
    // The content is as wide as the view and starts with no height; the fitter below supplies it.
    Engine::RectTransform& content = node(view.transform(), "Content", top, {0, 0}, {size.x, 0});
    // The top edge is the fixed one, so added rows extend the content downwards. With a central
    // pivot, 500 of height would put 250 above the view's top.
    content.setPivot({0.5f, 1.0f});
    content.setAnchoredPosition({0, 0});
    auto& column = content.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column.padding = {0, 0, 10, 10};
    column.spacing = 10;
    column.childAlignment = Engine::TextAnchor::UpperCenter;
    // Takes the height from what the column prefers, so rows added later lengthen the scroll range
    // without further code.
    content.gameObject().AddComponent<Engine::ContentSizeFitter>().verticalFit =
        Engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = refOf(content);
    return scroll;
}

Engine::RectTransform& HudUi::stretched(Engine::Transform& parent, const std::string& name, bool active) {
    auto& r = Engine::RectTransform::Create(name, &parent);
    // With the anchors on opposite corners the size delta is the difference from the parent's
    // size, so zero fits it exactly and follows its changes.
    r.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    r.setSizeDelta({0.0f, 0.0f});
    r.gameObject().SetActive(active);
    return r;
}

Engine::Image& HudUi::image(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                            Engine::Vector2 pos, Engine::Vector2 size, const std::string& sprite,
                            bool active) {
    auto& img = node(parent, name, anchor, pos, size, active).gameObject().AddComponent<Engine::Image>();
    // The raycast setting stays at its default; builders of purely decorative images turn it off
    // themselves.
    img.setSprite(sprite);
    return img;
}

Engine::Image& HudUi::bar(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                          Engine::Vector2 pos, Engine::Vector2 size, bool active) {
    Engine::Image& frame = image(parent, name, anchor, pos, size, "ui_panel", active);
    // Neither the frame nor the fill takes clicks, so a bar laid over a button does not block it.
    frame.setRaycastTarget(false);
    // Ten less each way and centred leaves a border of 5: a 300 x 40 frame holds a 290 x 30 fill.
    // Hiding the frame, its parent, hides the fill too.
    Engine::Image& fill =
        image(frame.transform(), "Fill", centre, {0.0f, 0.0f}, {size.x - 10.0f, size.y - 10.0f}, "ui_fill");
    fill.setType(Engine::Image::Type::Filled);
    fill.setRaycastTarget(false);
    return fill;
}

Engine::Text& HudUi::label(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                           Engine::Vector2 pos, Engine::Vector2 size, int fontSize,
                           const std::string& initial, bool active) {
    auto& text = node(parent, name, anchor, pos, size, active).gameObject().AddComponent<Engine::Text>();
    text.setText(initial);
    text.setFontSize(fontSize);
    text.setAlignment(Engine::TextAnchor::MiddleCenter);
    // Keeps text from catching clicks meant for the control beneath, such as a button under its
    // caption.
    text.setRaycastTarget(false);
    return text;
}

Engine::Text& HudUi::caption(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                             Engine::Vector2 pos, Engine::Vector2 size, const std::string& key, int fontSize,
                             bool active) {
    // Starts empty because the widget added next provides the words from the key.
    Engine::Text& text = label(parent, name, anchor, pos, size, fontSize, "", active);
    text.gameObject().AddComponent<LocMiniWidget>().locString = key;
    return text;
}

Engine::Button& HudUi::button(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                              Engine::Vector2 pos, const std::string& key, bool active,
                              Engine::Vector2 size) {
    Engine::Image& img = image(parent, name, anchor, pos, size, "ui_button", active);
    // The caption has the button's own size and sits on its centre, so it stays within the button
    // when a caller passes another size. It is always active itself and shows or hides with the
    // button.
    if (!key.empty()) caption(img.transform(), "Caption", centre, {0.0f, 0.0f}, size, key, 28);
    return img.gameObject().AddComponent<Engine::Button>();
}

Engine::GameObject& HudUi::badge(Engine::Transform& parent) {
    // Starts hidden, moved 10 left and 10 down from the parent's top right corner. The caller
    // keeps the returned object to switch it on.
    Engine::Image& mark = image(parent, "New", topRight, {-10.0f, -10.0f}, {40.0f, 40.0f}, "ui_badge", false);
    mark.setRaycastTarget(false);
    return mark.gameObject();
}

Engine::GameObject& HudUi::windowFrame(Engine::Transform& windows, const std::string& name,
                                       const std::string& titleKey) {
    // Created inactive, so the title here and the window class added by the template join an
    // object that is not yet showing.
    auto& root = stretched(windows, name, false);
    root.gameObject().AddComponent<Engine::Image>().setSprite("ui_window");
    // 600 above the centre is 1560 from the bottom of the 1920 reference height; the close button
    // mirrors it at 360.
    caption(root.transform(), "Title", centre, {0.0f, 600.0f}, {900.0f, 120.0f}, titleKey, 56);
    return root.gameObject();
}

Engine::Button& HudUi::closeButton(Engine::GameObject& window) {
    return button(window.transform(), "ButtonClose", centre, {0.0f, -600.0f}, "ui_btn_close");
}

}  // namespace Scenes
