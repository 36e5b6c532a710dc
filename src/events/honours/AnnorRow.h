#pragma once

#include "engine/nodes/Sprite.h"
#include "events/honours/AnnorRules.h"

/// One honour on the board: its trophies, its current step and, until it is complete, a Claim or Go button.
class AnnorRow : public engine::Chainable<AnnorRow, engine::Sprite> {
public:
    static constexpr const char* kPicture = "Annor/DuzeZurez_List.png";

    AnnorRow(const honours::Row& row, const AnnorInfo& info, engine::Callback<> onButton);

private:
    /// Returns the step that the row is about: the first not earned, or else the last. Null without steps.
    const AnnorDes* AddTrophies(int honour, const AnnorInfo& info);
    void AddButton(const honours::Row& row, engine::Callback<> onButton);
    void AddDescription(const AnnorDes& step);
    void AddAwards(const ItemList& awards);
    void AddAward(const sItemOutInfo& award, engine::Vec2 at);
    void AddProgress(const AnnorDes& step);
};
