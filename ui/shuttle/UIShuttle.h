#pragma once

#include <array>
#include <string>
#include <vector>

#include "features/inventory/Item.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine
class ShuttleStageWidget;
class UICrewWidget;

// The shuttle window: the seven stages under construction, then the crew seats and the launch tank,
// the flight to Mars with its warps, and the landing with its cargo egg. Its phases follow the saved
// shuttle; it handles no mail.
class UIShuttle : public UIBaseWindow {
public:
    using Object = Engine::Ref<Engine::GameObject>;
    using Label = Engine::Ref<Engine::Text>;
    using Picture = Engine::Ref<Engine::Image>;

    // Construction.
    Object constructionPanel;
    Label stageLabelText, stageStatusText, stageInfoText;
    Object progressFrame;
    Picture progressWar, progressSciense, progressCulture;
    std::array<Label, 3> branchProgressCurrent, branchProgressTarget;  // by branch
    Label buttonFinishText;
    Picture buttonFinishProgress;
    Object buttonFinishInstant;
    Label buttonFinishInstantText;
    int _instantBuildCost = 0;
    Object completedFrame, blueprintFrame;
    std::vector<Engine::Ref<ShuttleStageWidget>> stageWidgets;

    // Crew and launch.
    std::vector<Engine::Ref<UICrewWidget>> crewWidgets;
    Picture progressFuel;
    Label progressFuelText, progressFuelValueText;
    Engine::Ref<Engine::Button> launchButton;
    Label launchButtonText;
    Engine::Color colorActive{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color colorInactive{0.55f, 0.55f, 0.55f, 1.0f};
    Object prepairingPanel;
    Engine::Ref<Engine::Animator> shuttleStagesAnimator;
    Object shuttleFade;

    // Flight.
    Object spaceBackground, spacePanel, fx_StarRain;
    Engine::Ref<Engine::RectTransform> shuttleParent;  // the flight track
    Engine::Ref<Engine::RectTransform> shuttleIcon;
    Picture flightProgressBar;
    Object flightProgressPanel;
    Label flightProgressEtaText, flightADBoostInfo;
    Label WarpGemsButtonText;
    int warpGemsCost = 0;   // the whole price of a warp; the scene sets it
    int _warpGemsCost = 0;  // what is left of it for the flight's rest
    int warpAdHours = 0;    // the hours the video warp's label announces; the scene sets it
    Object warpFreeButton;

    // Landing.
    Engine::Ref<Engine::RectTransform> capsuleIcon;
    Engine::Vector2 capsulePosition{};
    Object flightCompletePanel, takeCargoPanel;
    Picture eggImage;
    std::vector<std::string> eggSprites;  // by biome

    Object closeButton;
    bool shuttleTweening = false;  // a warp's move runs
    Item eggInShuttle;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Redraws the window from the saved programme; nothing while it is closed.
    void RefreshWindow();
    void RefreshWidgets();

    void OnConstructionClick(int id);
    void OnFinishStageClick();
    void OnFinishInstantPressed();
    void OnLaunchPressed();
    void OnWarpFreePressed();
    void OnWarpAdPressed();
    void OnWarpGemsPressed();
    void OnCompleteExpeditionPressed();
    void OnTakeCargoPressed();
    // Developer buttons: confirm a stage's task unchecked, and start the programme over.
    void LevelUp(int id);
    void ResetProgress();

    // Moves the shuttle that many seconds on, after the icon's move; a second warp while one moves is
    // ignored.
    void WarpJump(float warpSeconds);

private:
    void refreshStages();
    void refreshConstruction(int stage);
    void refreshPreparation();
    void refreshFlight();
    void moveIcon(float progress);
    float trackHeight() const;
    // Pays gems or opens the no-gems popup; true when paid.
    bool payGems(int price, const std::string& detail);
    Engine::Routine launch();

    bool started = false;
};
