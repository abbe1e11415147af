/*
 * Builds the debug text of a stage's cursor, with its task's text nested inside.
 */
#include "features/shuttle/ShuttleStageData.h"

std::string ShuttleStageData::toString() const {
    return "{ substageType:" + std::string(substageName(substageType)) +
           " indexTask:" + std::to_string(indexTask) + " task:" + task.toString() + " }\n";
}
