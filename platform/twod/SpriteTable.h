#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Engine {

class Runtime;

// Plain shapes, then the silhouettes of living things (drawn with a body shade and, with `face`, eyes).
enum class SpriteShape {
    Rect,
    RoundRect,
    Circle,
    Ellipse,
    Diamond,
    Star,
    Missing,
    Blob,
    Flower,
    Shell,
    Crystal,
    Robot,
    Comet,
    Egg
};

// How a placeholder picture of a sprite looks: there are no image files; back-ends draw these.
struct SpriteInfo {
    SpriteShape shape = SpriteShape::RoundRect;
    Color color = Color::gray();
    Color textColor = Color::white();
    std::string text;                    // drawn on the shape, e.g. a level number
    Vector2 size{1.0f, 1.0f};            // world units of a SpriteRenderer at scale 1
    Color trim = Color::clear();         // the rim; clear: a darker shade of the colour
    Color textOutline = Color::clear();  // an outline around the text, so it reads on any colour
    Vector2 textAt{0.5f, 0.5f};          // the text's centre, fractions of the width and from the top
    bool face = false;                   // eyes, for living things
    bool sparkle = false;                // glints around the rim, for the rare ones

    bool operator==(const SpriteInfo&) const = default;
};

// The sprite table of the content folder ("sprites"): exact names, then name patterns by prefix whose
// text may use "{n}" for the number at the end of the name. A pattern may also pick its look by that
// number n (from 1): "shapes" in runs of "per" numbers, "colors" in turn within a run, and a "tint"
// whose alpha says how much of it is mixed in. A name found nowhere gets a visible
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
        std::vector<SpriteShape> shapes;
        std::vector<Color> colors;
        int per = 1;
        Color tint = Color::clear();
    };
    static Pattern patternOf(const nlohmann::json& entry);
    static SpriteInfo numbered(const Pattern& pattern, const std::string& number);
    std::map<std::string, SpriteInfo> exact_;
    std::vector<Pattern> patterns_;
    mutable std::mutex mutex_;
    mutable std::set<std::string> warned_;
};

}  // namespace Engine
