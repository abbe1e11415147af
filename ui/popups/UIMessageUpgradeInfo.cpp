/*
 * Replaces both texts, then opens the popup, so it never opens half-filled.
 */
#include "ui/popups/UIMessageUpgradeInfo.h"

#include "game/board/GOU.h"

void UIMessageUpgradeInfo::Init(const std::string& caption, const std::string& message) {
    GOU::setText(captionText, caption);
    GOU::setText(infoText, message);
    Show();
}
