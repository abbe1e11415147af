/*
 * Shows the local store's oldest waiting purchase on a modal sheet and sends the player's answer
 * back to the store. build() lays out the canvas once; from then on Update compares the front of
 * the store's waiting list with shown_ and opens, refills or hides the sheet. The buttons only
 * answer the store and never touch the sheet, so its visibility has a single source, the waiting
 * list.
 */
#include "scenes/StoreConfirmDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/sdk/LocalStore.h"
#include "platform/sdk/SdkHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"

namespace Scenes {

namespace {

using H = HudUi;

// Above the HUD (0) and its common canvas (10): the store's sheet covers the game.
constexpr int kSortingOrder = 100;

Engine::LocalStore* localStore() {
    return Engine::SdkHost::ensure().localStore();
}

}  // namespace

StoreConfirmDialog& StoreConfirmDialog::build() {
    Engine::GameObject& root = Engine::Runtime::current().createObject("StoreConfirm");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.setScreenMatch(Engine::Canvas::ScreenMatch::Expand);
    canvas.setSortingOrder(kSortingOrder);
    StoreConfirmDialog& self = root.AddComponent<StoreConfirmDialog>();

    // The shade covers the screen, so nothing behind the sheet takes a click while it waits.
    auto& shade = H::stretched(root.transform(), "Dialog", false);
    shade.gameObject().AddComponent<Engine::Image>().setSprite("ui_shade");
    Engine::Image& sheet = H::image(shade.transform(), "Sheet", H::centre, {0, 0}, {860, 620}, "ui_panel");
    auto& t = sheet.transform();
    H::caption(t, "Title", H::top, {0, -70}, {800, 90}, "store_confirm_title", 48);
    self.productText = H::refOf(H::label(t, "Product", H::centre, {0, 80}, {800, 80}, 44));
    self.priceText = H::refOf(H::label(t, "Price", H::centre, {0, -10}, {800, 80}, 52));
    H::onClick(H::button(t, "ButtonBuy", H::bottom, {-200, 110}, "ui_btn_buy", true, {320, 140}), self,
               &StoreConfirmDialog::OnBuyPressed);
    H::onClick(H::button(t, "ButtonCancel", H::bottom, {200, 110}, "ui_btn_cancel", true, {320, 140}), self,
               &StoreConfirmDialog::OnCancelPressed);
    // The handle is to the shade, not the root: hiding it leaves the root and this component
    // active, so Update can go on polling.
    self.dialog = shade.gameObject().ref();
    return self;
}

void StoreConfirmDialog::Update() {
    const Engine::LocalStore* store = localStore();
    // With no store the waiting id reads as empty, which hides an open sheet just as an empty list
    // does.
    const std::string waiting = store && !store->waiting().empty() ? store->waiting().front() : std::string();
    // Work is done only on a change. With A and B waiting, A is shown; once A is answered the
    // front is B, which differs from shown_, and the sheet is refilled without closing.
    if (waiting == shown_) return;
    if (waiting.empty()) {
        shown_.clear();
        if (Engine::GameObject* d = dialog.get()) d->SetActive(false);
        return;
    }
    show(waiting);
}

// Needs a store: Update calls it only with an id just read from one. A product the store doesn't
// know shows its raw id and an empty price.
void StoreConfirmDialog::show(const std::string& productId) {
    shown_ = productId;
    const Engine::StoreProduct* product = localStore()->product(productId);
    if (Engine::Text* text = productText.get()) text->setText(product ? product->localizedTitle : productId);
    if (Engine::Text* text = priceText.get())
        text->setText(product ? product->localizedPriceString + " " + product->isoCurrencyCode : "");
    if (Engine::GameObject* d = dialog.get()) d->SetActive(true);
}

void StoreConfirmDialog::OnBuyPressed() {
    if (Engine::LocalStore* store = localStore()) store->approve();
}

void StoreConfirmDialog::OnCancelPressed() {
    if (Engine::LocalStore* store = localStore()) store->decline();
}

}  // namespace Scenes
