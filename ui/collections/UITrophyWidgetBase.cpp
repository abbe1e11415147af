/*
 * Forwards a claim click to the owning panel, if set.
 */
#include "ui/collections/UITrophyWidgetBase.h"

#include "ui/collections/UIPanelTrophy.h"

void UITrophyWidgetBase::OnGetClick() {
    if (UIPanelTrophy* panel = _uiTrophy.get()) panel->OnGetRewardClick(trophyType);
}
