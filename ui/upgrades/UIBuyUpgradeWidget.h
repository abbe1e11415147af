#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/upgrades/UpgradeRow.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

// One row of the upgrades window: buys the next level of one saved counter, for coins with the
// cost-upgrade discount or, when `isEpic`, for gems without it. What the row is (counter, prices, texts,
// lock, side effect) comes from its entry of the UpgradeRow table; the row classes only name the entry.
class UIBuyUpgradeWidget : public Engine::Component {
public:
    using Data = UpgradeRow::Data;

    // What a purchase of the next level costs now, read from the record.
    struct Quote {
        float price = 0.0f;  // before the discount
        float shown = 0.0f;  // what is charged: coin rows take the discount
        bool complete = false;
        bool locked = false;
    };

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> quantityText;
    Engine::Ref<Engine::Text> infoText;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::GameObject> upgradeCompleteImage;
    Engine::Ref<Engine::Text> upgradePriceText;
    Engine::Ref<Engine::Text> effectText;
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::GameObject> lockerFrame;
    float upgradePrice = 0.0f;
    bool upgradeComplete = false;
    bool isEpic = false;
    int upgradePurchased = 0;             // nothing reads it
    std::vector<float> price;             // empty: the first refresh takes the built-in table
    float priceStart = 0.0f;              // a geometric row's first price; 0 or less: price[0]
    float upgradesNum = 0.0f;             // a geometric row's level count; 0 or less: the table decides
    float upgradePriceMultiplier = 0.0f;  // a geometric row's growth; 0 or less: 1.666

    static constexpr float kDefaultMultiplier = 1.666f;
    static constexpr const char* kGemKind = "BuyUpgrade";

    // Raises the counter by one level and applies its side effect, then tells the game (shuttle
    // progress, quests) and refreshes the row.
    virtual void ApplyUpgrade();
    // Shows the row's level, texts, lock and price from the record.
    virtual void RefreshWidget();
    // The info popup; only the rows whose entry names its texts have one.
    virtual void ShowInfo();

    // The row's buy button: coins for a coin row, gems for an epic row.
    void OnBuy();
    void OnBuyPressed();
    void OnBuyGemsPressed();

    // The price, completeness and lock of the next level, from the record as it is now.
    Quote quote(const Data& inData);
    const UpgradeRow& row() const { return row_; }

protected:
    explicit UIBuyUpgradeWidget(UpgradeRowId inId) : row_(UpgradeRow::of(inId)) {}

private:
    // Fills what the scene left open: the price table and a geometric row's first price.
    void prepare();
    bool geometric() const { return upgradesNum > 0.0f; }
    int levelCount() const;
    void showTexts(const Data& inData, int inLevel);
    // After a purchase every row may read differently (balances, the discount): the window redraws.
    void refreshWindow();

    const UpgradeRow& row_;
};
