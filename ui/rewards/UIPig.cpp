#include "ui/rewards/UIPig.h"

#include "game/framework/Utils.h"
#include "platform/ui/Text.h"

void UIPig::Init(float moneyEarned, float timePassed) {
    fill(moneyEarned, timePassed);
    Show();
}

void UIPig::RefreshPig(float moneyEarned, float timePassed) {
    fill(moneyEarned, timePassed);
}

void UIPig::fill(float moneyEarned, float timePassed) {
    money = moneyEarned;
    time = timePassed;
    if (Engine::Text* text = moneyText.get())
        text->setText(Vellicor::Utils::Plus(Vellicor::Utils::RoundNumber(moneyEarned)));
}
