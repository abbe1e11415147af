#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Engine {

class Runtime;

enum class SpriteShape { Rect, RoundRect, Circle, Ellipse, Diamond, Star, Missing };

// How a placeholder picture of a sprite looks: there are no image files; back-ends draw these.
struct SpriteInfo {
    SpriteShape shape = SpriteShape::RoundRect;
    Color color = Color::gray();
    Color textColor = Color::white();
    std::string text;          // drawn on the shape, e.g. a level number
    Vector2 size{1.0f, 1.0f};  // world units of a SpriteRenderer at scale 1
};

// The sprite table of the content folder ("sprites"): exact names, then name patterns by prefix whose
// text may use "{n}" for the number at the end of the name. A name found nowhere gets a visible
// placeholder and one warning. As a system of the runtime it reads the content folder's table.
class SpriteTable final : public EngineSystem {
public:
    SpriteTable() : EngineSystem(Order::NoHooks) {}
    explicit SpriteTable(Runtime& runtime);
    // Parses the table's JSON text; false (and an error line) when it does not parse.
    bool load(const std::string& json);

    SpriteInfo lookup(const std::string& name) const;
    bool contains(const std::string& name) const;

private:
    struct Pattern {
        std::string prefix;
        SpriteInfo info;
    };
    std::map<std::string, SpriteInfo> exact_;
    std::vector<Pattern> patterns_;
    mutable std::mutex mutex_;
    mutable std::set<std::string> warned_;
};

}  // namespace Engine
