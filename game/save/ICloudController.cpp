#include "game/save/ICloudController.h"

namespace GameData::Controllers {

ICloudController::ICloudController(StorageCallback inCallback) : AGameDataController(std::move(inCallback)) {
    load = std::make_unique<Load>(operationCallback());
    save = std::make_unique<Save>(operationCallback());
}

}  // namespace GameData::Controllers
