/*
 * Redraws the entries below the container whenever the window is enabled, before the base window's
 * own enabling runs.
 */
#include "ui/collections/UIEvoPedia.h"

#include "ui/collections/UIEvopediaWidget.h"

void UIEvoPedia::OnEnable() {
    RefreshWidgets();
    UIBaseWindow::OnEnable();
}

void UIEvoPedia::RefreshWidgets() {
    if (Engine::GameObject* container = evoContainer.get())
        for (UIEvopediaWidget* entry : container->GetComponentsInChildren<UIEvopediaWidget>(true))
            entry->Refresh();
}
