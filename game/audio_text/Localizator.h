#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio_text/LocItem.h"
#include "game/audio_text/LocaleType.h"
#include "platform/core/Component.h"
#include "platform/device/SystemLanguage.h"

namespace Engine {
class Device;
}

namespace Vellicor {

// Every visible text by key, in the language of the device or of the player's choice, and the font that
// language needs. One localiser lives from the loader scene to the end of the process; the lookups are
// static so that any code can reach them. Main thread only.
//
// Waking: keeps itself across scene loads (a second copy destroys itself), takes the device's language,
// lets the player's saved choice override it (so the saved-record manager must wake first), reads the
// text asset "localization" and indexes its rows by key.
class Localizator final : public Engine::Component {
public:
    static constexpr std::string_view missingText = "Localization error!";
    static constexpr std::string_view tableAsset = "localization";

    Localizator() = default;
    explicit Localizator(const Engine::Device* device) : device_(device) {}
    ~Localizator() override;

    // Fonts by name, set in the scene: the main one serves English and Russian, the second the rest.
    std::string fontMain = "DejaVu Sans";
    std::string fontSecond = "WenQuanYi Micro Hei";
    LocaleType local = LocaleType::EN;  // carried over from the scene data; nothing reads it
    static LocaleType locale;           // the language in use
    std::vector<LocItem> locItems;      // the rows read from the asset
    static std::string locString;       // the name of the language in use, "EN", "RU" ...
    static std::map<std::string, LocItem, std::less<>> locDict;
    static Localizator* instance;

    // The row's text in the language in use; "Localization error!" for a key the table lacks (logged
    // once per key as a warning).
    static std::string GetLoc(std::string_view key);
    // A translated text with its "{0}", "{1}" ... replaced by `args`; a placeholder without an
    // argument stays as it is, so a translation with a stray placeholder still reads.
    static std::string Format(std::string_view text, const std::vector<std::string>& args);
    // GetLoc, then Format.
    static std::string GetLocFormat(std::string_view key, const std::vector<std::string>& args) {
        return Format(GetLoc(key), args);
    }
    // Chooses the language for a system language, then switches the fonts of every text.
    static void SetLoc(Engine::SystemLanguage sysLang);
    // Gives every text that exists, active or not, the font of the language in use.
    void SwitchFont();
    // The text of the named text asset, or empty when there is none.
    std::string LoadResourceTextfile(const std::string& path) const;

    // The font the language in use needs.
    const std::string& currentFont() const;
    // The device whose language is taken when the localiser wakes; bound by the scene.
    void setDevice(const Engine::Device* device) { device_ = device; }

    static LocaleType LocaleOf(Engine::SystemLanguage sysLang);
    // The system language that selects `locale` (for the settings window's language buttons).
    static Engine::SystemLanguage SystemLanguageOf(LocaleType locale);
    // "EN", "RU" ...; "EN" for a value outside the nine languages.
    static std::string_view LocaleName(LocaleType locale);
    static bool IsKnown(LocaleType locale);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The part of the component the table asset fills.
    template <class V>
    void fields(V& v) {
        v("locItems", locItems);
    }

private:
    void applySavedChoice();
    void loadTable();
    void buildDictionary();
    void release();

    const Engine::Device* device_ = nullptr;
    static std::set<std::string, std::less<>> warnedKeys_;
};

}  // namespace Vellicor
