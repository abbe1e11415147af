#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devtools/Cheat.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "platform/core/Ref.h"

namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Cheats {

// The testers' text console: a line of "cheat command arguments" separated by blanks. While the line is
// typed, the output shows the matching cheats and commands with their parameters and descriptions and
// completes names; confirming the line runs the command. A name matches when the typed word occurs in
// it (the empty word matches every name).
//
// The input line sits on the console's own object; the output text's parent is the output panel.
class CheatController : public Vellicor::Bean::BeanComponent {
public:
    using Words = std::vector<std::string>;
    using CheatTable = std::vector<std::pair<std::string, std::shared_ptr<Cheat>>>;

    // How a confirmed line ended.
    enum class RunResult { ran, notFound, missingArgument, badNumber, unsupportedType };

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::InputField> inputField;
    Words words;  // unused: each line is split afresh
    Engine::Ref<Engine::Text> outputText;
    CheatTable cheats;  // by name, in registration order

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCalueChanged(const std::string& inText);
    void OnEndEdit(const std::string& inText);
    // Appends a text to the output (mail TO_CONSOLE).
    void addToLog(std::string inText);

    // Adds a cheat under a name; a name given again replaces the earlier cheat in its place.
    void registerCheat(const std::string& inName, std::shared_ptr<Cheat> inCheat);
    // Splits at every blank, keeping empty words ("a  b " gives "a", "", "b", "").
    static Words split(const std::string& inText);

    // The help for a line being typed: either a replacement of the input (a completion) or the output.
    struct Help {
        std::optional<std::string> replaceInput;
        std::string output;
    };
    Help help(const Words& inWords) const;
    void commandHelp(const Words& inWords);
    RunResult commandrun(const Words& inWords);

private:
    struct Match;
    Match match(const Words& inWords) const;
    const Cheat* find(const std::string& inName) const;
    void setOutput(const std::string& inText);
    void showOutputPanel(bool inShown);
};

}  // namespace Cheats
