/*
 * Shows the saved settings and writes the player's changes back to the persistent record, which is
 * fetched anew on use and may be missing. Start copies the record into the toggles and sliders,
 * while OnEnable rewrites the rows that can change between openings, such as play time and the
 * ids. The music handlers and the sound toggle store their value first and then tell SoundManager.
 * A language button goes through setLoc, which switches Localizator before OnLocChanged redraws
 * the texts.
 */
#include "ui/settings/UISettings.h"

#include <string>

#include "core_library/backend/BackendController.h"
#include "game/audio_text/LocMiniWidget.h"
#include "game/audio_text/Localizator.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/FacebookManager.h"
#include "ui/collections/UIEvoPedia.h"
#include "ui/hud/UIIngame.h"

namespace {

using Vellicor::Localizator;

// Volumes are saved as the slider's value divided by this: a saved 0.7 is shown as 7, and a slider
// at 7 is saved as 0.7.
constexpr float kSliderScale = 10.0f;

void setActive(const UISettings::Object& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

UIIngame* hud() {
    GameController* gc = GameController::instance;
    return gc ? gc->_uiIngame.get() : nullptr;
}

std::int64_t backendUserId() {
    return com::tamblix::backend::BackendController::Instance().UserId();
}

}  // namespace

void UISettings::Start() {
    setActive(cheatPanel, false);
    const auto data = PersistentDataManager::Instance();
    if (data) {
        // The WithoutNotify setters keep this first fill from running the change handlers, which
        // would write the record again and call SoundManager although the player touched nothing.
        if (Engine::Toggle* t = soundToggle.get()) t->SetIsOnWithoutNotify(data->soundMuted);
        if (Engine::Toggle* t = musicToggle.get()) t->SetIsOnWithoutNotify(data->musicMuted);
        if (Engine::Slider* s = musicSlider.get()) {
            s->SetValueWithoutNotify(data->musicVolume * kSliderScale);
            // A muted channel keeps its volume but locks its slider; the toggle handlers apply the
            // same rule.
            s->setInteractable(!data->musicMuted);
        }
        if (Engine::Slider* s = soundSlider.get()) {
            s->SetValueWithoutNotify(data->soundVolume * kSliderScale);
            s->setInteractable(!data->soundMuted);
        }
    }
    setText(locRegion, Localizator::locString);
    LocMiniWidget::RefreshAll();
    drawLanguageNames();
    setActive(betaReward1Button, false);
    writeVersion();
}

void UISettings::OnEnable() {
    fillRows();
    UIBaseWindow::OnEnable();
}

void UISettings::fillRows() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const bool loggedIn = data->FBInfo.isLoggedIn;
    setActive(fbInfoFrame, loggedIn);
    // An id counts only while logged in. Otherwise the text is emptied, so an id left from an
    // earlier login does not stay on screen, and the copy button goes with it.
    const bool withId = loggedIn && !data->FBInfo.userId.empty();
    setText(userIDText, withId ? "Id: " + data->FBInfo.userId : std::string());
    setActive(userIdCopyButton, withId);
    setText(timePlayedText, Vellicor::Utils::SecondsToTimeFormatHM(data->timePlayed));
    setText(GameIDText, Localizator::GetLoc("sys_gameID") + ":");
    // Zero means that there is no backend id yet: the row shows a placeholder text and offers
    // nothing to copy.
    const std::int64_t id = backendUserId();
    setText(TXIDText, id != 0 ? std::to_string(id) : Localizator::GetLoc("sys_gameID_null"));
    setActive(TXIDCopyButton, id != 0);
    setActive(fbLoginButton, !loggedIn);
}

void UISettings::writeVersion() {
    setText(versionText,
            Localizator::GetLoc("sys_version") + " " + gameObject().runtime().device().appVersion());
}

void UISettings::drawLanguageNames() {
    // Each language's name is written in its own script, which the font of the language in use may lack.
    const Localizator* localizator = Localizator::instance;
    if (!localizator) return;
    // The index serves as LocaleType, as key index and as caption index at once, so the enum,
    // LANGUAGE_KEYS and languageCaptions must keep one order. A new language has to be added to
    // all of them and to LANGUAGES.
    for (int i = 0; i < LANGUAGES; ++i) {
        const auto locale = static_cast<LocaleType>(i);
        const bool latinOrCyrillic = locale == LocaleType::EN || locale == LocaleType::RU;
        if (Engine::Text* caption = languageCaptions[static_cast<std::size_t>(i)].get()) {
            caption->setText(Localizator::GetLoc(LANGUAGE_KEYS[static_cast<std::size_t>(i)]));
            // Only English and Russian take the font in use; the other seven, German and French
            // among them, take fontSecond.
            caption->setFont(latinOrCyrillic ? localizator->currentFont() : localizator->fontSecond);
        }
    }
}

