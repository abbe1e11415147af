#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class LabUpgradeBase;
class UIButtonInfoWidget;

// One laboratory upgrade's row of the research window. Its level may not pass its biome's level.
class UILabResearchWidgetBase : public Engine::Component {
public:
    using Object = Engine::Ref<Engine::GameObject>;
    using Label = Engine::Ref<Engine::Text>;

    Engine::Ref<LabUpgradeBase> controlUpgrade;
    Label nameText, levelText, costText;
    Engine::Ref<Engine::Button> buyButton;
    Label costGemsText;
    Engine::Ref<Engine::Image> progressImage;
    Object frameLocker;
    Label frameLockerText;
    Object imageComplete, frameUpgrade;
    Engine::Ref<UIButtonInfoWidget> infoWidget;  // optional

    // What the row's next level asks for.
    struct Offer {
        bool complete = false;  // at the upgrade's top
        bool locked = false;    // the biome's level holds it back
        int biomeLevel = 0;
        float dnaPrice = 0.0f;
        int gemPrice = 0;
        bool open() const { return !complete && !locked; }
    };

    void OnEnable() override;

    virtual void RefreshWidget();
    virtual void ApplyUpgrade();
    virtual void OnUpgradePressed();
    virtual void OnUpgradeGemsPressed();

    // Reads the upgrade's level from the saved record first.
    Offer offer() const;
};
