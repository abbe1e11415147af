/*
 * Writes the DNA amount, formatted by RoundNumber, if the text is set.
 */
#include "ui/planet/UIIngamePlanet.h"

#include "game/framework/Utils.h"
#include "platform/ui/Text.h"

void UIIngamePlanet::RefreshDnaValue(float val) {
    if (Engine::Text* t = dnaValueText.get()) t->setText(Vellicor::Utils::RoundNumber(val));
}
