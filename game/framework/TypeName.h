#pragma once

#include <string>
#include <typeinfo>

namespace Vellicor {

// The readable name of a type, for log lines and error messages ("Vellicor::Managers::TimeManager").
std::string typeName(const std::type_info& inType);

}  // namespace Vellicor
