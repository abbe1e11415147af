/*
 * Latches completion: completed() asks completedAll() until it first says true, then answers from
 * isCompleted.
 */
#include "features/shuttle/BaseCompleting.h"

void BaseCompleting::cheatCompleted() {
    isCompleted = true;
}

bool BaseCompleting::completedAll() const {
    return true;
}

bool BaseCompleting::completed() const {
    if (!isCompleted) isCompleted = completedAll();
    return isCompleted;
}
