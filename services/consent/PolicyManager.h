#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio_text/LocItem.h"
#include "game/audio_text/LocaleType.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// The consent screen: the privacy policy and terms links and the confirm button. It runs before the
// game's localiser exists, so it reads the text table itself. While the player reads, the loader scene
// is loaded behind it with its activation held; confirming records the acceptance and lets it in.
class PolicyManager final : public Engine::Component {
public:
    static constexpr std::string_view missingText = "Localization error!";
    static constexpr const char* nextScene = "SceneLoader";

    // Fonts by name, set in the scene: the main one serves English and Russian, the second the rest.
    std::string fontMain = "DejaVu Sans";
    std::string fontSecond = "WenQuanYi Micro Hei";
    static LocaleType locale;  // the language chosen from the system language
    std::vector<Vellicor::LocItem> locItems;
    static std::string locString;  // the name of `locale`: "EN", "RU" ...
    Engine::Ref<Engine::Text> CaptionText;
    Engine::Ref<Engine::Text> InfoText;
    Engine::Ref<Engine::Text> PolicyText;
    Engine::Ref<Engine::Text> TermsText;
    Engine::Ref<Engine::Text> ComfirmText;
    std::shared_ptr<Engine::AsyncOperation> asyncLoader;  // the held load of the loader scene
    static std::map<std::string, Vellicor::LocItem, std::less<>> locDict;

    // The row's text in `locale`; "Localization error!" for a key the table lacks.
    static std::string GetLoc(std::string_view key);

    void OnPrivacyButtonPress();
    void OnTermsButtonPress();
    // Records the acceptance, then lets the loader scene replace this one.
    void OnConfirmPressed();

    // Reads the text table.
    void Awake() override;
    // Chooses the language and fonts, fills the texts and starts loading the loader scene.
    void Start() override;

    template <class V>
    void fields(V& v) {
        v("locItems", locItems);
    }

private:
    void loadTable();
    void buildDictionary();
    void switchFonts() const;
    void fillTexts();
};
