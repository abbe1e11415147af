/*
 * Converts between screen pixels and canvas units, and gathers the graphics and layout of one
 * canvas. The mapping is worked out on each call from the current screen size and the reference
 * resolution: the scale comes first, then the canvas size, then the margin that centres it, and
 * the conversions build on these. None of it is stored, so a changed screen size takes effect at
 * the next call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

void collectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (Transform* child : object.transform().children()) {
        const GameObject& c = child->gameObject();
        // activeSelf is enough, since the caller checked the root with activeInHierarchy and
        // inactive branches are cut on the way down. A nested canvas cuts its branch even while
        // disabled.
        if (!c.activeSelf() || c.GetComponent<Canvas>()) continue;
        collectGraphics(c, out);
    }
}

}  // namespace

Vector2 Canvas::screenSize() const {
    const Input& input = gameObject().runtime().input();
    return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

float Canvas::scaleFactor() const {
    const Vector2 screen = screenSize();
    // A reference without area would divide by zero, so it counts as one pixel per unit.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.0f;
    // A 1080x2400 screen with a 1080x1920 reference has ratios 1.0 and 1.25, so the scale is 1.0.
    return std::min(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
}

Vector2 Canvas::size() const {
    if (screenMatch_ == ScreenMatch::Letterbox) return referenceResolution_;
    return screenSize() / scaleFactor();
}

Vector2 Canvas::offset() const {
    // Zero in Expand, where the scaled size equals the screen. In Letterbox a 1080x2400 screen
    // with a 1080x1920 reference leaves (0, 240).
    return (screenSize() - size() * scaleFactor()) / 2.0f;
}

Rect Canvas::pixelRect() const {
    const Vector2 o = offset();
    const Vector2 s = size() * scaleFactor();
    return {o.x, o.y, s.x, s.y};
}

Vector2 Canvas::screenToCanvas(Vector2 screen) const {
    return (screen - offset()) / scaleFactor();
}

Vector2 Canvas::canvasToScreen(Vector2 canvas) const {
    return canvas * scaleFactor() + offset();
}

Rect Canvas::screenToCanvas(Rect screen) const {
    const Vector2 min = screenToCanvas(Vector2{screen.x, screen.y});
    const float k = scaleFactor();
    return {min.x, min.y, screen.width / k, screen.height / k};
}

Rect Canvas::canvasToScreen(Rect canvas) const {
    const Vector2 min = canvasToScreen(Vector2{canvas.x, canvas.y});
    const float k = scaleFactor();
    return {min.x, min.y, canvas.width * k, canvas.height * k};
}

Rect Canvas::safeArea() const {
    const Rect area = screenToCanvas(gameObject().runtime().input().safeArea());
    const Vector2 s = size();
    // Clamping the edges rather than the width gives an area outside the canvas zero size, not a
    // negative one. With a bottom bar of 240 pixels at scale 1, a safe area from y 100 to 2300
    // maps to -140 and 2060, so a canvas 1920 high keeps its full height.
    const float minX = std::clamp(area.x, 0.0f, s.x), maxX = std::clamp(area.x + area.width, 0.0f, s.x);
    const float minY = std::clamp(area.y, 0.0f, s.y), maxY = std::clamp(area.y + area.height, 0.0f, s.y);
    return {minX, minY, maxX - minX, maxY - minY};
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::of(gameObject());
}

std::vector<Graphic*> Canvas::graphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    if (gameObject().activeInHierarchy()) collectGraphics(gameObject(), out);
    return out;
}

void Canvas::updateLayout() {
    RectTransform& rt = rectTransform();
    rt.syncHierarchy();
    LayoutRebuilder::rebuild(rt, false);
}

Canvas* Canvas::of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::OnEnable() {
    rectTransform().sync();
    gameObject().runtime().system<EventSystem>().registerCanvas(*this);
}

void Canvas::OnDisable() {
    gameObject().runtime().system<EventSystem>().unregisterCanvas(*this);
}

void Canvas::LateUpdate() {
    updateLayout();
}

}  // namespace Engine
