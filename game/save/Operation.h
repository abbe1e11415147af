#pragma once

#include <atomic>
#include <functional>

#include "game/save/TypeOperation.h"

namespace GameData::Controllers::Operations {

// One load or save of a storage. Its callback hears once when it starts and once when it ends. The
// flags are read by the main thread while a remote storage's own thread may finish the operation.
class Operation {
public:
    using Callback = std::function<void(Operation&)>;

    Operation(TypeOperation inType, Callback inCallback);
    virtual ~Operation() = default;
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    // Drops the request while the operation is in progress.
    void tryStart();
    void stop(bool inSuccessful);

    std::atomic<bool> IsSuccessful{false};
    std::atomic<bool> IsProcessing{false};
    const TypeOperation Type;

protected:
    // Marks the operation in progress; false when it already was.
    bool claim();
    // The start notice, then the work.
    void run();
    virtual void operation() = 0;

private:
    Callback _callback;
};

}  // namespace GameData::Controllers::Operations
