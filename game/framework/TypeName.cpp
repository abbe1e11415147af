/*
 * Turns a type's mangled name into readable text through the C++ ABI demangler.
 */
#include "game/framework/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Vellicor {

std::string typeName(const std::type_info& inType) {
    int status = 0;
    // The demangler allocates with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(inType.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(inType.name());
}

}  // namespace Vellicor
