#pragma once

#include <string>

#include "game/save/AGameDataController.h"

namespace GameData::Controllers {

// The iCloud store.
class ICloudController final : public AGameDataController {
public:
    explicit ICloudController(StorageCallback inCallback);

    const char* name() const override { return "ICloudController"; }

    // Not connected yet: answers at once that it has nothing.
    class Load final : public Operations::LoadOperation {
    public:
        using LoadOperation::LoadOperation;

    protected:
        void operation() override { stop(false); }
    };

    // Not connected yet: answers at once that nothing was stored.
    class Save final : public Operations::SaveOperation {
    public:
        using SaveOperation::SaveOperation;

    protected:
        void operation() override { stop(false); }
    };
};

}  // namespace GameData::Controllers
