/*
 * Sets the tank locks before Show; a missing container skips that step but still opens the window.
 */
#include "ui/laboratory/UIIncubator.h"

#include "ui/laboratory/BiotankWidget.h"

void UIIncubator::Init() {
    if (Engine::GameObject* tanks = tanksContainer.get())
        for (BiotankWidget* tank : tanks->GetComponentsInChildren<BiotankWidget>(true))
            tank->Refresh();
    Show();
}
