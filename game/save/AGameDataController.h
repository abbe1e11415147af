#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/save/LoadOperation.h"
#include "game/save/SaveOperation.h"

namespace GameData::Controllers {

// One storage of the saved record, with its load and its save. Both report to `Callback` with this
// storage and the operation's type, once when they start and once when they end.
class AGameDataController {
public:
    using StorageCallback = std::function<void(AGameDataController&, TypeOperation)>;

    virtual ~AGameDataController() = default;
    AGameDataController(const AGameDataController&) = delete;
    AGameDataController& operator=(const AGameDataController&) = delete;

    // Starts the save unless one is running.
    virtual void trySave(std::string json, float inDataTimePlayed);
    // The class name, for log lines.
    virtual const char* name() const = 0;
    // Stops answers from other threads and later frames before the coordinator goes away; after it the
    // storage calls back no more. The coordinator calls it on every storage before destroying any.
    virtual void shutdown() {}

    std::unique_ptr<Operations::LoadOperation> load;
    std::unique_ptr<Operations::SaveOperation> save;
    StorageCallback Callback;

protected:
    explicit AGameDataController(StorageCallback inCallback) : Callback(std::move(inCallback)) {}

    // Every operation's callback.
    void callbackOperation(Operations::Operation& inOperation);
    // The operation callback the nested classes are built with.
    Operations::Operation::Callback operationCallback() {
        return [this](Operations::Operation& inOperation) { callbackOperation(inOperation); };
    }
};

}  // namespace GameData::Controllers
