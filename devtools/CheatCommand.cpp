/*
 * Maps a parameter type to fixed text; a value outside the enum falls past the switch to
 * "Unknown".
 */
#include "devtools/CheatCommand.h"

namespace Cheats {

const char* CheatParameter::typeName(CheatParameterType inType) {
    switch (inType) {
        case CheatParameterType::Int32:
            return "Int32";
        case CheatParameterType::String:
            return "String";
        case CheatParameterType::Single:
            return "Single";
    }
    return "Unknown";
}

}  // namespace Cheats
