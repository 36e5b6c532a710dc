/*
 * A label that the user can type into, at its end only. Focus isn't stored in the field: the
 * Director's input holds the one focused field, and HasFocus compares against it. Focus, Blur and
 * the edits first ask the delegate, and a refusal leaves things as they were.
 */
#include "engine/text/TextField.h"

#include "engine/app/Director.h"
#include "engine/render/Painter.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Takes the question by value, since its answer may replace the delegate.
template <class Question, class... Args>
bool Allows(Question question, Args&&... args)
{
    // A question that the delegate leaves unset counts as a yes.
    return !question || question(args...);
}

} // namespace

TextField::TextField(std::string_view placeholder, std::string_view fontPath, float size) : Chainable(fontPath, size)
{
    SetPlaceholder(placeholder);
}

TextField& TextField::SetDelegate(TextFieldDelegate delegate)
{
    m_delegate = std::move(delegate);
    return *this;
}

TextField& TextField::SetPlaceholder(std::string_view placeholder)
{
    m_strPlaceholder = placeholder;
    Relayout();
    return *this;
}

TextField& TextField::SetPlaceholderColor(Color color)
{
    m_placeholderColor = color;
    return *this;
}

bool TextField::HasFocus() const
{
    return Director::Current().GetInput().FocusedField() == this;
}

bool TextField::Focus()
{
    Input& input = Director::Current().GetInput();
    TextField* holder = input.FocusedField();
    // The order matters: this field's own delegate is asked first, so a refusal there doesn't take
    // the focus from the holder, whose delegate may still refuse to let go.
    if (holder != this && Allows(m_delegate.mayFocus, *this) && (!holder || holder->Blur())) {
        input.SetFocusedField(this);
    }
    return HasFocus();
}

bool TextField::Blur()
{
    if (HasFocus() && Allows(m_delegate.mayBlur, *this)) {
        Director::Current().GetInput().SetFocusedField(nullptr);
    }
    // Also true for a field that didn't have the focus, so it means "not focused now".
    return !HasFocus();
}

void TextField::OnExit()
{
    // Leaves without asking mayBlur, since a refusal would keep the input pointing at a field that
    // is no longer in the scene.
    if (HasFocus()) {
        Director::Current().GetInput().SetFocusedField(nullptr);
    }
}

void TextField::InsertText(std::string_view text)
{
    // Takes text up to the first newline and drops the rest: `ab\ncd` adds `ab`, then the newline
    // asks to end the editing, even if `ab` was refused.
    const std::string_view line = text.substr(0, text.find('\n'));
    if (!line.empty() && Allows(m_delegate.mayInsert, *this, line)) {
        SetText(Text() + std::string(line));
    }
    if (line.size() < text.size() && Allows(m_delegate.mayInsert, *this, "\n")) {
        Blur();
    }
}

void TextField::DeleteBackward()
{
    const std::string text = Text();
    // An offset in bytes where the last character starts, so one of several bytes goes as a whole.
    const std::size_t last = LastCharacterOffset(text);
    if (!text.empty() && Allows(m_delegate.mayDelete, *this, text.substr(last))) {
        SetText(text.substr(0, last));
    }
}

void TextField::Draw(Painter& painter)
{
    constexpr int kStepsPerBlink = kStepsPerSecond / 2;
    constexpr float kCaretWidth = 2;

    DrawText(painter, Text().empty() ? m_placeholderColor.WithAlpha(Opacity()) : GetColor());
    // The caret shows for half a second and hides for the next; at 60 steps a second, steps 0 to
    // 29 show it and 30 to 59 don't.
    if (HasFocus() && Director::Current().StepCount() / kStepsPerBlink % 2 == 0) {
        // In an empty field the caret stands just left of the placeholder, otherwise right after
        // the text.
        painter.FillRect({Text().empty() ? -kCaretWidth : Width(), 0, kCaretWidth, Height()}, {GetColor()});
    }
}

} // namespace engine
