/*
 * Parses a JSON table into exact entries and prefix patterns, then answers lookups by name: the
 * exact map first, then the patterns in table order, then a magenta placeholder. A pattern's look
 * is worked out at each lookup from the digits that end the name, and is not stored. Loading
 * replaces both containers under the mutex that lookups also take, so a lookup waits while a load
 * fills them.
 */
#include "platform/twod/SpriteTable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/io/TextAssets.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

// An unknown word gives RoundRect. Missing has no word here, so a table cannot ask for it and it
// marks a failed lookup.
SpriteShape shapeOf(const std::string& s) {
    static const std::map<std::string, SpriteShape> shapes = {
        {"rect", SpriteShape::Rect},       {"roundrect", SpriteShape::RoundRect},
        {"circle", SpriteShape::Circle},   {"ellipse", SpriteShape::Ellipse},
        {"diamond", SpriteShape::Diamond}, {"star", SpriteShape::Star},
        {"blob", SpriteShape::Blob},       {"flower", SpriteShape::Flower},
        {"shell", SpriteShape::Shell},     {"crystal", SpriteShape::Crystal},
        {"robot", SpriteShape::Robot},     {"comet", SpriteShape::Comet},
        {"egg", SpriteShape::Egg}};
    const auto it = shapes.find(s);
    return it == shapes.end() ? SpriteShape::RoundRect : it->second;
}

Color colorOf(const std::string& hex, Color fallback) {
    // Alpha starts at 255 because a six-digit colour fills only the first three values: "#ff0000"
    // gives n = 3 and stays opaque. Fewer than three parsed parts give the fallback.
    unsigned r = 0, g = 0, b = 0, a = 255;
    const int n = std::sscanf(hex.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n < 3) return fallback;
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
}

Vector2 pairOf(const nlohmann::json& j, const char* key, Vector2 fallback) {
    if (!j.contains(key)) return fallback;
    const auto& v = j[key];
    // The pair is taken whole or not at all: one element that is not a number rejects both.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
    return {v[0].get<float>(), v[1].get<float>()};
}

SpriteInfo infoOf(const nlohmann::json& j) {
    SpriteInfo info;
    info.shape = shapeOf(j.value("shape", std::string("roundrect")));
    // Each fallback is the field's own default from SpriteInfo, so a key left out keeps it.
    info.color = colorOf(j.value("color", std::string()), info.color);
    info.textColor = colorOf(j.value("textColor", std::string()), info.textColor);
    info.text = j.value("text", std::string());
    info.size = pairOf(j, "size", info.size);
    info.trim = colorOf(j.value("trim", std::string()), info.trim);
    info.textOutline = colorOf(j.value("textOutline", std::string()), info.textOutline);
    info.textAt = pairOf(j, "textAt", info.textAt);
    info.face = j.value("face", false);
    info.sparkle = j.value("sparkle", false);
    return info;
}

// The result keeps a's alpha, so a tint's alpha acts only as a weight: red 0.2 towards 1.0 at t =
// 0.25 gives 0.4.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// The number at the end of a name ("creature_12" -> "12"), or "".
std::string trailingNumber(const std::string& name) {
    std::size_t i = name.size();
    // isdigit is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1])))
        --i;
    return name.substr(i);
}

}  // namespace

// The entry must hold a string "prefix"; load checks this before calling.
SpriteTable::Pattern SpriteTable::patternOf(const nlohmann::json& j) {
    Pattern p{j["prefix"].get<std::string>(), infoOf(j), {}, {}, 1, Color::clear()};
    if (j.contains("shapes") && j["shapes"].is_array())
        for (const auto& s : j["shapes"])
            if (s.is_string()) p.shapes.push_back(shapeOf(s.get<std::string>()));
    // A colour that does not parse enters the list as the pattern's own colour, so the entries
    // after it keep their turn.
    if (j.contains("colors") && j["colors"].is_array())
        for (const auto& c : j["colors"])
            if (c.is_string()) p.colors.push_back(colorOf(c.get<std::string>(), p.info.color));
    // numbered divides by per, so it is held to at least 1.
    if (j.contains("per") && j["per"].is_number_integer()) p.per = std::max(1, j["per"].get<int>());
    p.tint = colorOf(j.value("tint", std::string()), p.tint);
    return p;
}

// With per = 4, three shapes and two colours, "12" gives n = 11 and run = 2: the third shape, and
// colour (11 % 4) % 2 = 1, the second. Numbers 9 to 12 share that shape. More than six digits
// count as no number, which keeps stol in range.
SpriteInfo SpriteTable::numbered(const Pattern& p, const std::string& number) {
    SpriteInfo info = p.info;
    // Only the first "{n}" is replaced, with the digits as written, so leading zeros stay.
    if (const auto at = info.text.find("{n}"); at != std::string::npos) info.text.replace(at, 3, number);
    // Numbers count from 1; a name without one takes the first look.
    const long n = number.empty() || number.size() > 6 ? 0 : std::max(0L, std::stol(number) - 1);
    const auto run = static_cast<std::size_t>(n / p.per);
    if (!p.shapes.empty()) info.shape = p.shapes[run % p.shapes.size()];
    if (!p.colors.empty()) info.color = p.colors[static_cast<std::size_t>(n % p.per) % p.colors.size()];
    info.color = mix(info.color, p.tint, p.tint.a);
    return info;
}

SpriteTable::SpriteTable(Runtime& runtime) : SpriteTable() {
    if (auto table = runtime.assets().load("sprites")) load(*table);
}

bool SpriteTable::load(const std::string& json) {
    // With false as the last argument parse returns a discarded value instead of throwing. It runs
    // before the lock and the clearing, so text that does not parse leaves the present table in
    // place.
    const auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::error("sprite table does not parse");
        return false;
    }
    std::lock_guard lock(mutex_);
    exact_.clear();
    patterns_.clear();
    if (j.contains("sprites") && j["sprites"].is_object())
        for (const auto& [name, entry] : j["sprites"].items())
            if (entry.is_object()) exact_[name] = infoOf(entry);
    // Table order matters, since lookup takes the first prefix that fits: "cat_" placed before
    // "cat_big_" would catch "cat_big_1".
    if (j.contains("patterns") && j["patterns"].is_array())
        for (const auto& entry : j["patterns"])
            if (entry.is_object() && entry.contains("prefix") && entry["prefix"].is_string())
                patterns_.push_back(patternOf(entry));
    return true;
}

// Searches as lookup does, but without a warning for an unknown name.
bool SpriteTable::contains(const std::string& name) const {
    std::lock_guard lock(mutex_);
    if (exact_.count(name)) return true;
    for (const auto& p : patterns_)
        if (name.starts_with(p.prefix)) return true;
    return false;
}

SpriteInfo SpriteTable::lookup(const std::string& name) const {
    std::lock_guard lock(mutex_);
    if (const auto it = exact_.find(name); it != exact_.end()) return it->second;
    for (const auto& p : patterns_) {
        if (name.starts_with(p.prefix)) return numbered(p, trailingNumber(name));
    }
    // An empty name gets the placeholder silently. load does not clear warned_, so a name is not
    // reported again after a reload.
    if (!name.empty() && warned_.insert(name).second)
        Log::warning("sprite '{}' is not in the sprite table", name);
    SpriteInfo missing;
    missing.shape = SpriteShape::Missing;
    missing.color = {1.0f, 0.0f, 1.0f, 1.0f};
    missing.text = "?";
    return missing;
}

}  // namespace Engine
