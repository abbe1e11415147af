/*
 * Gives scripts two ways into the testers' tools: typing a line into the cheat console, and
 * running a self-test by name. The console path finds the controller in the scene, wakes it if
 * needed and goes through its real input field, as a tester would. Both report misuse by throwing
 * ScriptError.
 */
#include "scenes/CheatCommands.h"

#include <array>
#include <ostream>
#include <sstream>
#include <string>

#include "devtools/CheatController.h"
#include "devtools/selftest/BoosterPackModelTest.h"
#include "devtools/selftest/ShuttleTest.h"
#include "devtools/selftest/UtilsTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Scenes {
namespace {

using Cheats::CheatController;
using Engine::ScriptDriver;
using Engine::ScriptError;

struct SelfTest {
    const char* name;
    void (*run)();
};
// Names are matched exactly. The usage text in selftest lists them by hand, so a new row needs a
// change there and in the array size.
constexpr std::array<SelfTest, 4> kSelfTests{{
    {"shuttle", &Vellicor::Test::ShuttleTest::t},
    {"booster", &BoosterPackModelTest::t},
    {"booster2", &BoosterPackModelTest::t2},
    {"utils", &UtilsTest::t},
}};

CheatController& consoleOf(ScriptDriver& driver) {
    // The argument includes inactive objects; a hidden console would otherwise not be found and
    // could not be woken below.
    const auto found = Engine::Object::FindObjectsOfType<CheatController>(true);
    if (found.empty()) throw ScriptError("no cheat console in this scene");
    CheatController& console = *found.front();
    if (!console.gameObject().activeInHierarchy()) {
        console.gameObject().SetActive(true);
        // Its start, which registers the cheats and listens to the input line, runs on the next frame.
        driver.runFrames(1);
    }
    // SetActive changes only the object's own flag, so an inactive parent still keeps the console
    // hidden.
    if (!console.gameObject().activeInHierarchy())
        throw ScriptError("the cheat console cannot be shown here");
    return console;
}

void console(ScriptDriver& driver, const ScriptDriver::Args& a, std::ostream& out) {
    if (a.empty()) throw ScriptError("usage: console LINE");
    std::string line;
    for (const std::string& word : a)
        line += (line.empty() ? "" : " ") + word;
    CheatController& c = consoleOf(driver);
    Engine::InputField* field = c.inputField.get();
    if (!field) throw ScriptError("the cheat console has no input line");
    // Ending the edit is what confirms the line, so the text has to be set before it. No frame
    // runs before the output is read, so text written in a later frame is not printed.
    field->ActivateInputField();
    field->setText(line);
    field->DeactivateInputField();
    const Engine::Text* output = c.outputText.get();
    if (output && !output->text().empty()) out << output->text() << "\n";
}

void selftest(const ScriptDriver::Args& a) {
    if (a.size() == 1)
        for (const SelfTest& test : kSelfTests)
            if (a[0] == test.name) return test.run();
    throw ScriptError("usage: selftest shuttle|booster|booster2|utils");
}

}  // namespace

void CheatCommands::addTo(ScriptDriver& driver) {
    driver.addCommand("console", console);
    driver.addCommand("selftest",
                      [](ScriptDriver&, const ScriptDriver::Args& a, std::ostream&) { selftest(a); });
}

}  // namespace Scenes
