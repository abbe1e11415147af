#include "ui/popups/UINewEvo.h"

void UINewEvo::SetImage(int inLevel) {
    whatLevel = inLevel;
    Show();
}
