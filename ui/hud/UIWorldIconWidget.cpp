/*
 * Hides the whole row before showing one picture, so a negative index or an empty reference leaves
 * no picture active.
 */
#include "ui/hud/UIWorldIconWidget.h"

void UIWorldIconWidget::SetWorldImage(int world) {
    ResetImages();
    if (world >= 0 && static_cast<std::size_t>(world) < worldIcons.size())
        if (Engine::GameObject* icon = worldIcons[static_cast<std::size_t>(world)].get())
            icon->SetActive(true);
}

void UIWorldIconWidget::ResetImages() {
    for (const auto& icon : worldIcons)
        if (Engine::GameObject* object = icon.get()) object->SetActive(false);
}
