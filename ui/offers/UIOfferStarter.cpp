/*
 * Puts the player's highest creature into the window's pictures each time it is enabled, without
 * its skin. Without a save the pictures keep what they had, and an unset picture slot is skipped.
 */
#include "ui/offers/UIOfferStarter.h"

#include "features/store/IInAppManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Image.h"
#include "services/analytics/AnalyticsManager.h"

const Vellicor::Bean::BeanTable& UIOfferStarter::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIOfferStarter>()
                                                       .inject(&UIOfferStarter::inAppManager)
                                                       .base<UIBaseWindow>();
    return table;
}

void UIOfferStarter::OnEnable() {
    UIBaseWindow::OnEnable();
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // The science creature whatever the branch, as the pack's picture.
    for (const auto& image : evoImages)
        if (Engine::Image* i = image.get())
            i->setSprite(Vellicor::Utils::GetCreatureImage(data->evoMaxLevel, false, BranchType::science));
}

void UIOfferStarter::OnBuyButtonPressed() {
    // Logged on every press of the button. As no purchase starts here, the event counts interest
    // in the pack and not sales.
    AnalyticsManager::LogEvent("purchase_pressed", "bundle_id", "offer_starter");
    Hide();
}
