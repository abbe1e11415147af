/*
 * Builds the start-up scene in code: first the objects and services the loader depends on, then
 * the GameLoader and its canvas. The helpers create controls and store handles to them in the
 * loader's fields, and the buttons call back into the loader through a handle to it. The last step
 * checks those fields against a list of names, so it must follow all the binding.
 */
#include "scenes/LoaderScene.h"

#include "game/audio_text/Localizator.h"
#include "game/save/PersistentDataManager.h"
#include "game/startup/GameLoader.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/AdsFront.h"
#include "scenes/SceneBindings.h"
#include "scenes/StartupUi.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/FacebookManager.h"

namespace Scenes {
namespace {

// Most of the art here is the plain "white" sprite tinted with one of these. The last number is
// the opacity: barBack at 0.55 lets what is behind it show through.
constexpr Engine::Color background{0.04f, 0.05f, 0.14f, 1.0f};
constexpr Engine::Color splash{0.10f, 0.16f, 0.36f, 1.0f};
constexpr Engine::Color logoRu{0.55f, 0.24f, 0.62f, 1.0f};
constexpr Engine::Color logoEn{0.22f, 0.55f, 0.62f, 1.0f};
constexpr Engine::Color barBack{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Engine::Color barFill{0.47f, 0.80f, 0.36f, 1.0f};
constexpr Engine::Color social{0.26f, 0.40f, 0.70f, 1.0f};
constexpr Engine::Color dim{1.0f, 1.0f, 1.0f, 0.7f};

// The two logos share one place, size and caption key and differ in name and tint, so they cover
// each other if both are active. The title fills the logo's box and follows its size.
Engine::GameObject& logo(const std::string& name, Engine::Transform& parent, Engine::Color color) {
    auto& rect = StartupUi::box(name, parent, {540, 1300}, {820, 300});
    StartupUi::image(rect, "white", color);
    auto& title = StartupUi::text(StartupUi::cover("Title", rect.transform()), 120, StartupUi::ink);
    title.setFontStyle(Engine::Text::FontStyle::Bold);
    StartupUi::localize(title, "ui_loader_logo");
    return rect.gameObject();
}

Engine::Button& signInButton(const std::string& name, Engine::Transform& parent, Engine::Vector2 centre,
                             const std::string& key) {
    auto& button = StartupUi::button(name, parent, centre, {560, 110}, "white");
    // Used without a null check: it relies on StartupUi::button having put an Image on the
    // button's object.
    button.GetComponent<Engine::Image>()->setColor(social);
    StartupUi::localize(StartupUi::labelOf(button), key).setColor(StartupUi::ink);
    return button;
}

void buildProgress(GameLoader& loader, Engine::Transform& parent) {
    // Positions inside the panel are measured in the panel, not the canvas: x 460 is the middle of
    // its 920 width. The bar, 880 wide, runs from 20 to 900, and the text sits above it.
    auto& panel = StartupUi::box("Progress", parent, {540, 430}, {920, 180});
    loader.uiProgress = panel.gameObject().ref();
    StartupUi::image(StartupUi::box("Bar", panel.transform(), {460, 55}, {880, 60}), "white", barBack);
    // Has the same box as the bar and is made after it, so it is drawn on top and covers it fully
    // at the end of loading.
    auto& fill =
        StartupUi::image(StartupUi::box("Fill", panel.transform(), {460, 55}, {880, 60}), "white", barFill);
    // A filled image draws only the part its fill amount gives, which is what lets progressImage
    // show progress without being resized.
    fill.setType(Engine::Image::Type::Filled);
    fill.setFillMethod(Engine::Image::FillMethod::Horizontal);
    loader.progressImage = fill.ref<Engine::Image>();
    loader.progressText =
        StartupUi::text(StartupUi::box("Text", panel.transform(), {460, 135}, {880, 70}), 44, StartupUi::ink)
            .ref<Engine::Text>();
}

void buildButtons(GameLoader& loader, Engine::Transform& parent) {
    // The click handlers get this handle and not a plain reference to the loader.
    const auto target = loader.ref<GameLoader>();
    auto& playButtons = StartupUi::box("PlayButtons", parent, {540, 560}, {1080, 240});
    loader.uiPlayButtons = playButtons.gameObject().ref();
    // Placed within the 1080 x 240 panel, so {540, 120} is its centre. Hiding the panel through
    // uiPlayButtons hides the button too.
    auto& play =
        StartupUi::button("PlayButton", playButtons.transform(), {540, 120}, {600, 180}, "ui_button");
    StartupUi::localize(StartupUi::labelOf(play), "ui_btn_play").setFontSize(64);
    StartupUi::onClick(play, target, &GameLoader::OnPlayPressed);

    auto& warning = StartupUi::localize(
        StartupUi::text(StartupUi::box("FBWarning", parent, {540, 380}, {940, 90}), 34, StartupUi::ink),
        "ui_loader_fb_warning");
    // The loader gets the warning's whole object and not its text, because it is shown and hidden
    // while its words come from the key.
    loader.textFBWarning = warning.gameObject().ref();
    auto& fb = signInButton("ConnectFBButton", parent, {540, 280}, "ui_loader_connect");
    loader.buttonConnectFB = fb.gameObject().ref();
    StartupUi::onClick(fb, target, &GameLoader::OnFbConnectPressed);
    auto& gpg = signInButton("ConnectGPGButton", parent, {540, 150}, "ui_loader_play_games");
    loader.buttonConnectGPG = gpg.gameObject().ref();
    StartupUi::onClick(gpg, target, &GameLoader::OnGPGConnectPressed);
    // Takes the same place as the GPG button, so only one of the two can be on screen without an
    // overlap.
    auto& apple = signInButton("ConnectAppleButton", parent, {540, 150}, "ui_loader_apple");
    loader.buttonConnectApple = apple.gameObject().ref();
    StartupUi::onClick(apple, target, &GameLoader::OnAppleConnectPressed);
    // Shown only by the Play screen.
    for (Engine::GameObject* hidden : {&warning.gameObject(), &gpg.gameObject(), &apple.gameObject()})
        hidden->SetActive(false);
}

// The loader's binding list: everything its screens show or hide.
SceneBindings& requireLoader(SceneBindings& out, const GameLoader& loader) {
    // Each row pairs a field with the name it is reported under. A control newly bound in this
    // file needs a row here, or its absence goes unnoticed.
    out.require({{"GameLoader.uiSplash", loader.uiSplash},
                 {"GameLoader.logo_RU", loader.logo_RU},
                 {"GameLoader.logo_EN", loader.logo_EN},
                 {"GameLoader.uiProgress", loader.uiProgress},
                 {"GameLoader.progressImage", loader.progressImage},
                 {"GameLoader.progressText", loader.progressText},
                 {"GameLoader.uiPlayButtons", loader.uiPlayButtons},
                 {"GameLoader.textFBWarning", loader.textFBWarning},
                 {"GameLoader.buttonConnectFB", loader.buttonConnectFB},
                 {"GameLoader.buttonConnectGPG", loader.buttonConnectGPG},
                 {"GameLoader.buttonConnectApple", loader.buttonConnectApple},
                 {"GameLoader.versionText", loader.versionText},
                 {"GameLoader.fbIdText", loader.fbIdText}});
    // Returned so that the caller can chain the report.
    return out;
}

}  // namespace

// The scene argument is not used; the objects are created through the current runtime.
void buildLoaderScene(Engine::Scene& /*scene*/) {
    Engine::Runtime& runtime = Engine::Runtime::current();
    // Objects wake in the order they are made: the saved record first, then the localiser that reads it.
    runtime.createObject("GameManager").AddComponent<PersistentDataManager>();
    runtime.createObject("Localizator").AddComponent<Vellicor::Localizator>(&runtime.device());
    FacebookManager::ensure();
    // Comes before the analytics, whose start loads the cross-promotion video through this front.
    AdsFront::ensure();
    AnalyticsManager::ensure();

    auto& root = runtime.createObject("SceneLoader");
    // The loader's fields are still empty here and are filled before this function returns, so
    // code that runs as the component is added must not use them.
    auto& loader = root.AddComponent<GameLoader>();
    auto& canvas = StartupUi::canvas("Canvas", root.transform());
    // Siblings are drawn in the order they are made, so the background comes first, then the
    // splash, with the progress bar and buttons over both.
    StartupUi::image(StartupUi::cover("Background", canvas.transform()), "white", background);

    auto& splashArt = StartupUi::cover("Splash", canvas.transform());
    StartupUi::image(splashArt, "white", splash);
    loader.uiSplash = splashArt.gameObject().ref();
    // The logos are children of the splash, so hiding the splash hides whichever logo is active.
    loader.logo_RU = logo("LogoRU", splashArt.transform(), logoRu).ref();
    loader.logo_EN = logo("LogoEN", splashArt.transform(), logoEn).ref();

    buildProgress(loader, canvas.transform());
    buildButtons(loader, canvas.transform());
    // This line of text lies along the bottom edge, 20 to 70 high, and the id text near the top,
    // 1835 to 1885. Both get only size and colour here, no wording.
    loader.versionText =
        StartupUi::text(StartupUi::box("VersionText", canvas.transform(), {540, 45}, {700, 50}), 28, dim)
            .ref<Engine::Text>();
    loader.fbIdText =
        StartupUi::text(StartupUi::box("FbIdText", canvas.transform(), {540, 1860}, {900, 50}), 28, dim)
            .ref<Engine::Text>();

    // The handles are read at this moment, so a field bound after this line would be reported as
    // missing.
    requireLoader(SceneBindings::on(root, "SceneLoader"), loader).report();
}

}  // namespace Scenes
