// The script driver's command lines, as a program driving the game would send them: each input is a
// few lines run on a fresh headless runtime with a board object and a few controls to aim at. Every line must
// get an answer ending in "ok" or "error: ..." and nothing else may go wrong.

#include <memory>
#include <sstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Runtime.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr std::size_t MAX_LINES = 16;
// Longer runs are the driver's own limit to check, not something to wait for here.
constexpr double MAX_FRAMES = 120;

// Lines whose run time grows with their argument are left out.
bool worthRunning(const std::string& line) {
    const auto words = Engine::ScriptDriver::split(line);
    if (words.empty()) return true;
    if ((words[0] == "frames" || words[0] == "seconds") && words.size() == 2) {
        try {
            const double count = Engine::ScriptDriver::toNumber(words[1], "count");
            return words[0] == "frames" ? count <= MAX_FRAMES : count <= MAX_FRAMES / 60.0;
        } catch (const Engine::ScriptError&) {
            return true;
        }
    }
    return true;
}

bool answered(const std::string& answer) {
    if (answer.empty()) return true;  // blank lines and comments
    if (answer.back() != '\n') return false;
    const std::string_view lines(answer.data(), answer.size() - 1);
    const auto start = lines.rfind('\n');
    const std::string_view last = lines.substr(start == std::string_view::npos ? 0 : start + 1);
    return last == "ok" || last.starts_with("error: ");
}

Engine::RectTransform& box(const std::string& name, Engine::Transform& parent, Engine::Vector2 center,
                           Engine::Vector2 size) {
    auto& rect = Engine::RectTransform::Create(name, &parent);
    rect.setAnchors({0, 0}, {0, 0});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(center);
    return rect;
}

// A board object for the pointer commands, and a canvas with a button, a label and a text field for
// click, type and dump.
void buildScene(Engine::Runtime& runtime) {
    runtime.input().setScreenSize(540, 960);
    runtime.createObject("Main Camera").AddComponent<Engine::Camera>();
    auto& board = runtime.createObject("Board");
    runtime.createObject("Egg", &board.transform()).AddComponent<Engine::BoxCollider2D>();

    auto& canvas = runtime.createObject("Canvas").AddComponent<Engine::Canvas>();
    auto& play = box("Play", canvas.transform(), {540, 300}, {400, 120}).gameObject();
    play.AddComponent<Engine::Image>();
    play.AddComponent<Engine::Button>();
    box("Title", canvas.transform(), {540, 1600}, {800, 100})
        .gameObject()
        .AddComponent<Engine::Text>()
        .setText("Vellicor");
    auto& field = box("Name", canvas.transform(), {540, 960}, {800, 100}).gameObject();
    field.AddComponent<Engine::Image>();
    auto& input = field.AddComponent<Engine::InputField>();
    auto& label =
        box("Label", field.transform(), {400, 50}, {780, 90}).gameObject().AddComponent<Engine::Text>();
    input.setTextComponent(label.ref<Engine::Text>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fuzz::ScratchFolder folder;
    auto clock = std::make_unique<Engine::FakeClock>();
    Engine::FakeClock& fakeClock = *clock;
    Engine::Runtime::Options options;
    options.dataDir = folder.path();
    options.clock = std::move(clock);
    options.random = std::make_unique<Engine::FakeRandom>(1);
    Engine::Runtime runtime(std::move(options));
    buildScene(runtime);
    Engine::HeadlessBackend backend;
    Engine::ScriptDriver driver(runtime, backend, &fakeClock);

    std::istringstream in{std::string(Fuzz::text(data, size))};
    std::size_t lines = 0;
    for (std::string line; lines < MAX_LINES && std::getline(in, line); ++lines) {
        if (!worthRunning(line)) continue;
        std::ostringstream out;
        const bool goOn = driver.execute(line, out);
        Fuzz::check(answered(out.str()), "a line without an answer");
        if (!goOn) break;
    }
    // An edit still open would report to the field after the runtime is gone.
    runtime.system<Engine::EventSystem>().SetSelectedGameObject(nullptr);
    return 0;
}
