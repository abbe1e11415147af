#include "game/save/FBController.h"

namespace GameData::Controllers {

FBController::FBController(StorageCallback inCallback) : AGameDataController(std::move(inCallback)) {
    load = std::make_unique<Load>(operationCallback());
    save = std::make_unique<Save>(operationCallback());
}

}  // namespace GameData::Controllers
