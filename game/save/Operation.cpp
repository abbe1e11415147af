/*
 * Lets an operation run only once at a time: tryStart claims it, run sends the start notice and
 * does the work, and stop records the result and sends the end notice.
 */
#include "game/save/Operation.h"

#include <utility>

namespace GameData {

const char* toString(TypeOperation inType) {
    switch (inType) {
        case TypeOperation::LOAD:
            return "LOAD";
        case TypeOperation::SAVE:
            return "SAVE";
    }
    return "UNKNOWN";
}

}  // namespace GameData

namespace GameData::Controllers::Operations {

Operation::Operation(TypeOperation inType, Callback inCallback)
    : Type(inType), _callback(std::move(inCallback)) {}

void Operation::tryStart() {
    if (claim()) run();
}

bool Operation::claim() {
    bool idle = false;
    // The flag changes only if it was false, so of two threads calling together just one wins.
    return IsProcessing.compare_exchange_strong(idle, true);
}

void Operation::run() {
    if (_callback) _callback(*this);
    operation();
}

void Operation::stop(bool inSuccessful) {
    // The result is in place before the operation reads as finished.
    IsSuccessful = inSuccessful;
    // Cleared before the end notice, so the callback can already start the operation again.
    IsProcessing = false;
    if (_callback) _callback(*this);
}

}  // namespace GameData::Controllers::Operations
