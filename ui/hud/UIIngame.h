#pragma once

#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine
namespace Vellicor::Models {
class PersistentData;
}

class ComboLine;
class GameController;
class UIBoosts;
class UIBranchSwitcher;
class UICollections;
class UIDnaBankPanelWidget;
class UIMergerSpeedup;
class UIMessageNoRoom;
class UIMessageTutorialBranch;
class UIMessageTutorialShuttle;
class UINewEvo;
class UIPig;
class UIShuttle;
class UIUpgrade;
class UIWorldSelector;

// The HUD of the game scene: the counters, the buttons and their badges, the effect objects and the
// windows that the rest of the game opens through it.
class UIIngame : public Vellicor::Bean::BeanComponent {
public:
    template <class T>
    using Ref = Engine::Ref<T>;
    using Object = Engine::Ref<Engine::GameObject>;

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;

    Ref<Engine::Text> alienDNAValueText;
    Ref<Engine::Text> coinsValueText, coinsPSValueText;
    Ref<Engine::Text> gemsValueText, gemsValueLabText, gemsValueLabIncubatorsText, gemsColValueText;
    Object upperPanel, upperPanelImageBlack, lowerPanel;
    Ref<Engine::Image> spawnTimerImg;
    Object fullText;
    Object buyEvoTimer;
    Ref<Engine::Image> buyEvoTimerProgress;
    Object icoNewBuyEvo;
    Object upgradeButton, icoNewUpgrades;
    Object boostsButton;
    Object shuttleButton, shuttleButtonGreen;
    Ref<Engine::Text> shuttleFlightTimer;
    Object zooButton;
    Object collectionButton, icoNewCollections;
    Object icoNewBoost, icoNewShuttle;
    Ref<UIDnaBankPanelWidget> dnaBankPanel;
    Object dnaBankGemTarget;
    Object questButton, icoNewQuest;
    Object uiVideoOfferButton, uiDailyRewardButton;
    Object uiCreatureOfferButton;
    Object uiMerger, uiMergerTimer;
    Ref<Engine::Text> uiMergerTimerText;
    Ref<Engine::Image> uiMergerProgressImage;
    Object icoMerger;
    Object uiVaultReminder;
    Ref<Engine::Animator> uiVaultReminderAnimator;
    Object uiBoostX2;
    Ref<UIWorldSelector> uiWorldSelector;
    Ref<UIBranchSwitcher> SwitcherContainer;
    Ref<UINewEvo> uiNewEvo;
    Ref<UIUpgrade> uiUpgrade;
    Ref<UIBoosts> uiBoosts;
    Ref<UIMessageNoRoom> uiMessageNoRoom;
    Ref<UIMessageTutorialBranch> uiMessageTutorialBranch;
    Ref<UIMessageTutorialShuttle> uiMessageTutorialShuttle;
    Ref<UIMergerSpeedup> uiMergerSpeedup;
    Object uiStarterOffer, gemVaultOfferButton;
    Ref<UIPig> uiPig;
    Ref<UICollections> uiCollections;
    Ref<UIShuttle> uiShuttle;
    Ref<ComboLine> uiCombo;
    Object tutorialTextObject;
    Object tutorialFadeBlack;
    Ref<Engine::Text> tutorialFadeBlackEarthNum;
    Object fx_GetGem, fx_GetGoldDNA, fx_timewarp;
    Engine::Prefab fx_GetGemCopy;  // the template of the gem that flies into the vault
    Object fxContainer;
    float cpsCurrent = 0.0f;
    GameController* _gameController = nullptr;

    void Start() override;

    // The coin counter follows the once-per-frame copy of CHANGE_COINS.
    void RefreshCoinsValueNew();
    // Nothing: the board's add-coins operations call it, the counter follows the mail instead.
    void RefreshCoinsValue() {}
    // Sums the income of every creature of the unlocked worlds into the saved coinsPS.
    void RefreshCoinsPSValue();
    void RefreshGemsValue();
    void RefreshAlienDNAValue();
    void RefreshShuttleEvoPointsProgress(int fuelVal);
    void ShowVaultReminder();
    void HideVaultReminder();
    // Shows the time-warp effect for a moment.
    void WarpFXActivate();

private:
    Engine::Routine hideWarpFX();
};
