#include "features/laboratory/LabController.h"

LabController* LabController::instance = nullptr;

void LabController::Awake() {
    instance = this;
}

void LabController::OnDestroy() {
    if (instance == this) instance = nullptr;
}
