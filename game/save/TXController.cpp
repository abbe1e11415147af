#include "game/save/TXController.h"

#include "game/save/PersistentData.h"

namespace GameData::Controllers {

TXController::TXController(StorageCallback inCallback) : AGameDataController(std::move(inCallback)) {
    load = std::make_unique<Load>(operationCallback());
    save = std::make_unique<Save>(operationCallback());
}

void TXController::trySave(std::string json, float inDataTimePlayed) {
    if (load->IsProcessing || !load->IsSuccessful) return;
    const auto held = load->Data();
    if (held && inDataTimePlayed < held->timePlayed) return;
    AGameDataController::trySave(std::move(json), inDataTimePlayed);
}

}  // namespace GameData::Controllers
