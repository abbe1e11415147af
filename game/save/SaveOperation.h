#pragma once

#include <string>

#include "game/save/Operation.h"

namespace GameData::Controllers::Operations {

// A storage's save of one text.
class SaveOperation : public Operation {
public:
    explicit SaveOperation(Callback inCallback) : Operation(TypeOperation::SAVE, std::move(inCallback)) {}

    // Dropped while the previous save of this storage is still running.
    void start(std::string inJson) {
        if (!claim()) return;
        _json = std::move(inJson);
        run();
    }

protected:
    std::string _json;
};

}  // namespace GameData::Controllers::Operations
