#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class Graphic;
class Input;
class Text;

// A one-line text entry. Clicking it selects it and starts an edit (the caret goes to the end); while it
// is being edited, typed text goes in at the caret one character at a time, Backspace removes the
// character before the caret, and Return ends the edit. Selecting anything else, or disabling the
// field, ends it too; each end sends onEndEdit with the text.
//
// Every change of the text sends onValueChanged, a set from code included (SetTextWithoutNotify does
// not). A listener may set the text again while the notice runs: the notice then starts over with the
// newest text, so every listener ends up seeing the final text, and a set to the same text is no change.
// Listeners that keep changing the text back and forth are stopped after a bounded number of rounds,
// with an error in the log.
//
// Text is UTF-8; the caret and characterLimit (0: none) count characters (code points).
class InputField : public Selectable {
public:
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& value) { set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { set(value, false); }
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int value);
    int caretPosition() const { return caret_; }
    void setCaretPosition(int value);
    void MoveTextEnd();
    // The label that shows the text, and the graphic shown while the text is empty.
    void setTextComponent(Ref<Text> label);
    Text* textComponent() const { return label_.get(); }
    void setPlaceholder(Ref<Graphic> placeholder);
    Graphic* placeholder() const { return placeholder_.get(); }

    // Whether an edit is running (the field is selected and interactable).
    bool isFocused() const { return editing_; }
    void ActivateInputField() { Select(); }
    void DeactivateInputField();

    // Called by the event system each frame for the selected field.
    void processKeyboard(const Input& input);

    void onSelect() override;
    void onDeselect() override;
    void OnEnable() override;

    static constexpr int kMaxNoticeRounds = 16;

private:
    void set(const std::string& value, bool notify);
    void insert(const std::string& character);
    void backspace();
    void sendValueChanged();
    void endEdit();
    void updateLabel();
    int length() const;

    std::string text_;
    int caret_ = 0;
    int characterLimit_ = 0;
    Ref<Text> label_;
    Ref<Graphic> placeholder_;
    bool editing_ = false;
    bool notifying_ = false;
    bool changedDuringNotice_ = false;
};

}  // namespace Engine
