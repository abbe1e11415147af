#pragma once

#include "game/save/AGameDataController.h"

namespace GameData::Controllers {

// The iCloud store. The store holds nothing on this platform, so its copy is always a fresh record with
// no play time and its saves succeed without effect. Both operations finish on the calling thread.
class ICloudController final : public AGameDataController {
public:
    explicit ICloudController(StorageCallback inCallback);

    const char* name() const override { return "ICloudController"; }

    class Load final : public Operations::LoadOperation {
    public:
        using LoadOperation::LoadOperation;

    protected:
        void operation() override;
    };

    class Save final : public Operations::SaveOperation {
    public:
        using SaveOperation::SaveOperation;

    protected:
        void operation() override;
    };
};

}  // namespace GameData::Controllers
