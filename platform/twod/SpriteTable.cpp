#include "platform/twod/SpriteTable.h"

#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/io/TextAssets.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

SpriteShape shapeOf(const std::string& s) {
    static const std::map<std::string, SpriteShape> shapes = {
        {"rect", SpriteShape::Rect},       {"roundrect", SpriteShape::RoundRect},
        {"circle", SpriteShape::Circle},   {"ellipse", SpriteShape::Ellipse},
        {"diamond", SpriteShape::Diamond}, {"star", SpriteShape::Star}};
    const auto it = shapes.find(s);
    return it == shapes.end() ? SpriteShape::RoundRect : it->second;
}

Color colorOf(const std::string& hex, Color fallback) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    const int n = std::sscanf(hex.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n < 3) return fallback;
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
}

SpriteInfo infoOf(const nlohmann::json& j) {
    SpriteInfo info;
    info.shape = shapeOf(j.value("shape", std::string("roundrect")));
    info.color = colorOf(j.value("color", std::string()), info.color);
    info.textColor = colorOf(j.value("textColor", std::string()), info.textColor);
    info.text = j.value("text", std::string());
    if (j.contains("size") && j["size"].is_array() && j["size"].size() == 2 && j["size"][0].is_number() &&
        j["size"][1].is_number())
        info.size = {j["size"][0].get<float>(), j["size"][1].get<float>()};
    return info;
}

// The number at the end of a name ("creature_12" -> "12"), or "".
std::string trailingNumber(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1])))
        --i;
    return name.substr(i);
}

}  // namespace

SpriteTable::SpriteTable(Runtime& runtime) : SpriteTable() {
    if (auto table = runtime.assets().load("sprites")) load(*table);
}

bool SpriteTable::load(const std::string& json) {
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
    if (j.contains("patterns") && j["patterns"].is_array())
        for (const auto& entry : j["patterns"])
            if (entry.is_object() && entry.contains("prefix") && entry["prefix"].is_string())
                patterns_.push_back({entry["prefix"].get<std::string>(), infoOf(entry)});
    return true;
}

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
        if (!name.starts_with(p.prefix)) continue;
        SpriteInfo info = p.info;
        if (const auto at = info.text.find("{n}"); at != std::string::npos)
            info.text.replace(at, 3, trailingNumber(name));
        return info;
    }
    if (!name.empty() && warned_.insert(name).second)
        Log::warning("sprite '{}' is not in the sprite table", name);
    SpriteInfo missing;
    missing.shape = SpriteShape::Missing;
    missing.color = {1.0f, 0.0f, 1.0f, 1.0f};
    missing.text = "?";
    return missing;
}

}  // namespace Engine
