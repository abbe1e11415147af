#pragma once

#include <string>

#include "game/save/AGameDataController.h"

namespace GameData::Controllers {

// The save server keyed by the social-network id.
class FBController final : public AGameDataController {
public:
    explicit FBController(StorageCallback inCallback);

    const char* name() const override { return "FBController"; }

    // Followed by the player's social-network id; the server's address comes before it.
    static constexpr const char* urlUser = "/vornu?user_id=";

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
