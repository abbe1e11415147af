#pragma once

#include "ui/collections/UITrophyWidgetBase.h"

// The trophy list's entry as the scene builds it.
class UITrophyWidget : public UITrophyWidgetBase {};
