/*
 * Builds the settings and privacy windows in code: each control is created under its window, bound
 * to one of the window's member functions and, where the window needs it later, stored in one of
 * its fields. For the settings, one entry function creates the window and passes it through
 * helpers for the volume rows, languages, ids and bottom area. The privacy window is built in a
 * single step. The binding check comes after both builders and accepts null for either window.
 * Apart from constant tables and sizes no state is kept here; it all lives in the window
 * components.
 */
#include "scenes/SceneMainSettings.h"

#include <array>
#include <cstddef>
#include <string>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/settings/UIPrivacyCCPA.h"
#include "ui/settings/UISettings.h"

namespace Scenes::SceneMainSettings {
namespace {

using Engine::Vector2;
using H = HudUi;

// The language buttons in LocaleType order, with the operation each calls.
struct LanguageButton {
    // Used only as the end of the button's object name, as in "ButtonLang_PT"; the visible name is
    // written by the window.
    const char* code;
    // The operation takes no argument, so each language needs a member function of its own, which
    // is called on the window that owns the button.
    void (UISettings::*set)();
};
// A row's index is also its index in languageCaptions, so the order here decides which caption
// belongs to which language. Too many rows do not compile, but too few do and leave null entries,
// so a larger LANGUAGES needs a new row here.
constexpr std::array<LanguageButton, UISettings::LANGUAGES> kLanguages{{
    {"EN", &UISettings::SetLocEn},
    {"RU", &UISettings::SetLocRu},
    {"DE", &UISettings::SetLocDe},
    {"FR", &UISettings::SetLocFr},
    {"PT", &UISettings::SetLocPt},
    {"JA", &UISettings::SetLocJa},
    {"CN", &UISettings::SetLocCn},
    {"KR", &UISettings::SetLocKr},
    {"ES", &UISettings::SetLocEs},
}};

// The volume, language, play time and game id labels share this x and size, which keeps them in
// one left column.
constexpr float kLabelX = -330.0f;
constexpr Vector2 kLabelSize{320.0f, 80.0f};
// The cheat buttons stand 240 apart, at x -380, -140 and 100, so this width leaves gaps of 20.
constexpr Vector2 kSmallButton{220.0f, 80.0f};

// A toggle that reads "on" with its check mark, and the slider beside it (0 to 10 in whole steps).
void volumeRow(UISettings& w, const std::string& inName, const std::string& inKey, float inY,
               Engine::Ref<Engine::Toggle> UISettings::*outToggle,
               Engine::Ref<Engine::Slider> UISettings::*outSlider, void (UISettings::*onToggle)(),
               void (UISettings::*onSlider)()) {
    // The fields and handlers arrive as pointers to members, so one function can wire both the
    // sound and the music row. inName becomes part of the object names: "Sound" gives
    // "ToggleSound" and "SliderSound".
    auto& t = w.transform();
    H::caption(t, inName + "Label", H::centre, {kLabelX, inY}, kLabelSize, inKey, 40);
    Engine::Image& box = H::image(t, "Toggle" + inName, H::centre, {-100, inY}, {130, 80}, "ui_button");
    Engine::Toggle& toggle = box.gameObject().AddComponent<Engine::Toggle>();
    Engine::Image& check = H::image(box.transform(), "Check", H::centre, {0, 0}, {130, 80}, "ui_selected");
    // The check mark and the caption cover the whole box, so both are left out of hit tests and
    // the box with the Toggle takes the tap.
    check.setRaycastTarget(false);
    H::caption(box.transform(), "Caption", H::centre, {0, 0}, {130, 80}, "ui_settings_mute", 24)
        .setRaycastTarget(false);
    toggle.setGraphic(check.ref<Engine::Graphic>());
    // The listener holds a reference that can be tested, not the window itself, so an event that
    // arrives after the window is gone does nothing. The new value is dropped because the handler
    // takes no argument.
    toggle.onValueChanged.AddListener([ref = H::refOf(w), onToggle](bool) {
        if (UISettings* s = ref.get()) (s->*onToggle)();
    });
    w.*outToggle = H::refOf(toggle);

    Engine::Image& track = H::image(t, "Slider" + inName, H::centre, {230, inY}, {440, 50}, "ui_panel");
    // The slider sits on the track, with the fill and the handle as its children. Neither child is
    // a raycast target, so presses land on the track.
    Engine::Slider& slider = track.gameObject().AddComponent<Engine::Slider>();
    // The fill spans the track's height and, along it, what the slider's anchors give.
    auto& fillRect = H::stretched(track.transform(), "Fill");
    Engine::Image& fill = fillRect.gameObject().AddComponent<Engine::Image>();
    fill.setSprite("ui_fill");
    fill.setRaycastTarget(false);
    Engine::Image& handle = H::image(track.transform(), "Handle", H::centre, {0, 0}, {40, 70}, "ui_button");
    handle.setRaycastTarget(false);
    slider.setFillRect(fill.gameObject().GetComponent<Engine::RectTransform>()->ref<Engine::RectTransform>());
    slider.setHandleRect(
        handle.gameObject().GetComponent<Engine::RectTransform>()->ref<Engine::RectTransform>());
    slider.setMinValue(0.0f);
    slider.setMaxValue(10.0f);
    slider.setWholeNumbers(true);
    // Added after the range and whole steps are set, so an event raised by those settings cannot
    // reach the window before its slider field is filled below.
    slider.onValueChanged.AddListener([ref = H::refOf(w), onSlider](float) {
        if (UISettings* s = ref.get()) (s->*onSlider)();
    });
    w.*outSlider = H::refOf(slider);
}

void languages(UISettings& w) {
    auto& t = w.transform();
    H::caption(t, "LanguageLabel", H::centre, {kLabelX, 280}, kLabelSize, "ui_settings_language", 40);
    w.locRegion = H::refOf(H::label(t, "LocRegion", H::centre, {0, 280}, {200, 80}, 36));
    // Places the buttons in rows of three, 320 apart across and 100 apart down. Index 5, "JA", has
    // column 2 and row 1, so it lands at x 320, y 80.
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const LanguageButton& lang = kLanguages[i];
        const float x = -320.0f + 320.0f * static_cast<float>(i % 3);
        // The division is done on integers before the cast. That keeps the three buttons of a row
        // at the same height.
        const float y = 180.0f - 100.0f * static_cast<float>(i / 3);
        Engine::Button& b = H::onClick(
            H::button(t, std::string("ButtonLang_") + lang.code, H::centre, {x, y}, "", true, {300, 90}), w,
            lang.set);
        // The window writes the name, in a font that has its letters.
        Engine::Text& name = H::label(b.transform(), "Caption", H::centre, {0, 0}, {300, 90}, 28);
        name.setRaycastTarget(false);
        // Stored under the table's index, so the window can match a caption to its language by
        // position alone.
        w.languageCaptions[i] = H::refOf(name);
    }
}

// Builds the play time line and two id rows. Each row has its own frame, and its parts are placed
// relative to it, so a row can be moved or hidden as a whole.
void ids(UISettings& w) {
    auto& t = w.transform();
    H::caption(t, "TimePlayedLabel", H::centre, {kLabelX, -130}, kLabelSize, "ui_settings_time_played", 36);
    w.timePlayedText = H::refOf(H::label(t, "TimePlayed", H::centre, {100, -130}, {500, 70}, 36));

    auto& game = H::node(t, "TXIDFrame", H::centre, {0, -210}, {1000, 80});
    w.TXIDFrame = game.gameObject().ref();
    // This is the row's label on the left; the id itself goes into TXIDText. Both are kept, so the
    // window can write both texts.
    w.GameIDText =
        H::refOf(H::label(game.transform(), "GameIdLabel", H::centre, {kLabelX, 0}, kLabelSize, 36));
    w.TXIDText = H::refOf(H::label(game.transform(), "GameId", H::centre, {100, 0}, {500, 70}, 36));
    w.TXIDCopyButton = H::objectOf(H::onClick(
        H::button(game.transform(), "ButtonCopyGameId", H::centre, {420, 0}, "ui_btn_copy", true, {150, 70}),
        w, &UISettings::OnCopyTXIDButtonPressed));

    auto& social = H::node(t, "FBInfoFrame", H::centre, {0, -290}, {1000, 80}, false);
    w.fbInfoFrame = social.gameObject().ref();
    w.userIDText = H::refOf(H::label(social.transform(), "SocialId", H::centre, {-60, 0}, {800, 70}, 32));
    w.userIdCopyButton = H::objectOf(H::onClick(H::button(social.transform(), "ButtonCopySocialId", H::centre,
                                                          {420, 0}, "ui_btn_copy", true, {150, 70}),
                                                w, &UISettings::OnCopyIdButtonPressed));
}

void bottom(UISettings& w) {
    auto& t = w.transform();
    w.fbLoginButton = H::objectOf(
        H::onClick(H::button(t, "ButtonLogin", H::centre, {-200, -380}, "ui_settings_login", true, {560, 90}),
                   w, &UISettings::OnFbConnectPressed));
    H::onClick(H::button(t, "ButtonPrivacy", H::centre, {320, -380}, "ui_title_privacy", true, {300, 90}), w,
               &UISettings::OnPrivacyPressed);
    w.versionText = H::refOf(H::label(t, "Version", H::centre, {0, -455}, {600, 50}, 28));
    // A tap target with no look of its own, over the version line.
    Engine::Image& enabler = H::image(t, "CheatsEnabler", H::centre, {0, -455}, {600, 50}, "ui_shade");
    // Zero alpha makes the image invisible while its object stays active. Its raycast target is
    // not switched off, unlike on the decorative images, because the Button added next needs
    // something to be tapped.
    enabler.setColor({1.0f, 1.0f, 1.0f, 0.0f});
    H::onClick(enabler.gameObject().AddComponent<Engine::Button>(), w, &UISettings::OnCheatsEnablerClick);
    w.betaReward1Button = H::objectOf(
        H::onClick(H::button(t, "ButtonBetaReward", H::centre, {420, 280}, "ui_reward", false, {150, 80}), w,
                   &UISettings::GetBetaReward1));
    w.goldDNANewIco = H::badge(t).ref();

    // The three tester buttons and the debug text are children of this node, so the window can
    // switch them together through cheatPanel.
    auto& cheats = H::node(t, "CheatPanel", H::centre, {0, -515}, {1000, 70}, false);
    w.cheatPanel = cheats.gameObject().ref();
    auto& c = cheats.transform();
    H::onClick(H::button(c, "ButtonDebug", H::centre, {-380, 0}, "ui_settings_debug", true, kSmallButton), w,
               &UISettings::OnDebugButtonPressed);
    H::onClick(
        H::button(c, "ButtonResetSave", H::centre, {-140, 0}, "ui_settings_reset_save", true, kSmallButton),
        w, &UISettings::OnResetSaveButtonPressed);
    H::onClick(
        H::button(c, "ButtonKillRemote", H::centre, {100, 0}, "ui_settings_kill_remote", true, kSmallButton),
        w, &UISettings::OnKillRemotePressed);
    w.debugText = H::refOf(H::label(c, "DebugText", H::centre, {360, 0}, {260, 70}, 20));
}

}  // namespace

