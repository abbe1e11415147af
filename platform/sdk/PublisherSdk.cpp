/*
 * Turns a CCPA choice into fixed text with static lifetime; a value outside the enum also reads as
 * "Unknown".
 */
#include "platform/sdk/PublisherSdk.h"

namespace Engine {

std::string_view ccpaPreferenceName(CcpaPreference preference) {
    switch (preference) {
        case CcpaPreference::Share:
            return "Share";
        case CcpaPreference::DoNotShare:
            return "DoNotShare";
        case CcpaPreference::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace Engine
