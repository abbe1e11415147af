#include "scenes/SceneMainUpgrades.h"

#include <string>

#include "game/framework/TypeName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/popups/UIMessageUpgradeInfo.h"
#include "ui/upgrades/UIUpgrade.h"
#include "ui/upgrades/UpgradeRows.h"

namespace Scenes::SceneMainUpgrades {
namespace {

using Engine::Vector2;
using H = HudUi;

// Rows sit in two columns of cells; both tabs fit without scrolling.
constexpr Vector2 kCell{520.0f, 150.0f};
constexpr float kColumnX = 265.0f;
constexpr float kFirstRowY = 390.0f;
constexpr float kRowStep = 157.0f;

// The row template: name, level, description, effect, progress, price on the buy button, the complete
// mark, an info button for rows that explain themselves, and the lock cover over everything.
void fillRow(UIBuyUpgradeWidget& row, bool inEpic) {
    auto& t = row.transform();
    row.isEpic = inEpic;
    row.nameText = H::refOf(H::label(t, "Name", H::centre, {-90, 54}, {320, 36}, 26));
    row.quantityText = H::refOf(H::label(t, "Quantity", H::centre, {120, 50}, {80, 40}, 26));
    row.infoText = H::refOf(H::label(t, "Description", H::centre, {-95, 10}, {300, 52}, 14));
    row.effectText = H::refOf(H::label(t, "Effect", H::centre, {-90, -40}, {320, 28}, 20));
    row.progressImage = H::refOf(H::bar(t, "Progress", H::centre, {-90, -64}, {320, 10}));

    Engine::Button& buy = H::button(t, "ButtonBuy", H::centre, {175, -10}, "", true, {150, 110});
    H::onClick(buy, row, &UIBuyUpgradeWidget::OnBuy);
    row.buyButton = H::refOf(buy);
    row.upgradePriceText = H::refOf(H::label(buy.transform(), "Price", H::centre, {0, -20}, {140, 44}, 26));
    H::image(buy.transform(), "Currency", H::centre, {0, 25}, {40, 40}, inEpic ? "fx_gem" : "fx_coin")
        .setRaycastTarget(false);
    row.upgradeCompleteImage =
        H::objectOf(H::caption(t, "Complete", H::centre, {175, -10}, {150, 110}, "up_max", 26, false));

    if (!row.row().infoCaptionKey.empty())
        H::onClick(H::button(t, "ButtonInfo", H::centre, {225, 50}, "up_btn_info", true, {60, 44}), row,
                   &UIBuyUpgradeWidget::ShowInfo);

    if (row.row().locked) {
        // The cover takes the pointer: a locked row's buttons cannot be reached under it.
        auto& cover = H::stretched(t, "Locker", false);
        cover.gameObject().AddComponent<Engine::Image>().setSprite("ui_shade");
        // Over the buy button, so the row's name and description stay readable under the shade.
        H::caption(cover.transform(), "Caption", H::centre, {175, -10}, {150, 110}, "up_locked", 28);
        row.lockerFrame = cover.gameObject().ref();
    }
}

template <class Row>
void addRow(Engine::Transform& inContainer, int inIndex, bool inEpic) {
    const Vector2 pos{inIndex % 2 == 0 ? -kColumnX : kColumnX,
                      kFirstRowY - kRowStep * static_cast<float>(inIndex / 2)};
    Engine::Image& cell =
        H::image(inContainer, Vellicor::typeName(typeid(Row)), H::centre, pos, kCell, "ui_panel");
    fillRow(cell.gameObject().AddComponent<Row>(), inEpic);
}

// The balance of the rows left to the scene: which tab holds a row and so whether it is paid in gems.
// Rows whose built-in prices run into the millions are bought with coins on the common tab; rows priced
// in tens to a few thousands are gem rows on the epic tab. Every row keeps its built-in price table: none
// is made geometric (priceStart, upgradesNum and upgradePriceMultiplier stay unset), because the tables are
// the tuned curves.
void commonRows(Engine::Transform& inContainer) {
    int i = 0;
    addRow<UpgradeEggSpawn>(inContainer, i++, false);
    addRow<UpgradeTap>(inContainer, i++, false);
    addRow<UpgradePig>(inContainer, i++, false);
    addRow<UpgradeEggQuality>(inContainer, i++, false);
    addRow<UpgradeMerger>(inContainer, i++, false);
    addRow<UpgradeWorld1>(inContainer, i++, false);
    addRow<UpgradeWorld2>(inContainer, i++, false);
    addRow<UpgradeWorld3>(inContainer, i++, false);
    addRow<UpgradeWorld4>(inContainer, i++, false);
    addRow<UpgradeWorld5>(inContainer, i++, false);
    addRow<UpgradeWorld6>(inContainer, i++, false);
    addRow<UpgradeWorld7>(inContainer, i++, false);
}

void epicRows(Engine::Transform& inContainer) {
    int i = 0;
    addRow<UpgradeWorldCapacity>(inContainer, i++, true);
    addRow<UpgradeEggQualityEpic>(inContainer, i++, true);
    addRow<UpgradeCost>(inContainer, i++, true);
    addRow<UpgradeX10Tap>(inContainer, i++, true);
    addRow<UpgradeComboLine>(inContainer, i++, true);
    addRow<UpgradeComboMult>(inContainer, i++, true);
    addRow<UpgradePigValue>(inContainer, i++, true);
    addRow<UpgradeDNABonus>(inContainer, i++, true);
    addRow<UpgradeDNADrop>(inContainer, i++, true);
}

// A tab button with the face it shows while its tab is closed (returned).
Engine::GameObject& tab(Engine::Transform& inWindow, UIUpgrade& inUi, const std::string& inName, float inX,
                        const std::string& inKey, void (UIUpgrade::*inSelect)()) {
    Engine::Button& button = H::button(inWindow, inName, H::centre, {inX, 480}, inKey, true, {420, 100});
    H::onClick(button, inUi, inSelect);
    Engine::Image& closed = H::image(button.transform(), "Closed", H::centre, {0, 0}, {420, 100}, "ui_shade");
    closed.setRaycastTarget(false);
    return closed.gameObject();
}

}  // namespace

UIUpgrade& build(Engine::Transform& inWindows) {
    UIUpgrade& ui = H::window<UIUpgrade>(inWindows, "ui_title_upgrades", &UIUpgrade::OnHide);
    auto& t = ui.transform();
    ui.commonButonIn =
        tab(t, ui, "Tab_Common", -220, "ui_tab_common", &UIUpgrade::OnCommonSelectorClick).ref();
    ui.epicButtonIn = tab(t, ui, "Tab_Epic", 220, "ui_tab_epic", &UIUpgrade::OnEpicSelectorClick).ref();
    auto& common = H::node(t, "Common", H::centre, {0, -40}, {1060, 940});
    auto& epic = H::node(t, "Epic", H::centre, {0, -40}, {1060, 940}, false);
    commonRows(common.transform());
    epicRows(epic.transform());
    ui.upgradeContainer = common.gameObject().ref();
    ui.upgradeContainerEpic = epic.gameObject().ref();
    return ui;
}

UIMessageUpgradeInfo& infoPopup(Engine::Transform& inWindows) {
    auto& popup = H::window<UIMessageUpgradeInfo>(inWindows, "ui_title_upgrades");
    auto& t = popup.transform();
    popup.captionText = H::refOf(H::label(t, "Caption", H::centre, {0, 320}, {900, 100}, 48));
    popup.infoText = H::refOf(H::label(t, "Info", H::centre, {0, 40}, {900, 420}, 36));
    return popup;
}

void require(SceneBindings& out, const UIUpgrade* window, const UIMessageUpgradeInfo* info) {
    out.require(
        {{"UIIngame.uiUpgrade", window != nullptr}, {"UIIngame.uiMessageUpgradeInfo", info != nullptr}});
    if (window) {
        out.require({{"UIUpgrade.upgradeContainer", window->upgradeContainer},
                     {"UIUpgrade.upgradeContainerEpic", window->upgradeContainerEpic},
                     {"UIUpgrade.commonButonIn", window->commonButonIn},
                     {"UIUpgrade.epicButtonIn", window->epicButtonIn}});
    }
    if (info)
        out.require({{"UIMessageUpgradeInfo.captionText", info->captionText},
                     {"UIMessageUpgradeInfo.infoText", info->infoText}});
}

}  // namespace Scenes::SceneMainUpgrades
