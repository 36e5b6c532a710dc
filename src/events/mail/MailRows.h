#pragma once

#include "core/state/MailState.h"
#include "data/records/Mail.h"
#include "engine/nodes/Button.h"

#include <vector>

namespace ui {
class DragList;
}

/// One list of the mailbox, newest on top, in its window on the board. A row and its button are tagged with the mail's
/// id.
class MailRows : public engine::Chainable<MailRows, engine::Node> {
public:
    MailRows(MailKind kind, const MailList& mails, engine::Callback<engine::Button&> onUse);

    bool IsEmpty() const { return m_vRows.empty(); }
    /// Null for a row that has left or is leaving.
    engine::Node* RowOf(int id) const;
    engine::Button* ButtonOf(int id) const;
    int LowestOffset() const { return m_nLowestOffset; }

    /// Slides the row out; the older ones close the gap.
    void Dismiss(engine::Node& row, engine::Callback<> onGone);
    /// Scrolls back to the newest mails and moves every row one place up.
    void RaiseAll();

private:
    void FillGiftRow(engine::Node& row, const MailDataDes& gift);
    void FillRow(engine::Node& row, const char* title, const std::string& text, const std::string& button,
                 const std::string& pressed);

    engine::Callback<engine::Button&> m_onUse;
    engine::Handle<ui::DragList> m_pList;
    std::vector<engine::Node*> m_vRows; ///< Oldest first.
    int m_nLowestOffset = 0;
    int m_nHighestOffset = 0;
};