// The sections don't depend on each other's order, but their fixed heights must not collide:
// volume rows at 480 and 380, languages from 280 to -20, ids from -130 to -290, and the rest from
// -380 to -515.
UISettings& build(Engine::Transform& inWindows) {
    UISettings& w = H::window<UISettings>(inWindows, "ui_title_settings");
    volumeRow(w, "Sound", "ui_settings_sound", 480, &UISettings::soundToggle, &UISettings::soundSlider,
              &UISettings::OnSoundToggleClick, &UISettings::OnSoundSliderChanged);
    volumeRow(w, "Music", "ui_settings_music", 380, &UISettings::musicToggle, &UISettings::musicSlider,
              &UISettings::OnMusicToggleClick, &UISettings::OnMusicSliderChanged);
    languages(w);
    ids(w);
    bottom(w);
    return w;
}

// Only the CCPA button is kept in the window, so it alone can be switched later through a field;
// the two policy buttons are just wired to their handlers.
UIPrivacyCCPA& privacy(Engine::Transform& inWindows) {
    UIPrivacyCCPA& w = H::window<UIPrivacyCCPA>(inWindows, "ui_title_privacy");
    auto& t = w.transform();
    w.ccpaButton = H::objectOf(
        H::onClick(H::button(t, "ButtonCCPA", H::centre, {0, 200}, "ui_privacy_ccpa", true, {700, 110}), w,
                   &UIPrivacyCCPA::OnCCPAButtonClick));
    H::onClick(H::button(t, "ButtonPrivacyPolicy", H::centre, {0, 0}, "policy_policy", true, {700, 110}), w,
               &UIPrivacyCCPA::OnPrivacyButtonPress);
    H::onClick(H::button(t, "ButtonTerms", H::centre, {0, -160}, "policy_terms", true, {700, 110}), w,
               &UIPrivacyCCPA::OnTermsButtonPress);
    return w;
}

