/*
 * Builds the trophy rows and computes an era's coin reward from current income. `Start` clones the
 * row prefab under the container once per era, then fills in the picture and name.
 */
#include "ui/popups/UIMessageTrophy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "ui/collections/UITrophyWidget.h"
#include "ui/popups/UINewEra.h"

void UIMessageTrophy::Start() {
    Engine::GameObject* container = shopContainer.get();
    // Both bindings are needed; when both are missing, the log names only the container.
    if (!container || !trophyWidget) {
        Engine::Log::error("UIMessageTrophy: {} is missing; bind it in the scene",
                           container ? "the row template" : "the row container");
        return;
    }
    Engine::Transform& parent = container->transform();
    for (int era = 0; era < ERAS; ++era) {
        Engine::GameObject& row = Engine::Object::Instantiate(trophyWidget, parent.position(), &parent);
        row.setName("Era_" + std::to_string(era));
        UITrophyWidget* widget = row.GetComponent<UITrophyWidget>();
        // A row without the widget stays in the list unfilled, and the loop goes on.
        if (!widget) continue;
        widget->eraLevel = era;
        GOU::setActive(widget->getButton, false);
        // Eras beyond the picture list reuse its last entry: with 5 pictures, eras 5 and 6 both
        // take index 4.
        if (Engine::Image* image = widget->eraImage.get(); image && !eraIcons.empty())
            image->setSprite(eraIcons[std::min(static_cast<std::size_t>(era), eraIcons.size() - 1)]);
        GOU::setText(widget->eraNameText, Vellicor::Localizator::GetLoc(UINewEra::EraKey("eraname_", era)));
    }
    lastRefreshTime = Engine::Time::time() - 10.0f;
}

float UIMessageTrophy::GetCoinsRewardValue(int era) const {
    const auto data = PersistentDataManager::Instance();
    const float coinsPS = data ? data->coinsPS : 0.0f;
    // At 10 coins per second, era 2 gives 10 x 60 x 16 = 9600; without a save record the result is
    // 0.
    return coinsPS * static_cast<float>(MINUTES_OF_REWARD) * std::pow(4.0f, static_cast<float>(era));
}
