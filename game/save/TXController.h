#pragma once

#include <string>

#include "game/save/AGameDataController.h"

namespace GameData::Controllers {

// The maker's backend. It takes a save only after its own load succeeded, and only with at least the play
// time of the copy it holds.
class TXController final : public AGameDataController {
public:
    explicit TXController(StorageCallback inCallback);

    const char* name() const override { return "TXController"; }

    void trySave(std::string json, float inDataTimePlayed) override;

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
