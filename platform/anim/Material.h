#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// A material's float parameters by name ("_Dissolve"), which effects read when they draw. Renderers hold
// it through a std::shared_ptr, so that scripts and the renderer share one set of values.
class Material {
public:
    Material() = default;
    explicit Material(std::string name,
                      std::initializer_list<std::pair<const std::string, float>> floats = {})
        : name_(std::move(name)), floats_(floats) {}

    const std::string& name() const { return name_; }
    void SetFloat(std::string_view property, float value);
    // 0 for a property the material does not have.
    float GetFloat(std::string_view property) const;
    bool HasProperty(std::string_view property) const { return floats_.find(property) != floats_.end(); }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace Engine
