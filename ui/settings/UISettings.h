#pragma once

#include <array>

#include "game/audio_text/LocaleType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Slider;
class Text;
class Toggle;
}  // namespace Engine

// The settings window: sound and music switches and volumes, the nine languages, the version and play
// time, the social-login state with its id, the backend's game id, the social login button, and a
// hidden enabler that shows the testers' panel after a number of taps.
class UISettings : public UIBaseWindow {
public:
    using Object = Engine::Ref<Engine::GameObject>;
    // Taps on the hidden enabler that do nothing visible; the next one shows the testers' panel.
    static constexpr int CHEATS_ENABLER_TAPS = 7;
    static constexpr int LANGUAGES = 9;
    // The keys of the languages' own names, by LocaleType.
    static constexpr std::array<const char*, LANGUAGES> LANGUAGE_KEYS{
        "ui_lang_en", "ui_lang_ru", "ui_lang_de", "ui_lang_fr", "ui_lang_pt",
        "ui_lang_ja", "ui_lang_cn", "ui_lang_kr", "ui_lang_es"};

    Engine::Ref<Engine::Toggle> soundToggle;  // on = sound muted
    Engine::Ref<Engine::Slider> soundSlider;  // volume x 10
    Engine::Ref<Engine::Toggle> musicToggle;  // on = music muted
    Engine::Ref<Engine::Slider> musicSlider;  // volume x 10
    Object goldDNANewIco;
    Object betaReward1Button;
    Object cheatPanel;
    Engine::Ref<Engine::Text> locRegion;
    Object fbLoginButton;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Text> timePlayedText;
    Object userIdCopyButton;
    Object fbInfoFrame;
    Engine::Ref<Engine::Text> userIDText;
    Object TXIDFrame;
    Engine::Ref<Engine::Text> GameIDText;
    Engine::Ref<Engine::Text> TXIDText;
    Object TXIDCopyButton;
    Engine::Ref<Engine::Text> debugText;
    int cheatsEnablerClicked = 0;
    // The captions of the language buttons, by LocaleType, written by the window: each keeps a font that
    // has the letters of its own language.
    std::array<Engine::Ref<Engine::Text>, LANGUAGES> languageCaptions;

    void Start() override;
    void OnEnable() override;

    void OnSoundToggleClick();
    void OnMusicToggleClick();
    void OnMusicSliderChanged();
    void OnSoundSliderChanged();
    void SetLocEn() { setLoc(LocaleType::EN); }
    void SetLocRu() { setLoc(LocaleType::RU); }
    void SetLocDe() { setLoc(LocaleType::DE); }
    void SetLocFr() { setLoc(LocaleType::FR); }
    void SetLocPt() { setLoc(LocaleType::PT); }
    void SetLocJa() { setLoc(LocaleType::JA); }
    void SetLocCn() { setLoc(LocaleType::CN); }
    void SetLocKr() { setLoc(LocaleType::KR); }
    void SetLocEs() { setLoc(LocaleType::ES); }
    void OnLocChanged();
    void RefreshStrings();
    void OnCopyIdButtonPressed();
    void OnCopyTXIDButtonPressed();
    void OnFbConnectPressed();
    void OnCheatsEnablerClick();
    void OnDebugButtonPressed();
    void OnResetSaveButtonPressed();
    void OnKillRemotePressed();
    void GetBetaReward1();
    // Opens the privacy window.
    void OnPrivacyPressed();

private:
    void setLoc(LocaleType locale);
    void fillRows();
    void writeVersion();
    void drawLanguageNames();
};
