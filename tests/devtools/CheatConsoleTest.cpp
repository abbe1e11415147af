/*
 * Drives the cheat console the way a tester types into it and checks both its answers and the
 * effect on the game. Changing the input text makes the console show help or complete the line;
 * ending the edit runs the line, and the answer replaces the help in the output text.
 * Parameterised tables cover the help texts and the rejected lines, while single tests cover the
 * commands that run, mails to the console, script lines and the word splitter. The fixture seeds
 * world 2 with three creatures so that a fill, or the lack of one, shows in the record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/CheatController.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;
using Cheats::CheatController;

// The game scene with its console open, as a tester leaves it after the cheat button.
class Console : public ::testing::Test {
protected:
    // Seeds levels 14, 14 and 17 in world 2, then finds the scene's single CheatController and
    // activates its object directly, without going through the cheat button. The frame afterwards
    // lets the newly active console start before anything is typed.
    Console()
        : game_([](PersistentData& d) {
              BoardScenarioTest::knowUpTo(d, 8);
              BoardScenarioTest::put(d, 2, 0, 14);
              BoardScenarioTest::put(d, 2, 1, 14);
              BoardScenarioTest::put(d, 2, 2, 17);
          }) {
        const auto found = Engine::Object::FindObjectsOfType<CheatController>(true);
        EXPECT_EQ(found.size(), 1u);
        console_ = found.front();
        console_->gameObject().SetActive(true);
        game_.run("frames 1");
    }

    // Types a whole text into the console's line, as a paste does.
    void type(const std::string& inText) { field().setText(inText); }
    Engine::InputField& field() { return *console_->inputField; }
    std::string output() const { return console_->outputText->text(); }
    // Types the line and confirms it.
    std::string confirm(const std::string& inLine) {
        field().ActivateInputField();
        type(inLine);
        // Ending the edit is what submits the line, so the output has to be read after this call.
        // A command that runs without an answer leaves it empty, which is how the tests tell
        // success from a help text.
        field().DeactivateInputField();
        return output();
    }
    PersistentData& data() { return *PersistentDataManager::Instance(); }
    // The levels in one world row of the saved record, in slot order.
    std::vector<int> levels(const std::vector<WorldStruct>& inRows, int inWorld) {
        std::vector<int> out;
        for (const CreatureStruct& slot : inRows[static_cast<std::size_t>(inWorld)].creaturesArray)
            if (slot.level >= 0) out.push_back(slot.level);
        return out;
    }

    BoardScenario game_;
    CheatController* console_ = nullptr;
};

struct HelpCase {
    const char* name;
    const char* typed;
    const char* inputAfter;  // the line once the console completed it
    const char* output;
};

// Found by GoogleTest through argument-dependent lookup, it makes a failing case print its name
// instead of the raw bytes of the struct.
void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

const char* const kWorld = "Заполняем мир мобиками; <inWorld> индекс мира 0-6";
// The letter after "in" is the Cyrillic U+0421, escaped because it looks just like a Latin C. The
// expected parameter line below must use the same letter, or the texts differ in a way the eye
// cannot see.
const char* const kFill =
    "Заполняем все миры мобиками; <in\u0421ountSkin> количество скинов на одного мобика";
const char* const kSave = "Генерим приход нового сейва!";

class ConsoleHelp : public Console, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(ConsoleHelp, ShowsTheMatchesAndCompletesTheLine) {
    const HelpCase& c = GetParam();
    // The empty line is reached by clearing a typed one.
    if (std::string(c.typed).empty()) type("x");
    type(c.typed);
    EXPECT_EQ(field().text(), c.inputAfter);
    // A completion puts the caret at the end, ready for the next word.
    if (std::string(c.typed) != c.inputAfter) {
        // The size is in bytes, which equals the caret's character position here because the
        // completed lines in the table are plain ASCII.
        EXPECT_EQ(field().caretPosition(), static_cast<int>(std::string(c.inputAfter).size()));
    }
    EXPECT_EQ(output(), c.output);
}

// The composed texts live in namespace-scope strings because the case tables keep only their
// c_str() pointers. They must stay defined above the tables and unchanged for as long as the tests
// run.
const std::string kWorldHelp = std::string("evo commands:  [world]\n press space ;-)\n") + kWorld;
const std::string kWorldParams = std::string("evo world  [inWorld<Int32>]\n") + kWorld;
const std::string kSaveHelp = std::string("Cheats:  [save]\n press space ;-)\n") + kSave;
const std::string kSaveEnter = std::string("Press enter ;-)\n") + kSave;
const std::string kFillParams = std::string("evo fill  [in\u0421ountSkin<Int32> = 0]\n") + kFill;
const std::string kShowParams =
    "offerwall show  [number<Int32> = 0]\nПоказываем по индексу <number> offerwall";

// A blank is what triggers completion, and only where a word has a single match. "ev " becomes
// "evo " and stops there, since world and fill are both possible, whereas "off s" becomes
// "offerwall show " at once. With several matching cheats, as in "e f 2", nothing is completed and
// the command is reported as not found.
INSTANTIATE_TEST_SUITE_P(
    Typing, ConsoleHelp,
    ::testing::Values(HelpCase{"PartialCheat", "ev", "ev", "Cheats:  [evo]\n press space ;-)"},
                      // Two commands: the blank completes the cheat only.
                      HelpCase{"BlankAfterPartialCheat", "ev ", "evo ", "evo commands:  [world, fill]"},
                      HelpCase{"PartialCommand", "evo wor", "evo wor", kWorldHelp.c_str()},
                      HelpCase{"BlankAfterPartialCommand", "evo wor ", "evo world ", kWorldParams.c_str()},
                      HelpCase{"DefaultInTheParameters", "evo fill", "evo fill", kFillParams.c_str()},
                      HelpCase{"SingleCommandCheat", "save", "save", kSaveHelp.c_str()},
                      // A command without parameters takes no third word.
                      HelpCase{"WordAfterParameterless", "save genNewSave x", "save genNewSave",
                               kSaveEnter.c_str()},
                      // One command: the blank after the partial cheat completes both.
                      HelpCase{"PartialBoth", "off s", "offerwall show ", kShowParams.c_str()},
                      HelpCase{"Empty", "", "", "Cheats:  [evo, offerwall, save]"},
                      HelpCase{"UnknownCheat", "zoo", "zoo", "Cheats not found"},
                      HelpCase{"UnknownCommand", "evo x", "evo x", "Command not found"},
                      HelpCase{"SeveralCheats", "e f 2", "e f 2", "Command not found"}),
    [](const auto& inInfo) { return std::string(inInfo.param.name); });

TEST_F(Console, EvoWorldTwoFillsThatWorldWithOneCreatureOfEachLevel) {
    EXPECT_EQ(confirm("evo world 2"), "");
    game_.run("frames 1");
    // World w holds levels 6w + 1 to 6w + 6, so world 2 gets 13 to 18. The seeded 14, 14, 17 would
    // show up as duplicates if the old creatures had stayed.
    EXPECT_EQ(levels(data().worldData, 2), (std::vector<int>{13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(data().worldData[2].creaturesNum, 6);
    int onBoard = 0;
    // The live board is counted as well as the record, because a fill that changed only one of
    // them would leave the two out of step.
    for (const auto& cell : GameController::instance->creaturesArray[2])
        onBoard += cell ? 1 : 0;
    EXPECT_EQ(onBoard, 6) << "the three creatures that were there are gone";
}

TEST_F(Console, EvoWorldFiveFillsItInEveryBranch) {
    confirm("evo world 5");
    game_.run("frames 1");
    // 6 * 5 + 1 = 31 is the first level of world 5, and the same six levels are expected in the
    // science, culture and war rows.
    const std::vector<int> expected{31, 32, 33, 34, 35, 36};
    EXPECT_EQ(levels(data().worldData, 5), expected);
    EXPECT_EQ(levels(data().worldDataCulture, 5), expected);
    EXPECT_EQ(levels(data().worldDataWar, 5), expected);
}

TEST_F(Console, EvoFillPutsEveryLevelOnTheBoardWithItsSkins) {
    confirm("evo fill 2");
    game_.run("frames 1");
    int creatures = 0;
    for (int w = 0; w < GameController::WORLDS; ++w)
        creatures +=
            static_cast<int>(levels(data().worldData, w).size() + levels(data().worldDataCulture, w).size() +
                             levels(data().worldDataWar, w).size());
    // The 42 are seven worlds of six levels, and the 2 * 12 are twelve more creatures for each of
    // the two other branches, 66 in total.
    EXPECT_EQ(creatures, 42 + 2 * 12);
    EXPECT_EQ(data().skins.getItemCount(13, BranchType::science), 2);
    EXPECT_EQ(data().skins.getItemCount(40, BranchType::war), 2);
    // With two copies per creature the copies would add up to 132, so a count of 66 shows that
    // Count() is about distinct skins and not about copies.
    EXPECT_EQ(data().skins.Count(), 42 + 2 * 12);
}

// Lines that name nothing runnable or carry a bad number answer in the output and leave the board.
struct BadLine {
    const char* name;
    const char* line;
    const char* output;
};
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}
class ConsoleBadLine : public Console, public ::testing::WithParamInterface<BadLine> {};

// World 2 is compared because the fixture filled it: a bad line that fell back to some fill of
// that world would change its 14, 14, 17.
TEST_P(ConsoleBadLine, AnswersAndChangesNothing) {
    const BadLine& c = GetParam();
    const std::vector<int> before = levels(data().worldData, 2);
    EXPECT_EQ(confirm(c.line), c.output);
    game_.run("frames 1");
    EXPECT_EQ(levels(data().worldData, 2), before);
}

// A number has to be a whole 32-bit integer with nothing after it, so "2x" and 99999999999 are
// refused by name. The indexes 7 and -1 parse well but lie outside worlds 0 to 6; they produce no
// message, and the board must still be untouched.
INSTANTIATE_TEST_SUITE_P(
    Confirming, ConsoleBadLine,
    ::testing::Values(
        BadLine{"MissingNumber", "evo world", kWorldParams.c_str()},
        BadLine{"NotANumber", "evo world abc", "Not a whole number for <inWorld>: abc"},
        BadLine{"NumberWithTrailingText", "evo world 2x", "Not a whole number for <inWorld>: 2x"},
        BadLine{"NumberTooLarge", "evo world 99999999999", "Not a whole number for <inWorld>: 99999999999"},
        BadLine{"WorldOutOfRange", "evo world 7", ""}, BadLine{"NegativeWorld", "evo world -1", ""},
        BadLine{"AmbiguousCommand", "evo", "Cheats:  [evo]\n press space ;-)"},
        BadLine{"UnknownCheat", "zoo open", "Command not found"}),
    [](const auto& inInfo) { return std::string(inInfo.param.name); });

TEST_F(Console, AnOffsetOfferwallIndexShowsTheDefaultOne) {
    confirm("offerwall show 5");
    // The script has two lines, two frames and then the ads listing, and the search goes through
    // their joined output. Index 5 must still end in an offerwall being shown.
    EXPECT_NE(game_.run("frames 2\nads").find("showing offerwall"), std::string::npos);
}

TEST_F(Console, GenNewSaveOffersAFresherSave) {
    // The bare cheat name is enough to run here because save has a single command, unlike "evo",
    // which answers with help.
    confirm("save");
    game_.run("frames 2");
    // The HUD's remote-save popup is what the offer opens.
    EXPECT_TRUE(game_.shown("HUDCommon/Windows/UIMessageRemoteSaveFound"));
}

// A cheat whose command has a parameter type the console cannot read.
class Odd : public Cheats::Cheat {
public:
    const std::vector<Cheats::CheatCommand>& commands() const override {
        static const std::vector<Cheats::CheatCommand> table{
            {"run", {{"speed", Cheats::CheatParameterType::Single, std::nullopt}}, "odd", [](const auto&) {
                 ++ran;
             }}};
        return table;
    }
    // The counter is static and outlives a test, so a further test that really runs this cheat
    // would have to reset it or compare with an earlier value.
    static inline int ran = 0;
};

TEST_F(Console, AnUnreadableParameterTypeEndsTheLineWithTheError) {
    auto odd = std::make_shared<Odd>();
    console_->registerCheat("odd", odd);
    // The capture starts before the line is confirmed, since the error is expected both in the
    // output text and in the log.
    Engine::LogCapture log;
    EXPECT_EQ(confirm("odd run 1"), "Zumbalek!!! ALARMA!!! Console new type is Single");
    EXPECT_TRUE(log.contains("error: Zumbalek!!! ALARMA!!!"));
    EXPECT_EQ(Odd::ran, 0);
}

TEST_F(Console, ToConsoleMailsAppendToTheOutput) {
    type("ev");
    // The mail's text is joined directly to what is already shown, without a line break, which is
    // why it brings its own leading blank.
    Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::TO_CONSOLE, std::string(" +more"));
    EXPECT_EQ(output(), "Cheats:  [evo]\n press space ;-) +more");
}

TEST_F(Console, ScriptLineRunsThroughTheConsole) {
    // The script prints the console's answer on a line of its own and then ok, even for a refused
    // number. A command with an empty answer, as below, prints just ok.
    EXPECT_EQ(game_.run("console evo world abc"), "Not a whole number for <inWorld>: abc\nok\n");
    EXPECT_EQ(game_.run("console evo world 2"), "ok\n");
    game_.run("frames 1");
    EXPECT_EQ(levels(data().worldData, 2).size(), 6u);
}

TEST(ConsoleSplit, KeepsEmptyWords) {
    // Two blanks in a row and a trailing blank each yield an empty word. The trailing one matters
    // because it is how a finished word differs from one still being typed; even an empty line
    // gives one word.
    EXPECT_EQ(CheatController::split("a  b "), (CheatController::Words{"a", "", "b", ""}));
    EXPECT_EQ(CheatController::split(""), (CheatController::Words{""}));
}

}  // namespace
