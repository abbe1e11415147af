/*
 * Turns a key into text in the language in use. The language, the dictionary and the set of keys
 * already warned about are static, so a lookup needs no object; the one instance that holds the
 * claim fills them on waking. It takes the device's language first, lets the saved choice override
 * it, then reads the table and indexes its rows by key. The locale is consulted at each lookup, so
 * a language change needs no new dictionary.
 */
#include "game/audio_text/Localizator.h"

#include <array>
#include <utility>

#include "game/framework/KeptSingleton.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/io/Json.h"
#include "platform/io/TextAssets.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

namespace Vellicor {

using Engine::SystemLanguage;

namespace {

struct LanguageRow {
    SystemLanguage sysLang;
    LocaleType locale;
};

// The languages with a column of their own; every other system language reads English.
constexpr std::array<LanguageRow, 11> languageTable{{
    {SystemLanguage::Chinese, LocaleType::CN},
    {SystemLanguage::ChineseSimplified, LocaleType::CN},
    {SystemLanguage::ChineseTraditional, LocaleType::CN},
    {SystemLanguage::French, LocaleType::FR},
    {SystemLanguage::German, LocaleType::DE},
    {SystemLanguage::Japanese, LocaleType::JA},
    {SystemLanguage::Korean, LocaleType::KR},
    {SystemLanguage::Portuguese, LocaleType::PT},
    {SystemLanguage::Russian, LocaleType::RU},
    {SystemLanguage::Ukrainian, LocaleType::RU},
    {SystemLanguage::Spanish, LocaleType::ES},
}};

// Indexed by LocaleType.
constexpr std::array<std::string_view, 9> localeNames{"EN", "RU", "DE", "FR", "PT", "JA", "CN", "KR", "ES"};
// Must stay in LocaleType order. It does not exactly invert languageTable: Ukrainian maps to RU,
// but RU maps back to Russian.
constexpr std::array<SystemLanguage, 9> localeLanguages{
    SystemLanguage::English,
    SystemLanguage::Russian,
    SystemLanguage::German,
    SystemLanguage::French,
    SystemLanguage::Portuguese,
    SystemLanguage::Japanese,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::Korean,
    SystemLanguage::Spanish,
};

std::size_t indexOf(LocaleType locale) {
    return Localizator::IsKnown(locale) ? static_cast<std::size_t>(locale) : 0;
}

}  // namespace

LocaleType Localizator::locale = LocaleType::EN;
std::string Localizator::locString = "EN";
// Holds copies of the rows, so edits to locItems show only after buildDictionary; std::less<> lets
// a string_view be looked up without building a string.
std::map<std::string, LocItem, std::less<>> Localizator::locDict;
Localizator* Localizator::instance = nullptr;
std::set<std::string, std::less<>> Localizator::warnedKeys_;

Localizator::~Localizator() {
    release();
}

std::string Localizator::GetLoc(std::string_view key) {
    const auto row = locDict.find(key);
    if (row != locDict.end()) return row->second.text(locale);
    // A missing key is a fault of the table or the caller; say which key once, not every frame.
    if (warnedKeys_.emplace(key).second) Engine::Log::warning("Localization key missing: \"{}\"", key);
    return std::string(missingText);
}

// The locale is set before the font switch because currentFont picks by it. Labels keep their old
// words until something fills them again.
void Localizator::SetLoc(SystemLanguage sysLang) {
    locale = LocaleOf(sysLang);
    locString = std::string(LocaleName(locale));
    if (instance) instance->SwitchFont();
}

void Localizator::SwitchFont() {
    const std::string& font = currentFont();
    for (Engine::Text* text : Engine::Object::FindObjectsOfType<Engine::Text>(true))
        if (text->font() != font) text->setFont(font);
}

std::string Localizator::LoadResourceTextfile(const std::string& path) const {
    return Engine::Runtime::current().assets().load(path).value_or(std::string());
}

const std::string& Localizator::currentFont() const {
    return locale == LocaleType::EN || locale == LocaleType::RU ? fontMain : fontSecond;
}

LocaleType Localizator::LocaleOf(SystemLanguage sysLang) {
    for (const LanguageRow& row : languageTable)
        if (row.sysLang == sysLang) return row.locale;
    return LocaleType::EN;
}

SystemLanguage Localizator::SystemLanguageOf(LocaleType inLocale) {
    return localeLanguages[indexOf(inLocale)];
}

std::string_view Localizator::LocaleName(LocaleType inLocale) {
    return localeNames[indexOf(inLocale)];
}

bool Localizator::IsKnown(LocaleType inLocale) {
    // A negative value wraps to a huge unsigned number, so one comparison rejects both ends: -1
    // fails as 9 does, while 8 passes.
    const auto value = static_cast<std::size_t>(inLocale);
    return value < localeNames.size();
}

void Localizator::Awake() {
    if (!Vellicor::Managers::KeptSingleton::claim(instance, *this, "More than one Localizator in the scene"))
        return;
    // The saved choice overwrites this language, so it must come second. With no device, Unknown
    // matches no table row and gives English.
    SetLoc(device_ ? device_->systemLanguage() : SystemLanguage::Unknown);
    applySavedChoice();
    loadTable();
    buildDictionary();
}

// Awake can apply a saved language after its own font switch, so existing labels are matched to
// the final language here.
void Localizator::Start() {
    if (instance == this) SwitchFont();
}

void Localizator::OnDestroy() {
    release();
}

void Localizator::applySavedChoice() {
    const auto data = ::PersistentDataManager::Instance();
    if (!data) {
        Engine::Log::warning("Localizator woke before the saved record; the saved language is not applied");
        return;
    }
    if (!data->isLocChanged) return;
    // A saved value outside the nine languages reads as English, as every lookup would.
    locale = IsKnown(data->locSetup) ? data->locSetup : LocaleType::EN;
    locString = std::string(LocaleName(locale));
}

void Localizator::loadTable() {
    const std::string text = LoadResourceTextfile(std::string(tableAsset));
    // A missing asset and an empty one both arrive as an empty string; locItems then stays as it
    // was and the dictionary is built from it.
    if (text.empty()) return;
    Engine::Json::ReadReport report;
    if (!Engine::Json::read(text, *this, &report)) {
        Engine::Log::error("Localization file corrupted");
        return;
    }
    for (const std::string& skipped : report.skipped)
        Engine::Log::warning("Localization file: {}", skipped);
}

void Localizator::buildDictionary() {
    locDict.clear();
    // Forgotten along with the old rows, so a key still absent from the new table is reported once
    // more.
    warnedKeys_.clear();
    for (const LocItem& row : locItems)
        if (!locDict.emplace(row.key, row).second)
            Engine::Log::warning("Localization key \"{}\" appears more than once; the first row is used",
                                 row.key);
}

void Localizator::release() {
    Vellicor::Managers::KeptSingleton::release(instance, *this);
}

// Replaces {n} by args[n]: "{0} of {1}" with 3 and 5 gives "3 of 5". Inserted text is not scanned
// again, and braces around anything but a valid index are copied as they stand.
std::string Localizator::Format(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
        const std::string_view inside =
            close == std::string_view::npos ? std::string_view{} : text.substr(i + 1, close - i - 1);
        // At most three digits keeps the number within 999, so stoi cannot overflow and throw.
        const bool digits = !inside.empty() && inside.size() < 4 &&
                            inside.find_first_not_of("0123456789") == std::string_view::npos;
        // For anything but digits the index becomes args.size(), which fails the test below, as
        // {7} does with two arguments.
        const std::size_t index =
            digits ? static_cast<std::size_t>(std::stoi(std::string(inside))) : args.size();
        if (index < args.size()) {
            out += args[index];
            i = close;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace Vellicor
