/*
 * Init stores the biome and opens the popup; the button later closes it and uses that biome to
 * choose the research tab.
 */
#include "ui/popups/UIMessageAlienNoMerge.h"

#include "game/board/GameController.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/UIResearchAlien.h"

void UIMessageAlienNoMerge::Init(const std::string& alien1, const std::string& alien2, BiomeEnum biome) {
    if (Engine::Image* image = alienImage.get()) image->setSprite(alien1);
    if (Engine::Image* image = alienImage2.get()) image->setSprite(alien2);
    _biome = biome;
    Show();
}

void UIMessageAlienNoMerge::OnGotoPressed() {
    Hide();
    UIIngame* hud = GameController::hud();
    if (!hud) return;
    hud->ShowAlienResearch();
    // The enum's number is passed as the tab's number, so reordering BiomeEnum would open
    // different tabs.
    if (UIResearchAlien* research = hud->uiAlienResearch.get())
        research->OnSwitchButton(static_cast<int>(_biome));
}
