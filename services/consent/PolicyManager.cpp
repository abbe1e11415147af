/*
 * Runs the consent screen from text lookup to scene change. Awake parses the text table into
 * locItems and indexes it by key; Start then picks the language, sets fonts and texts, and begins
 * a held load of the next scene. OnConfirmPressed releases that load. The language and the index
 * are static, so GetLoc works without an instance, but it finds texts only after Awake has run.
 */
#include "services/consent/PolicyManager.h"

#include <utility>

#include "core_library/backend/BackendController.h"
#include "game/audio_text/Localizator.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/io/Json.h"
#include "platform/io/TextAssets.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

using com::tamblix::backend::BackendController;

LocaleType PolicyManager::locale = LocaleType::EN;
std::string PolicyManager::locString = "EN";
std::map<std::string, Vellicor::LocItem, std::less<>> PolicyManager::locDict;

std::string PolicyManager::GetLoc(std::string_view key) {
    const auto row = locDict.find(key);
    if (row == locDict.end()) return std::string(missingText);
    return row->second.text(locale);
}

void PolicyManager::OnPrivacyButtonPress() {
    BackendController::Instance().openPrivacy();
}

void PolicyManager::OnTermsButtonPress() {
    BackendController::Instance().openTerms();
}

void PolicyManager::OnConfirmPressed() {
    BackendController::Instance().policyRepositories->accepting();
    if (asyncLoader) {
        asyncLoader->allowSceneActivation = true;
    } else {
        // Confirmed before the screen started its load: go on all the same.
        Engine::SceneManager::LoadScene(nextScene);
    }
}

void PolicyManager::Awake() {
    loadTable();
    buildDictionary();
}

void PolicyManager::Start() {
    // The locale has to be set first: switchFonts and fillTexts both depend on it.
    locale = Vellicor::Localizator::LocaleOf(Engine::Runtime::current().device().systemLanguage());
    locString = std::string(Vellicor::Localizator::LocaleName(locale));
    switchFonts();
    fillTexts();
    asyncLoader = Engine::SceneManager::LoadSceneAsync(nextScene);
    asyncLoader->allowSceneActivation = false;
}

void PolicyManager::loadTable() {
    const std::string text =
        Engine::Runtime::current().assets().load(Vellicor::Localizator::tableAsset).value_or(std::string());
    // A missing table ends up as empty text and is passed over without a log; with no rows,
    // lookups return missingText.
    if (text.empty()) return;
    if (!Engine::Json::read(text, *this)) Engine::Log::error("Localization file corrupted");
}

void PolicyManager::buildDictionary() {
    // The index is static and outlives the screen, so old rows are cleared first. emplace keeps
    // the first row when a key occurs twice.
    locDict.clear();
    for (const Vellicor::LocItem& row : locItems)
        locDict.emplace(row.key, row);
}

void PolicyManager::switchFonts() const {
    const std::string& font = locale == LocaleType::EN || locale == LocaleType::RU ? fontMain : fontSecond;
    for (Engine::Text* text : Engine::Object::FindObjectsOfType<Engine::Text>(true))
        if (text->font() != font) text->setFont(font);
}

void PolicyManager::fillTexts() {
    const std::pair<Engine::Ref<Engine::Text>*, const char*> rows[] = {
        {&CaptionText, "policy_welcome2"}, {&InfoText, "policy_info"},       {&PolicyText, "policy_policy"},
        {&TermsText, "policy_terms"},      {&ComfirmText, "policy_confirm"},
    };
    // A Ref that yields no text object is skipped, so the other labels are still filled.
    for (const auto& [text, key] : rows)
        if (Engine::Text* t = text->get()) t->setText(GetLoc(key));
}
