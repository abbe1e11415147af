#pragma once

#include <memory>

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Engine {
class ScriptDriver;
}

class IInAppManager;

namespace Scenes {

// The script commands of the store: "store buy ID" starts a purchase as a shop button does,
// "store approve" / "store decline" answer the oldest waiting confirm step, "store mode ask|approve|decline"
// sets how new purchases are answered, "store pending" prints the purchases not yet confirmed. A bean,
// so it reaches the in-app manager the shops use.
class StoreCommands {
public:
    StoreCommands() = default;
    StoreCommands(const StoreCommands&) = delete;
    StoreCommands& operator=(const StoreCommands&) = delete;

    static const Vellicor::Bean::BeanTable& beanTable();

    // Registers the commands with the driver and the bean with the container; the commands fail once
    // the returned object is detached and gone.
    static std::shared_ptr<StoreCommands> addTo(Engine::ScriptDriver& driver);
    // Leaves the container (which owns registered beans).
    void detach();

private:
    void buy(Engine::ScriptDriver& driver, const std::string& productId);

    Vellicor::Bean::Inject<IInAppManager> inAppManager;
};

}  // namespace Scenes
