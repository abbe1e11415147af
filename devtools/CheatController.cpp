/*
 * Turns the console's input line into help while it is edited and into a command call when editing
 * ends. Both paths cut the line with split() and resolve it with match(); the number of words,
 * empty ones included, tells how far the line has got. help() either completes the line or
 * describes it, and commandrun() parses the arguments and runs the command. Results go to
 * outputText, where setOutput() replaces the text and addToLog() appends to it.
 */
#include "devtools/CheatController.h"

#include <charconv>
#include <cstddef>

#include "devtools/commands/Evo.h"
#include "devtools/commands/OfferWall.h"
#include "devtools/commands/Save.h"
#include "game/framework/MailEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using Vellicor::Observer::MailEnum;

namespace Cheats {

namespace {

constexpr const char* kPressSpace = "\n press space ;-)";
constexpr const char* kPressEnter = "Press enter ;-)";

// Any part of a name matches, not only its start, and empty text matches every name.
bool matches(const std::string& inName, const std::string& inTyped) {
    return inName.find(inTyped) != std::string::npos;
}

// " [a, b]": the label before it ends in a blank of its own, so the output holds two there.
std::string listOf(const std::vector<std::string>& inItems) {
    std::string out = " [";
    for (std::size_t i = 0; i < inItems.size(); ++i)
        out += (i ? ", " : "") + inItems[i];
    return out + "]";
}

// A parameter "count" of type Int32 with default 5 reads "count<Int32> = 5".
std::vector<std::string> parameterList(const CheatCommand& inCommand) {
    std::vector<std::string> out;
    for (const CheatParameter& p : inCommand.parameters)
        out.push_back(p.name + "<" + CheatParameter::typeName(p.type) + ">" +
                      (p.defaultValue ? " = " + *p.defaultValue : ""));
    return out;
}

std::string joined(const CheatController::Words& inWords) {
    std::string out;
    for (std::size_t i = 0; i < inWords.size(); ++i)
        out += (i ? " " : "") + inWords[i];
    return out;
}

// A decimal whole number with an optional sign that fits the type; nothing else.
std::optional<int> parseInt(const std::string& inWord) {
    // from_chars accepts a leading minus but no plus, so "+5" is read from its second character.
    const char* begin = inWord.data() + (inWord.starts_with('+') ? 1 : 0);
    const char* end = inWord.data() + inWord.size();
    if (begin == end || *begin == '+') return std::nullopt;
    int value = 0;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    // Both tests are needed: the error covers values too large for int, and the end test refuses
    // "12a", where parsing stops after the 2.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// What the typed words select: the typed names, completed where exactly one name matches, and the
// matching cheats and commands.
struct CheatController::Match {
    std::string cheat;
    std::string command;
    std::vector<std::string> cheatNames;
    const Cheat* theCheat = nullptr;  // exactly one cheat matched
    // These point into the vector that the cheat's commands() returns by reference, so a Match
    // must not outlive a change to it.
    std::vector<const CheatCommand*> commands;
    const CheatCommand* theCommand = nullptr;  // exactly one of its commands matched

    std::vector<std::string> commandNames() const {
        std::vector<std::string> out;
        for (const CheatCommand* c : commands)
            out.push_back(c->name);
        return out;
    }
};

const Vellicor::Bean::BeanTable& CheatController::beanTable() {
    // Built once and shared by all controllers; it binds TO_CONSOLE to addToLog.
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<CheatController>().handle<&CheatController::addToLog>(
            MailEnum::TO_CONSOLE);
    return table;
}

void CheatController::Start() {
    registerCheat("evo", std::make_shared<Commands::Evo>());
    registerCheat("offerwall", std::make_shared<Commands::OfferWall>());
    registerCheat("save", std::make_shared<Commands::Save>());
    Engine::InputField* field = gameObject().GetComponent<Engine::InputField>();
    if (!field) {
        Engine::Log::error("CheatController: no input line on {}", gameObject().name());
        return;
    }
    inputField = field->ref<Engine::InputField>();
    // The listeners hold a reference handle instead of this, so an event arriving after the
    // controller is gone finds null and does nothing.
    const auto self = ref<CheatController>();
    field->onValueChanged.AddListener([self](const std::string& text) {
        if (CheatController* c = self.get()) c->OnCalueChanged(text);
    });
    field->onEndEdit.AddListener([self](const std::string& text) {
        if (CheatController* c = self.get()) c->OnEndEdit(text);
    });
}

void CheatController::OnEnable() {
    BeanComponent::OnEnable();
    // Emptied and hidden on every enable; the first edit shows the panel again.
    setOutput("");
    showOutputPanel(false);
}

void CheatController::OnDisable() {
    BeanComponent::OnDisable();
}

void CheatController::OnCalueChanged(const std::string& inText) {
    showOutputPanel(true);
    commandHelp(split(inText));
}

void CheatController::OnEndEdit(const std::string& inText) {
    // Cleared before the run, so text that the command appends starts on an empty output.
    setOutput("");
    commandrun(split(inText));
}

void CheatController::addToLog(std::string inText) {
    if (Engine::Text* t = outputText.get()) t->setText(t->text() + inText);
}

// A known name gets the new cheat in its old place, which keeps names unique and the listing order
// stable.
void CheatController::registerCheat(const std::string& inName, std::shared_ptr<Cheat> inCheat) {
    for (auto& [name, cheat] : cheats)
        if (name == inName) {
            cheat = std::move(inCheat);
            return;
        }
    cheats.emplace_back(inName, std::move(inCheat));
}

CheatController::Words CheatController::split(const std::string& inText) {
    // Starts with one word and adds another at every blank, so "" gives one empty word, "evo" one
    // word and "evo " two, the second empty. help() relies on these empty words to see that a name
    // was finished with a blank.
    Words out(1);
    for (const char c : inText) {
        if (c == ' ')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

const Cheat* CheatController::find(const std::string& inName) const {
    for (const auto& [name, cheat] : cheats)
        if (name == inName) return cheat.get();
    return nullptr;
}

// With evo, offerwall and save registered, "ev" selects evo alone and is completed to it, while
// "o" fits evo and offerwall and stays as typed.
CheatController::Match CheatController::match(const Words& inWords) const {
    Match m;
    m.cheat = inWords.empty() ? "" : inWords[0];
    m.command = inWords.size() < 2 ? "" : inWords[1];
    for (const auto& [name, cheat] : cheats)
        if (cheat && matches(name, m.cheat)) m.cheatNames.push_back(name);
    // Commands are searched only once a single cheat is settled, so an unknown or ambiguous cheat
    // leaves the command list empty.
    if (m.cheatNames.size() != 1) return m;
    m.cheat = m.cheatNames.front();
    m.theCheat = find(m.cheat);
    // A missing or empty second word matches every command, so a cheat with just one command has
    // it selected already.
    for (const CheatCommand& c : m.theCheat->commands())
        if (matches(c.name, m.command)) m.commands.push_back(&c);
    if (m.commands.size() == 1) {
        m.theCommand = m.commands.front();
        m.command = m.theCommand->name;
    }
    return m;
}

// Completions are tried first and return a new line with no output; otherwise the output describes
// the stage reached. Completion cannot loop: a completed line carries full names, so the
// comparisons with the typed words no longer differ on the next pass.
CheatController::Help CheatController::help(const Words& w) const {
    const std::size_t n = w.size();
    const Match m = match(w);
    std::vector<std::string> parameters;
    if (m.theCommand) {
        // A blank after a shortened command name replaces it with the full one: "save res "
        // becomes "save reset " if reset is the only match.
        if (n == 3 && w[2].empty() && m.command != w[1]) return {m.cheat + " " + m.command + " ", ""};
        parameters = parameterList(*m.theCommand);
    }
    // A blank after a shortened cheat name completes it: "sa " becomes "save ", or "save" if
    // nothing matches the second word. A single matching command is filled in as well.
    if (m.theCheat && n == 2 && m.cheat != w[0]) {
        if (m.commands.empty()) return {m.cheat, ""};
        if (m.theCommand) return {m.cheat + " " + m.command + " ", ""};
        return {m.cheat + " ", ""};
    }
    // A command without parameters needs no further words, so the line is cut back to the two
    // names and the next pass shows the enter hint.
    if (m.theCheat && n > 2 && m.theCommand && m.theCommand->parameters.empty())
        return {m.cheat + " " + m.command, ""};

    std::string out;
    if (n == 1) {
        out = "Cheats: " + listOf(m.cheatNames);
        if (m.theCheat) {
            // Typing "ev" gives "Cheats:  [evo]" with the space hint; the enter hint replaces the
            // list only for a fully typed cheat that has no commands.
            if (m.cheat != w[0] || !m.theCheat->commands().empty())
                out += kPressSpace;
            else
                out = kPressEnter;
        } else if (m.cheatNames.empty()) {
            out = "Cheats not found";
        }
    } else if (n == 2) {
        out = m.cheat + " commands: " + listOf(m.commandNames());
        if (m.theCommand) {
            if (m.command != w[1])
                out += kPressSpace;
            else if (!parameters.empty())
                out = m.cheat + " " + m.command + " " + listOf(parameters);
            else
                out = kPressEnter;
        } else if (m.commands.empty()) {
            out = "Command not found";
        }
    } else if (n > 2) {
        // An ambiguous command has no parameters to show yet, so the typed line is echoed instead.
        if (m.theCommand)
            out = m.cheat + " " + m.command + " " + listOf(parameters);
        else if (m.commands.empty())
            out = "Command not found";
        else
            out = joined(w);
    } else {
        out = joined(w);
    }
    // Applies at every stage, even to a lone cheat name when that cheat has a single command.
    if (m.theCommand) out += "\n" + m.theCommand->description;
    return {std::nullopt, out};
}

void CheatController::commandHelp(const Words& inWords) {
    Engine::Log::info("{}", inWords.size());
    Help h = help(inWords);
    if (!h.replaceInput) {
        setOutput(h.output);
        return;
    }
    // The field tells its listeners again, so the help runs once more on the completed line.
    if (Engine::InputField* field = inputField.get()) {
        field->setText(*h.replaceInput);
        // The caret goes behind the replaced text, so typing continues there.
        field->MoveTextEnd();
    }
}

// All arguments are parsed before the command is called, so a missing or bad one ends the line
// without any effect of the command. Words beyond the last parameter are ignored.
CheatController::RunResult CheatController::commandrun(const Words& w) {
    const Match m = match(w);
    // Looked up again by exact name because match() settles only on a single hit: a command "add"
    // beside "addAll" is ambiguous there, yet typed in full it still runs.
    const Cheat* cheat = find(m.cheat);
    const CheatCommand* command = nullptr;
    if (cheat)
        for (const CheatCommand& c : cheat->commands())
            if (c.name == m.command) command = &c;
    // A line that names nothing runnable answers with what the help says of it.
    if (!command) {
        setOutput(help(w).output);
        return RunResult::notFound;
    }
    CheatArguments arguments;
    for (std::size_t i = 0; i < command->parameters.size(); ++i) {
        const CheatParameter& p = command->parameters[i];
        // Words 0 and 1 are the cheat and the command, so the first parameter is word 2.
        const std::size_t at = i + 2;
        const bool given = at < w.size();
        switch (p.type) {
            case CheatParameterType::Int32: {
                // An empty word counts as not typed for a number, so a trailing blank falls back
                // to the default.
                const bool typed = given && !w[at].empty();
                if (!typed && !p.defaultValue) {
                    setOutput(help(w).output);
                    return RunResult::missingArgument;
                }
                const std::string& word = typed ? w[at] : *p.defaultValue;
                // Defaults are stored as text and pass through the same parser, so a malformed
                // default is reported like a typed one.
                const std::optional<int> value = parseInt(word);
                if (!value) {
                    const std::string error = "Not a whole number for <" + p.name + ">: " + word;
                    Engine::Log::warning("Console: {}", error);
                    setOutput(error);
                    return RunResult::badNumber;
                }
                arguments.emplace_back(*value);
                break;
            }
            case CheatParameterType::String:
                // Unlike a number, an empty word is a real argument here: a trailing blank passes
                // "" even when a default exists.
                if (!given && !p.defaultValue) {
                    setOutput(help(w).output);
                    return RunResult::missingArgument;
                }
                arguments.emplace_back(given ? w[at] : *p.defaultValue);
                break;
            // Single ends here, with or without a default.
            default: {
                const std::string error = std::string("Zumbalek!!! ALARMA!!! Console new type is ") +
                                          CheatParameter::typeName(p.type);
                Engine::Log::error("Zumbalek!!! ALARMA!!!");
                Engine::Log::error("{}", error);
                setOutput(error);
                return RunResult::unsupportedType;
            }
        }
    }
    Engine::Log::info("Console: {} {}", m.cheat, command->name);
    command->run(arguments);
    return RunResult::ran;
}

void CheatController::setOutput(const std::string& inText) {
    if (Engine::Text* t = outputText.get()) t->setText(inText);
}

void CheatController::showOutputPanel(bool inShown) {
    Engine::Text* t = outputText.get();
    if (!t) return;
    // The panel is the text's parent object; a text without a parent is left as it is.
    if (Engine::Transform* panel = t->transform().parent()) panel->gameObject().SetActive(inShown);
}

}  // namespace Cheats
