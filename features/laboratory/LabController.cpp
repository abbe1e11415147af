#include "features/laboratory/LabController.h"

#include "features/zoo/ZooManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "ui/hud/UIIngame.h"

LabController* LabController::instance = nullptr;

void LabController::Awake() {
    instance = this;
}

void LabController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LabController::RefreshAlienDNAPS() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    data->alienDNAPS = Vellicor::Managers::GrandManager::ZooManager().sumDNAps();
    if (UIIngame* hud = GameController::hud())
        GOU::setText(hud->alienDNAPSValueText, Vellicor::Utils::RoundNumber(data->alienDNAPS) + "/" +
                                                   Vellicor::Localizator::GetLoc("sys_sec"));
}
