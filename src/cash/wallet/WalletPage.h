#pragma once

#include "ui/DragList.h"
#include "ui/ModalPanel.h"

/// What the wallet's two pages share: the panel, and on it a list of rows or a notice in its place.
class WalletPage : public ui::ModalPanel {
public:
    /// Takes a row out of the list; the last one leaves a notice.
    void DeleteCallBack(engine::Node& row);

protected:
    /// Each page opens the other this far above itself.
    static constexpr int kPageStepZ = 1100;

    struct Layout {
        const char* panel;
        engine::Vec2 closeAt;
        const char* listMask;
        engine::Vec2 listAt;
        const char* row;
        float rowPitch;
        float listTop;   ///< Where the rows' upper end rests in the list's window.
        float scrollEnd; ///< The offset that shows the last row.
    };

    explicit WalletPage(const Layout& layout) : m_layout(layout) {}

    void AddPanel();
    /// Replaces the list or notice with a list of blank rows, and returns them from the top down. The place to which
    /// the list was scrolled is kept if it has as many rows as before.
    std::vector<engine::Sprite*> ShowRows(int count);
    /// Replaces the list or notice, unless it is that very notice.
    void ShowEmptyList(const char* picture);

    /// The page has shrunk away after a tap on its close button.
    virtual void CloseLayerCallBack() = 0;

private:
    void CloseCallBack();

    Layout m_layout;
    engine::Handle<ui::DragList> m_pScrollView;
    int m_nLastRowCount = 0;
};
