#pragma once

#include "engine/text/TtfLabel.h"

namespace engine {

class TextField;

/// Is asked before a text field changes. Each answers whether the change may happen; one left out allows it.
struct TextFieldDelegate {
    std::function<bool(TextField&)> mayFocus{};
    std::function<bool(TextField&)> mayBlur{};
    /// The Enter key arrives as "\n"; allowed, it gives up the keyboard and inserts nothing.
    std::function<bool(TextField&, std::string_view inserted)> mayInsert{};
    std::function<bool(TextField&, std::string_view deleted)> mayDelete{};
};

/// One line of editable text, which shows its placeholder while empty. It takes the keyboard only by Focus.
class TextField : public Chainable<TextField, TtfLabel> {
public:
    TextField(std::string_view placeholder, std::string_view fontPath, float size);

    TextField& SetDelegate(TextFieldDelegate delegate);
    TextField& SetPlaceholder(std::string_view placeholder);
    TextField& SetPlaceholderColor(Color color);

    /// Each answers whether the delegates allowed it.
    bool Focus();
    bool Blur();
    bool HasFocus() const;

    void InsertText(std::string_view text);
    void DeleteBackward();

    std::string Describe() const override { return std::string(ShownText()); }

protected:
    std::string_view ShownText() const override { return Text().empty() ? m_strPlaceholder : Text(); }
    void OnExit() override;
    void Draw(Painter& painter) override;

private:
    TextFieldDelegate m_delegate;
    std::string m_strPlaceholder;
    Color m_placeholderColor{127, 127, 127};
};

} // namespace engine
