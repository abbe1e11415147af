/*
 * Sets a panel's anchors to a safe rectangle in one pass from Awake, which reads the screen size
 * and safe area, shapes the rectangle through fitted and hands it to ApplySafeArea. Anchors are
 * fractions of the screen, so the pixel rectangle is divided by the screen size read alongside it.
 */
#include "ui/hud/UISafeArea.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kCutOut = 90.0f;

}  // namespace

void UISafeArea::Awake() {
    if (!panel)
        if (auto* own = gameObject().GetComponent<Engine::RectTransform>())
            panel = own->ref<Engine::RectTransform>();
    const Engine::Input& input = Engine::Runtime::current().input();
    const auto width = static_cast<float>(input.screenWidth());
    const auto height = static_cast<float>(input.screenHeight());
    ApplySafeArea(fitted(input.safeArea(), height), width, height);
}

Engine::Rect UISafeArea::fitted(Engine::Rect inSafeArea, float inScreenHeight) {
    // However small the shortfall, the reported y and height are replaced: on a 2000-pixel screen
    // a safe height of 1900 becomes y 0 and height 1910.
    if (inSafeArea.height < inScreenHeight)
        return {inSafeArea.x, 0.0f, inSafeArea.width, inScreenHeight - kCutOut};
    return inSafeArea;
}

void UISafeArea::ApplySafeArea(Engine::Rect inArea, float inScreenWidth, float inScreenHeight) {
    // Stored before the checks, so it holds the requested area even when no anchor gets set.
    _lastSafeArea = inArea;
    Engine::RectTransform* rect = panel.get();
    if (!rect || inScreenWidth <= 0.0f || inScreenHeight <= 0.0f) return;
    rect->setAnchorMin({inArea.x / inScreenWidth, inArea.y / inScreenHeight});
    rect->setAnchorMax(
        {(inArea.x + inArea.width) / inScreenWidth, (inArea.y + inArea.height) / inScreenHeight});
    Engine::Log::info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                      gameObject().name(), inArea.x, inArea.y, inArea.width, inArea.height, inScreenWidth,
                      inScreenHeight);
}
