/*
 * Builds the consent screen: a canvas with a full background and one panel holding a caption, an
 * info text, two link buttons and a confirm button. The manager component is created first,
 * because each button's click is routed to one of its methods and each text is handed back to it
 * as a ref. The builder puts no wording into the texts. The binding record at the end checks the
 * five text refs, so it has to come after they are set.
 */
#include "scenes/PolicyScene.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneBindings.h"
#include "scenes/StartupUi.h"
#include "services/consent/PolicyManager.h"

namespace Scenes {
namespace {

constexpr Engine::Color background{0.07f, 0.09f, 0.20f, 1.0f};
constexpr Engine::Color linkButton{0.36f, 0.47f, 0.78f, 1.0f};

}  // namespace

void buildPolicyScene(Engine::Scene& /*scene*/) {
    auto& root = Engine::Runtime::current().createObject("ScenePolicy");
    auto& manager = root.AddComponent<PolicyManager>();
    // All three buttons share this ref as the target of their clicks.
    const auto target = manager.ref<PolicyManager>();

    auto& canvas = StartupUi::canvas("Canvas", root.transform());
    StartupUi::image(StartupUi::cover("Background", canvas.transform()), "white", background);
    // Children of the panel use x 470, half of its width of 940, to sit in the middle. Their y
    // values fall from 1080 to 140; moving or enlarging one row needs a look at its neighbours, as
    // Caption and Info are only 20 apart (300 between centres, less 90 and 190).
    auto& panel = StartupUi::box("Panel", canvas.transform(), {540, 980}, {940, 1240});
    StartupUi::image(panel, "ui_panel", Engine::Color::white());

    auto& caption = StartupUi::text(StartupUi::box("Caption", panel.transform(), {470, 1080}, {860, 180}), 64,
                                    StartupUi::ink);
    caption.setFontStyle(Engine::Text::FontStyle::Bold);
    manager.CaptionText = caption.ref<Engine::Text>();
    manager.InfoText =
        StartupUi::text(StartupUi::box("Info", panel.transform(), {470, 780}, {860, 380}), 42, StartupUi::ink)
            .ref<Engine::Text>();

    auto& privacy = StartupUi::button("PrivacyButton", panel.transform(), {470, 500}, {700, 120}, "white");
    // Relies on StartupUi::button putting the Image on the button's own object, since the result
    // is used without a check.
    privacy.GetComponent<Engine::Image>()->setColor(linkButton);
    StartupUi::labelOf(privacy).setColor(StartupUi::ink);
    manager.PolicyText = StartupUi::labelOf(privacy).ref<Engine::Text>();
    StartupUi::onClick(privacy, target, &PolicyManager::OnPrivacyButtonPress);

    auto& terms = StartupUi::button("TermsButton", panel.transform(), {470, 350}, {700, 120}, "white");
    terms.GetComponent<Engine::Image>()->setColor(linkButton);
    StartupUi::labelOf(terms).setColor(StartupUi::ink);
    manager.TermsText = StartupUi::labelOf(terms).ref<Engine::Text>();
    StartupUi::onClick(terms, target, &PolicyManager::OnTermsButtonPress);

    auto& confirm =
        StartupUi::button("ConfirmButton", panel.transform(), {470, 140}, {760, 150}, "ui_button");
    StartupUi::labelOf(confirm).setFontSize(52);
    manager.ComfirmText = StartupUi::labelOf(confirm).ref<Engine::Text>();
    StartupUi::onClick(confirm, target, &PolicyManager::OnConfirmPressed);

    SceneBindings& bindings = SceneBindings::on(root, "ScenePolicy");
    bindings.require({{"PolicyManager.CaptionText", manager.CaptionText},
                      {"PolicyManager.InfoText", manager.InfoText},
                      {"PolicyManager.PolicyText", manager.PolicyText},
                      {"PolicyManager.TermsText", manager.TermsText},
                      {"PolicyManager.ComfirmText", manager.ComfirmText}});
    bindings.report();
}

}  // namespace Scenes
