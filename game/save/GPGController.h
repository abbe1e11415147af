#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/save/AGameDataController.h"

namespace GameData::Controllers {

// The Play Games saved game "vkr_data.dat", holding the record's JSON text as UTF-8. It takes part only
// while the live record says the player signed in to Play Games. Its answers come on the main thread on
// later frames (GPGService).
class GPGController final : public AGameDataController {
public:
    explicit GPGController(StorageCallback inCallback);
    ~GPGController() override { shutdown(); }

    const char* name() const override { return "GPGController"; }
    // Carries the record's play time into the saved game's metadata.
    void trySave(std::string json, float inDataTimePlayed) override;
    void shutdown() override { alive_.reset(); }

    static constexpr const char* fileNameGPG = "vkr_data.dat";

    class Load;
    class Save;

private:
    // Answers still queued for a later frame find it expired once the storage is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Signs in, reads the saved game and takes its text as a record tagged `gps_server`.
class GPGController::Load final : public Operations::LoadOperation {
public:
    Load(GPGController& inOwner, Callback inCallback)
        : LoadOperation(std::move(inCallback)), owner_(inOwner) {}

protected:
    void operation() override;

private:
    void onBytes(const std::optional<std::vector<std::uint8_t>>& inBytes);

    GPGController& owner_;
};

// Writes the text as the saved game, with the record's play time.
class GPGController::Save final : public Operations::SaveOperation {
public:
    Save(GPGController& inOwner, Callback inCallback)
        : SaveOperation(std::move(inCallback)), owner_(inOwner) {}

    // Dropped, as every save, while the previous one runs.
    void start(std::string inJson, float inTimePlayed);

protected:
    void operation() override;

private:
    GPGController& owner_;
    float timePlayed_ = 0.0f;
};

}  // namespace GameData::Controllers