void require(SceneBindings& out, const UISettings* s, const UIPrivacyCCPA* p) {
    out.require({{"UISettings", s != nullptr}, {"UIPrivacyCCPA", p != nullptr}});
    // The privacy window is handled before the early return below, so a null settings window does
    // not keep its button from being checked.
    if (p) out.require({{"UIPrivacyCCPA.ccpaButton", p->ccpaButton}});
    if (!s) return;
    out.require({{"UISettings.soundToggle", s->soundToggle},
                 {"UISettings.soundSlider", s->soundSlider},
                 {"UISettings.musicToggle", s->musicToggle},
                 {"UISettings.musicSlider", s->musicSlider},
                 {"UISettings.goldDNANewIco", s->goldDNANewIco},
                 {"UISettings.betaReward1Button", s->betaReward1Button},
                 {"UISettings.cheatPanel", s->cheatPanel},
                 {"UISettings.locRegion", s->locRegion},
                 {"UISettings.fbLoginButton", s->fbLoginButton},
                 {"UISettings.versionText", s->versionText},
                 {"UISettings.timePlayedText", s->timePlayedText},
                 {"UISettings.userIdCopyButton", s->userIdCopyButton},
                 {"UISettings.fbInfoFrame", s->fbInfoFrame},
                 {"UISettings.userIDText", s->userIDText},
                 {"UISettings.TXIDFrame", s->TXIDFrame},
                 {"UISettings.GameIDText", s->GameIDText},
                 {"UISettings.TXIDText", s->TXIDText},
                 {"UISettings.TXIDCopyButton", s->TXIDCopyButton},
                 {"UISettings.debugText", s->debugText}});
    // The expected count is the container's own size, so this call is about the entries being set
    // and not about how many there are.
    out.requireEach("UISettings.languageCaptions", s->languageCaptions, s->languageCaptions.size());
}

}  // namespace Scenes::SceneMainSettings
