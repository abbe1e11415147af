#pragma once

#include <string>
#include <vector>

#include "features/rewards/IRewardManager.h"
#include "features/rewards/RewardModel.h"
#include "features/rewards/RewardType.h"
#include "game/board/BranchType.h"
#include "game/board/IDataService.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class GameController;
class UIIngame;

// The one place where a granted reward of any kind takes effect: it applies the reward to the saved
// record, the board or the HUD, then plays a short effect of icons flying from the reward's origin to
// the HUD control that the reward fills. The stored fields hold a reward only while it is granted.
// Main thread only; the definition is split into RewardsManager.cpp (grants) and RewardsManagerFX.cpp
// (the effect).
class RewardsManager : public Vellicor::Bean::BeanComponent, public IRewardManager {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    RewardType _rewardType = RewardType::none;
    float _rewardValue = 0.0f;
    int _rewardLevel = 0;
    BranchType _rewardBranchType = BranchType::science;  // kept between grants
    Engine::Ref<Engine::GameObject> fromObj;             // where the effect starts
    static RewardsManager* instance;
    Vellicor::Bean::Inject<IDataService> dataService;

    // Stores the reward and grants it.
    bool GetReward(const RewardModel& reward, const std::string& source, const std::string& detail) override;
    // Grants the stored reward. A type it does not know, or a value that is not a finite number, is
    // refused: false, nothing granted, the stored fields left as they are. `source` and `detail` label
    // gem gains for analytics.
    bool GetReward(const std::string& source, const std::string& detail);
    void StartRewardFX(RewardType /*type*/) {}

    void Awake() override;
    void OnDestroy() override;

    struct FXStyle;

private:
    // Each grant works on a copy of the stored reward taken when it began: the calls it makes may send
    // mails whose handlers grant rewards of their own through the same stored fields.
    using Grant = void (RewardsManager::*)(const RewardModel& reward, const std::string& source,
                                           const std::string& detail);
    static Grant grantOf(RewardType inType);
    RewardModel stored() const;
    void applyDefaultOrigin();
    void clearStored();
    // A nested grant through the stored fields, as callers that hold the fields do.
    void grantNested(RewardType inType, float inValue, int inLevel, BranchType inBranch,
                     Engine::Ref<Engine::GameObject> inOrigin);
    // The level inDelta above the highest discovered, or 0 without the data service.
    int lastCreatureLevel(int inDelta);

    // ---- grants, one per type (RewardsManager.cpp) ----
    void grantIncomeX2(const RewardModel& r, const std::string&, const std::string&);
    void grantIncomeX2Value(const RewardModel& r, const std::string&, const std::string&);
    void grantWarpAD(const RewardModel& r, const std::string&, const std::string&);
    void grantCoins(const RewardModel& r, const std::string&, const std::string&);
    void grantPigCoins(const RewardModel& r, const std::string&, const std::string&);
    void grantCreature(const RewardModel& r, const std::string&, const std::string&);
    void grantLastCreature(const RewardModel& r, const std::string&, const std::string&);
    void grantGems(const RewardModel& r, const std::string& source, const std::string& detail);
    void grantGemsPurchased(const RewardModel& r, const std::string& source, const std::string&);
    void grantMerger(const RewardModel& r, const std::string&, const std::string&);
    void grantGemVault(const RewardModel& r, const std::string&, const std::string&);
    void grantGoldDna(const RewardModel& r, const std::string&, const std::string&);
    void grantAlienDNA(const RewardModel& r, const std::string&, const std::string&);
    void grantDailyRestore(const RewardModel& r, const std::string&, const std::string&);
    void grantSkin(const RewardModel& r, const std::string&, const std::string&);
    void grantSkinEra(const RewardModel& r, const std::string&, const std::string&);
    void grantLastSkin(const RewardModel& r, const std::string&, const std::string&);
    void grantLastOneSkin(const RewardModel& r, const std::string&, const std::string&);
    void grantBoosterPack(const RewardModel& r, const std::string&, const std::string&);
    void grantShuttleBoost(const RewardModel& r, const std::string&, const std::string&);
    void grantCoinsPack(const RewardModel& r, const std::string&, const std::string&);
    void boostX2(float inSeconds);
    void creatureAt(int inLevel);
    void addSkin(int inLevel, BranchType inBranch);

    // ---- the fly-to-HUD effect (RewardsManagerFX.cpp) ----
    // The burst of the reward's type from its origin, when it has one; skin cards show the pictures
    // given, one per icon.
    void playEffect(const RewardModel& inReward, const std::vector<std::string>& inSkinPictures = {});
    void flyIcon(const FXStyle& inStyle, Engine::GameObject& inContainer,
                 const Engine::GameObject& inPrototype, const Engine::Ref<Engine::GameObject>& inTarget,
                 Engine::Vector3 inStart, int inIndex, const std::string& inSkinPicture) const;
    // A point 1 to 1.6 board units from the origin in a random direction, in HUD units.
    Engine::Vector3 CalcScatter(Engine::Vector3 inOrigin) const;
    // The icons a value shows: one for each whole step below min(value, limit).
    static int iconsUpTo(float inValue, int inLimit);
    static int iconCount(const FXStyle& inStyle, float inValue, std::size_t inPictures);
    static const FXStyle* styleOf(RewardType inType);
    static Engine::Vector3 hudPositionOf(const Engine::GameObject& inObject);
};
