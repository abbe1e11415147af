#pragma once

#include <array>

#include "game/board/BranchType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Vellicor::Models {
class PersistentData;
}
class GameController;
class RewardVideoButtonWidget;

// One row of the creature shop: a creature level bought for coins (at a price that grows with every
// coin purchase of that level), for gems, or for a rewarded video.
class UIBuyEvoWidget : public Engine::Component {
public:
    static constexpr int LEVELS = 43;           // index 0 (the egg) is never sold
    static constexpr int LAST_COIN_LEVEL = 40;  // rows 41 and 42 have no coin price

    UIBuyEvoWidget();

    int evoLevel = 0;
    Engine::Ref<Engine::Image> evoImg;
    Engine::Ref<Engine::GameObject> imgBackEpic;
    Engine::Ref<Engine::GameObject> icoNew;
    Engine::Ref<Engine::Text> icoNewText;
    Engine::Ref<Engine::Text> evoNameText, purchasedText, coinsPSText, secondsText;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<RewardVideoButtonWidget> watchAdButton;
    Engine::Ref<Engine::Text> evoPriceVal, evoPriceGemVal, evoPurchasedVal;
    float evoPrice = 0.0f;  // the coin price shown
    std::array<float, LEVELS> evoPriceStartArray{};
    std::array<int, LEVELS> evoPriceGemArray{};
    GameController* _gameController = nullptr;

    void Start() override;

    void RefreshWidget();
    void OnBuyPressed();
    void OnBuyGemsPressed();
    void OnWatchAdPressed();

    // The coin price of the row's level as the record stands: the start price grown by the world's
    // multiplier per coin purchase, floored, then the laboratory's discount (5 % per level, unrounded).
    float coinPrice(const Vellicor::Models::PersistentData& inData) const;
    // Whether the row is on offer at all as the record stands (hidden rows sell nothing).
    bool isOffered(const Vellicor::Models::PersistentData& inData) const;
    // The one level that a video can buy: three below the highest reached, at least 1.
    bool isVideoLevel(const Vellicor::Models::PersistentData& inData) const;

private:
    int world() const;
    float income(const Vellicor::Models::PersistentData& inData, int inSkins, BranchType inBranch) const;
    void refreshLooks(Vellicor::Models::PersistentData& inData);
    // The creature is placed and every counter of a purchase raised; the price was paid before.
    void deliver(Vellicor::Models::PersistentData& inData, bool inForCoins);
};