void UISettings::OnSoundToggleClick() {
    const auto data = PersistentDataManager::Instance();
    const Engine::Toggle* toggle = soundToggle.get();
    if (!data || !toggle) return;
    // The record gets the new state before SoundManager is called, so the two agree by the time
    // the mute is applied.
    data->soundMuted = toggle->isOn();
    if (Engine::Slider* s = soundSlider.get()) s->setInteractable(!data->soundMuted);
    if (SoundManager* sound = SoundManager::Instance()) sound->ToggleMute();
}

void UISettings::OnMusicToggleClick() {
    const auto data = PersistentDataManager::Instance();
    const Engine::Toggle* toggle = musicToggle.get();
    if (!data || !toggle) return;
    data->musicMuted = toggle->isOn();
    if (Engine::Slider* s = musicSlider.get()) s->setInteractable(!data->musicMuted);
    if (SoundManager* sound = SoundManager::Instance()) sound->ToggleMusic();
}

void UISettings::OnMusicSliderChanged() {
    const auto data = PersistentDataManager::Instance();
    const Engine::Slider* slider = musicSlider.get();
    if (!data || !slider) return;
    data->musicVolume = slider->value() * (1.0f / kSliderScale);
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(data->musicVolume);
}

void UISettings::OnSoundSliderChanged() {
    const auto data = PersistentDataManager::Instance();
    const Engine::Slider* slider = soundSlider.get();
    if (!data || !slider) return;
    data->soundVolume = slider->value() * (1.0f / kSliderScale);
}

// The order matters: OnLocChanged fetches its texts through Localizator, so the language must be
// switched before it runs, or the window would be redrawn in the old one.
void UISettings::setLoc(LocaleType locale) {
    if (const auto data = PersistentDataManager::Instance()) data->locSetup = locale;
    Localizator::SetLoc(Localizator::SystemLanguageOf(locale));
    OnLocChanged();
}

void UISettings::OnLocChanged() {
    if (const auto data = PersistentDataManager::Instance()) data->isLocChanged = true;
    LocMiniWidget::RefreshAll();
    drawLanguageNames();
    RefreshStrings();
    writeVersion();
    // The rows this window writes itself read in the new language too.
    fillRows();
}

// Texts outside this window that were already composed in the old language are rebuilt here;
// without a HUD there are none to reach.
void UISettings::RefreshStrings() {
    UIIngame* ui = hud();
    if (!ui) return;
    ui->RefreshCoinsPSValue();
    if (UIEvoPedia* pedia = ui->uiEvoPedia.get()) pedia->RefreshWidgets();
}

// fillRows shows this button only when there is an id, so an empty string is not normally copied.
void UISettings::OnCopyIdButtonPressed() {
    if (const auto data = PersistentDataManager::Instance())
        gameObject().runtime().device().setClipboard(data->FBInfo.userId);
}

// The id is read again rather than taken from the row, whose text may be the placeholder.
void UISettings::OnCopyTXIDButtonPressed() {
    gameObject().runtime().device().setClipboard(std::to_string(backendUserId()));
}

void UISettings::OnFbConnectPressed() {
    if (FacebookManager* fb = FacebookManager::instance) fb->InitiateFBLogin();
}

void UISettings::OnCheatsEnablerClick() {
    ++cheatsEnablerClicked;
    // The count rises before the test, so taps 1 to 7 return here and the 8th opens the panel. The
    // count is not reset here, so a further tap passes too and logs the event again.
    if (cheatsEnablerClicked <= CHEATS_ENABLER_TAPS) return;
    if (UIIngame* ui = hud()) setActive(ui->settingsButton, true);
    setActive(cheatPanel, true);
    AnalyticsManager::Log::CheatActivated();
}

void UISettings::OnDebugButtonPressed() {
    // The number shown is the total over the inner lists, not the count of worlds: three worlds
    // holding 4, 0 and 2 creatures give 6.
    std::size_t creatures = 0;
    if (const GameController* gc = GameController::instance)
        for (const auto& world : gc->creaturesArray)
            creatures += world.size();
    const auto data = PersistentDataManager::Instance();
    setText(debugText, "creaturesArray.Length = " + std::to_string(creatures) +
                           "\n worldData.Length = " + std::to_string(data ? data->worldData.size() : 0));
}

void UISettings::OnResetSaveButtonPressed() {
    if (const auto data = PersistentDataManager::Instance()) data->ResetSavedData();
}

void UISettings::OnKillRemotePressed() {
    if (const auto data = PersistentDataManager::Instance()) data->KillRemoteSave();
}

void UISettings::GetBetaReward1() {
    if (GameController* gc = GameController::instance) gc->AddGems(100, "BetaReward", "1");
    setActive(betaReward1Button, false);
    if (const auto data = PersistentDataManager::Instance()) data->betaReward1Collected = true;
}

void UISettings::OnPrivacyPressed() {
    if (UIIngame* ui = hud()) ui->ShowuiPrivacyCCPA();
}
