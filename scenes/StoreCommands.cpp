/*
 * Lets a script buy products and answer for the local store. Purchases go through the game's
 * in-app manager, which is injected as a bean, while approve, decline, mode and pending talk to
 * the local store directly. Commands that change a purchase then run a few frames, so the game has
 * seen the answer before the script's next line.
 */
#include "scenes/StoreCommands.h"

#include <ostream>
#include <string>

#include "features/store/IInAppManager.h"
#include "game/framework/BeanRef.h"
#include "game/framework/GrandManager.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/sdk/LocalStore.h"
#include "platform/sdk/SdkHost.h"

namespace Scenes {

namespace {

constexpr const char* USAGE =
    "usage: store buy ID | store approve | store decline | store mode ask|approve|decline "
    "| store pending";
// Frames for an answer to reach the game: the store's later frame, then the grant.
constexpr int ANSWER_FRAMES = 2;

Engine::LocalStore& localStore() {
    Engine::LocalStore* store = Engine::SdkHost::ensure().localStore();
    if (!store) throw Engine::ScriptError("the store is not the local store; it takes no script answers");
    return *store;
}

// The store returns false when no purchase is waiting; that is an error for the script, and no
// frames are run.
void answer(Engine::ScriptDriver& driver, bool approve) {
    Engine::LocalStore& store = localStore();
    if (!(approve ? store.approve() : store.decline()))
        throw Engine::ScriptError("no purchase waits at the confirm step");
    driver.runFrames(ANSWER_FRAMES);
}

// Prints purchases still waiting for an answer first, then the paid ones that the store lists as
// pending, with their transaction ids.
void printPending(std::ostream& out) {
    Engine::LocalStore& store = localStore();
    for (const std::string& productId : store.waiting())
        out << "waiting " << productId << "\n";
    for (const Engine::StorePurchase& purchase : store.pending())
        out << "paid " << purchase.transactionId << " " << purchase.productId << "\n";
}

}  // namespace

// Names inAppManager as the field to inject; the table is built once, on first use.
const Vellicor::Bean::BeanTable& StoreCommands::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<StoreCommands>().inject(&StoreCommands::inAppManager);
    return table;
}

std::shared_ptr<StoreCommands> StoreCommands::addTo(Engine::ScriptDriver& driver) {
    auto commands = std::make_shared<StoreCommands>();
    Vellicor::Managers::GrandManager::attachBean(Vellicor::Bean::BeanRef::of(commands));
    // The driver's handler holds a weak pointer, so registering the command does not keep the
    // object alive. Once the object is gone, each "store" command fails with the usage text.
    std::weak_ptr<StoreCommands> weak = commands;
    driver.addCommand(
        "store", [weak](Engine::ScriptDriver& d, const Engine::ScriptDriver::Args& a, std::ostream& out) {
            const auto self = weak.lock();
            if (!self || a.empty()) throw Engine::ScriptError(USAGE);
            const std::string& what = a[0];
            if (what == "buy" && a.size() == 2) return self->buy(d, a[1]);
            if ((what == "approve" || what == "decline") && a.size() == 1)
                return answer(d, what == "approve");
            if (what == "pending" && a.size() == 1) return printPending(out);
            if (what == "mode" && a.size() == 2) {
                const auto mode = Engine::LocalStore::parseMode(a[1]);
                if (!mode) throw Engine::ScriptError(USAGE);
                return localStore().setMode(*mode);
            }
            throw Engine::ScriptError(USAGE);
        });
    return commands;
}

// Takes the bean out of the manager only; the "store" command stays registered with the driver.
void StoreCommands::detach() {
    Vellicor::Managers::GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(this));
}

void StoreCommands::buy(Engine::ScriptDriver& driver, const std::string& productId) {
    if (!inAppManager) throw Engine::ScriptError("no in-app manager is registered");
    const ProductStruct product = inAppManager->getProduct(productId);
    // An empty product name is the sign of an unknown id, checked before any purchase starts.
    if (product.productName.empty())
        throw Engine::ScriptError("no product \"" + productId + "\" in the catalogue");
    inAppManager->BuyProductID(product);
    driver.runFrames(ANSWER_FRAMES);
}

}  // namespace Scenes
