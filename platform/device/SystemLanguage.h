#pragma once

namespace Engine {

// The device's language, as the platform reports it.
enum class SystemLanguage {
    Unknown = 0,
    English,
    Russian,
    Ukrainian,
    German,
    French,
    Portuguese,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Spanish,
    Italian,
    Polish,
    Turkish,
};

}  // namespace Engine
