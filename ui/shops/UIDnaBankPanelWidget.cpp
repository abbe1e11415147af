#include "ui/shops/UIDnaBankPanelWidget.h"

#include <string>

#include "platform/ui/Text.h"

void UIDnaBankPanelWidget::RefreshGems(int value) {
    if (Engine::Text* text = valueText.get()) text->setText(std::to_string(value));
}
