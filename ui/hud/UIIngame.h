#pragma once

#include <memory>

#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "game/framework/MailData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/hud/CoinsPSInputs.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine
namespace Vellicor::Models {
class PersistentData;
}
namespace Ad {
class Interstitial;
}

class ComboLine;
class GameController;
class UIBoosts;
class UIBranchSwitcher;
class UIBuyEvo;
class UICollections;
class UIDailyReward;
class UIDnaBankPanelWidget;
class UIEvoPedia;
class UIGemShop;
class UIGemVault;
class UIIncubator;
class UIInterstitialReward;
class UILaboratory;
class UIMergerSpeedup;
class UIMessageAlienNoMerge;
class UIMessageGetReward;
class UIMessageGetRewardShareLink;
class UIMessageNoCoins;
class UIMessageNoGems;
class UIMessageNoInternet;
class UIMessageNoRoom;
class UIMessageNoVideo;
class UIMessageNoVideoReward;
class UIMessageQuest;
class UIMessageRateUs;
class UIMessageRemoteSaveFound;
class UIMessageSpeedUp;
class UIMessageSpeedUpVideo;
class UIMessageTrophy;
class UIMessageTutorialBranch;
class UIMessageTutorialShuttle;
class UIMessageUpgradeInfo;
class UINewAlien;
class UINewEra;
class UINewEvo;
class UIPig;
class UIPrivacyCCPA;
class UIResearchAlien;
class UIResetWorld;
class UISettings;
class UIShuttle;
class UIStorageDNA;
class UIUpgrade;
class UIWorldSelector;
class UIX2Window;
class World3Elements;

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
    Vellicor::Bean::Inject<Ad::Interstitial> _interstitial;
    Ref<Engine::Text> zooIncubatorTimerText, zooEggTimerText;
    Ref<UILaboratory> uiLaboratory;
    Ref<UIResearchAlien> uiAlienResearch;
    Object icoNewLab;
    Ref<Engine::Text> labMultiplierText;
    Ref<UINewAlien> uiNewAlien;
    Ref<UIStorageDNA> uiStorageDNA;
    Object fx_alienDnaPrototype;
    Ref<Engine::Text> alienDNAValueText, alienDNAPSValueText;
    Object alienDNAStorageButton;
    Object alienDNATarget;
    Ref<UIMessageAlienNoMerge> uiAlienNoMerge;
    Object fxContainer_zoo;
    Ref<Engine::Text> coinsValueText, coinsPSValueText;
    Ref<Engine::Text> gemsValueText, gemsValueLabText, gemsValueLabIncubatorsText, gemsColValueText;
    Object upperPanel, upperPanelImageBlack, lowerPanel;
    Ref<Engine::Image> spawnTimerImg;
    Object fullText;
    Object settingsButton;
    Object buyEvoButton;
    Object buyEvoTimer;
    Ref<Engine::Image> buyEvoTimerProgress;
    Object icoNewBuyEvo;
    Object upgradeButton, icoNewUpgrades;
    Object boostsButton;
    Object shuttleButton;
    Ref<Engine::Text> shuttleButtonFuelText;
    Object shuttleButtonGreen, shuttleButtonProgress;
    Ref<Engine::Image> shuttleButtonProgressBar;
    Ref<Engine::Text> shuttleFlightTimer;
    Object zooButton, icoNewZoo;
    Object collectionButton, collectionsTarget, icoNewCollections;
    Object icoNewBoost, icoNewTrophies, icoNewBoosters, icoNewShuttle;
    Ref<UIDnaBankPanelWidget> dnaBankPanel;
    Object dnaBankGemTarget;
    Object questButton;
    Ref<Engine::Image> questButtonProgress;
    Object icoNewQuest;
    Object trophyButton, icoNewTrophy;
    Object uiVideoOfferButton, uiDailyRewardButton;
    Ref<UIDailyReward> uiDailyReward;
    Object uiCreatureOfferButton, uiRewardShareButton, icoNewDaily;
    Object uiMerger, uiMergerTimer;
    Ref<Engine::Text> uiMergerTimerText;
    Ref<Engine::Image> uiMergerProgressImage;
    Object icoMerger;
    Object uiVaultReminder;
    Ref<Engine::Animator> uiVaultReminderAnimator;
    Object uiBoostX2, boostX2Marker;
    Ref<UIWorldSelector> uiWorldSelector;
    Ref<UIBranchSwitcher> SwitcherContainer;
    Ref<UINewEra> uiNewEra;
    Ref<UINewEvo> uiNewEvo;
    Ref<UIBuyEvo> uiBuyEvo;
    Ref<UIUpgrade> uiUpgrade;
    Ref<UIBoosts> uiBoosts;
    Ref<UIMessageQuest> uiMessageQuest;
    Ref<UIMessageTrophy> uiMessageTrophy;
    Ref<UIMessageSpeedUp> uiMessageSpeedUp;
    Ref<UIMessageSpeedUpVideo> uiMessageSpeedUpVideo;
    Ref<UIMessageNoVideo> uiMessageNoVideo;
    Ref<UIMessageNoVideoReward> uiMessageNoVideoReward;
    Ref<UIMessageNoRoom> uiMessageNoRoom;
    Ref<UIMessageNoCoins> uiMessageNoCoins;
    Ref<UIMessageNoGems> uiMessageNoGems;
    Ref<UIMessageUpgradeInfo> uiMessageUpgradeInfo;
    Ref<UIMessageRateUs> uiMessageRateUs;
    Ref<UIMessageNoInternet> uiMessageNoInternet;
    Ref<UIMessageTutorialBranch> uiMessageTutorialBranch;
    Ref<UIMessageTutorialShuttle> uiMessageTutorialShuttle;
    Ref<UIMergerSpeedup> uiMergerSpeedup;
    Ref<UIMessageGetReward> uiMessageGetReward;
    Ref<UIMessageGetRewardShareLink> uiMessageGetRewardShareLink;
    Ref<UIMessageRemoteSaveFound> uiMessageRemoteSaveFound;
    Ref<UIGemShop> uiGemShop;
    Ref<UIGemVault> uiGemVault;
    Object uiStarterOffer, gemVaultOfferButton;
    Ref<UIPig> uiPig;
    Ref<UISettings> uiSettings;
    Ref<UIResetWorld> uiResetWorld;
    Ref<UIEvoPedia> uiEvoPedia;
    Ref<UIIncubator> uiIncubator;
    Ref<UIX2Window> uIX2Window;
    Ref<UICollections> uiCollections;
    Ref<UIShuttle> uiShuttle;
    Ref<UIPrivacyCCPA> uiPrivacyCCPA;
    Ref<ComboLine> uiCombo;
    Object tutorialTextObject;
    Ref<Engine::Text> tutorialText;
    Object tutorialFadeBlack;
    Ref<Engine::Text> tutorialFadeBlackEarthNum;
    Object gemObject, coinObject;
    Object fx_GetGem, fx_GetCoin, fx_GetGoldDNA, fx_GetAlienDNA, fx_GetX2, fx_GetBooster, fx_GetBoosterEpic;
    Object fx_timewarp, fx_ResetWorld, fx_GetSkin;
    Engine::Prefab fx_GetGemCopy;  // the template of the gem that flies into the vault
    Ref<Engine::Text> interstitialInfoText;
    Ref<UIInterstitialReward> uiInterstitialReward;
    Ref<World3Elements> world3Elements;
    Object cheatButtons;
    Object fxContainer;
    float cpsCurrent = 0.0f;
    GameController* _gameController = nullptr;
    CoinsPSInputs coinsPSInputs;  // what the last sum was made of
    CoinsPSInputs coinsPSProbe;   // read each frame to compare; kept to reuse its lists

    void Start() override;

    // The coin counter follows the once-per-frame copy of CHANGE_COINS.
    void RefreshCoinsValueNew();
    // Nothing: the board's add-coins operations call it, the counter follows the mail instead.
    void RefreshCoinsValue() {}
    // Sums the income of every creature of the unlocked worlds into the saved coinsPS.
    void RefreshCoinsPSValue();
    // The same, but only when an input of the sum changed since it was last done: cheap enough for
    // every frame.
    void RefreshCoinsPSValueIfStale();
    void RefreshGemsValue();
    void RefreshAlienDNAValue();
    void RefreshShuttleEvoPointsProgress(int fuelVal);
    void ShowVaultReminder();
    void HideVaultReminder();
    // Shows the time-warp effect for a moment.
    void WarpFXActivate();
    // Shows the reset effect, then fades in the new earth's number.
    void ResetWorldFXActivate();

    // ---- buttons: each opens its window ----
    void ShowEvoShop();
    void ShowUpgradeWindow();
    void ShowBoostsWindow();
    void ShowQuestWindow();
    void ShowTrophyWindow();
    void ShowLinkRewardWindow();
    void ShowGemShop();
    void ShowOfferShop();
    void OnGemVaultOfferPressed();
    void ShowGemVault();
    void ShowX2Window();
    void ShowEvoPedia();
    void ShowIncubator();
    void ShowCollections();
    void ShowLaboratory();
    void ShowAlienResearch();
    void ShowAlienDNAStorage();
    void ShowShuttle();
    void ShowuiPrivacyCCPA();
    void ShowResetWorldWindow();
    // Back to the first world, where eggs appear.
    void OnSpawnButtonPressed();

    // ---- mail handlers ----
    void tick();
    void showBeforeInterstitial();
    void showedInterstitial();
    void firstOpen();
    // A remote copy of the game was found that has been played longer than this one.
    void hasFreshSave(Vellicor::Observer::MailData inData, Vellicor::Observer::MailData inController);
    void newShuttle();
    void shuttleCompleted();

private:
    Engine::Routine hideWarpFX();
    Engine::Routine hideResetFX();
};
