/*
 * Sends text commands to a script driver over a user interface built by the base fixture, and
 * checks that a field's dump remains valid JSON when the typed bytes are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class InputCommandsTest : public UiTesting::UiTest {
protected:
    Engine::HeadlessBackend backend;
    Engine::ScriptDriver driver{rt, backend, &test.clock()};

    std::string run(const std::string& line) {
        std::ostringstream out;
        driver.execute(line, out);
        return out.str();
    }
};

// Typed bytes reach a text field as they are; the dump of the field must still answer, with valid JSON.
TEST_F(InputCommandsTest, DumpAnswersForAFieldHoldingTextThatIsNotUtf8) {
    auto& field = image("Name", {540, 960}, {800, 100}).gameObject().AddComponent<Engine::InputField>();
    auto& label =
        box("Label", field.transform(), {400, 50}, {780, 90}).gameObject().AddComponent<Engine::Text>();
    field.setTextComponent(label.ref<Engine::Text>());
    // Gives the field the focus; the type command names no target.
    click({540, 960});

    EXPECT_EQ(run("type ab\xff"), "ok\n");
    const std::string answer = run("dump Canvas/Name");
    // Guards the cut below, which removes the four characters of "\nok\n" and leaves the JSON.
    ASSERT_TRUE(answer.ends_with("\nok\n")) << answer;
    const auto json = nlohmann::json::parse(answer.substr(0, answer.size() - 4));
    // The byte FF can never occur in UTF-8, and the dump shows it as U+FFFD, written EF BF BD.
    EXPECT_EQ(json["text"], "ab\xEF\xBF\xBD");
}

}  // namespace
