/*
 * Stores and reads float values by name, adding a name on its first write.
 */
#include "platform/anim/Material.h"

namespace Engine {

void Material::SetFloat(std::string_view property, float value) {
    // Searching by view builds a string only for a new name.
    if (auto it = floats_.find(property); it != floats_.end()) {
        it->second = value;
        return;
    }
    floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace Engine
