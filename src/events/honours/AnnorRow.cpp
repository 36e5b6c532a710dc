/*
 * Builds the whole picture of one honour in the constructor, around the step that AddTrophies
 * settles on. That step supplies the description and, while the honour is unfinished, the awards
 * and progress beside the button. A completed honour, or one without steps, gets a seal and a
 * footer picture in their place. Player state is read during construction only, so a row does not
 * follow later changes and has to be built anew to show them.
 */
#include "events/honours/AnnorRow.h"

#include "core/CGameStatusMgr.h"
#include "engine/Engine.h"
#include "engine/text/RichText.h"
#include "shop/award/Crediting.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;
using honours::Section;

namespace {

constexpr const char* kAwardFont = "Annor/DuzeZurez_RewardsFont.fnt";
constexpr int kFooterY = 20;

// The numbers of the award pictures.
constexpr int kPictureCoins = 1;
constexpr int kPictureLife = 2;
constexpr int kPictureUnlimitedLives = 3;
// Item pictures are numbered after the three fixed ones: item id 1 uses picture 4.
constexpr int kPictureBeforeItems = 3;

// The count is a child of the icon and starts `overlap` short of its right edge: on an icon 50
// wide, an overlap of 8 puts it at x 42.
Sprite& AddAwardIcon(Node& row, int picture, Vec2 at, const std::string& count, float overlap, float kerning = -3)
{
    Sprite& icon = ui::AddSprite(row, fmt::format("Annor/DuzeZurez_RewardPic{}.png", picture), at);
    ui::AddLabel(icon,
                 {.font = kAwardFont,
                  .at = {icon.Width() - overlap, icon.Height() / 2},
                  .anchor = anchors::kLeft,
                  .kerning = kerning},
                 count);
    return icon;
}

std::string Times(int count)
{
    return fmt::format("x{}", count);
}

} // namespace

AnnorRow::AnnorRow(const honours::Row& row, const AnnorInfo& info, Callback<> onButton) : Chainable(Picture(kPicture))
{
    SetTag(row.honour);
    ui::AddSprite(*this, info.NameImage, {213, 135});
    ui::AddSprite(*this, info.Icon, {60, 96});
    const AnnorDes* step = AddTrophies(row.honour, info);
    if (step) {
        AddDescription(*step);
    }
    // Both tests are needed. A finished honour still has a step, since AddTrophies falls back to
    // the last one, and a null step must not reach the dereferences below.
    if (!step || row.section == Section::Complete) {
        ui::AddSprite(*this, "Annor/DuzeZurez_Seal.png", {397, 107});
        ui::AddSprite(*this, "Annor/DuzeZurez_AchievementCompleted.png", {Width() / 2, kFooterY});
        return;
    }
    AddButton(row, std::move(onButton));
    AddAwards(step->Award);
    AddProgress(*step);
}

// The result points into `info.Des`, so it is valid only as long as `info` is.
const AnnorDes* AnnorRow::AddTrophies(int honour, const AnnorInfo& info)
{
    const AnnorDes* current = nullptr;
    Vec2 at{138, 95};
    for (const auto& [id, step] : info.Des) {
        ui::AddSprite(*this, "Annor/DuzeZurez_Trophy_0.png", at);
        // The first match wins. With three steps and the second one current, only the first trophy
        // is drawn as earned; without a match all three are.
        if (!current && GameStatus().CheckSomeAnnorCanShow(honour, id)) {
            current = &step;
        }
        if (!current) {
            ui::AddSprite(*this, "Annor/DuzeZurez_Trophy_1.png", at).Scaled(1.5f).Run(ScaleTo(0.5f, 1));
        }
        at.x += 36;
    }
    // Reads as (current or no steps) ? current : last step, so rbegin() is not reached on an empty
    // table.
    return current || info.Des.empty() ? current : &info.Des.rbegin()->second;
}

void AnnorRow::AddButton(const honours::Row& row, Callback<> onButton)
{
    const bool claims = row.section == Section::Claimable;
    Button& button = ui::AddButton(
        *this,
        {.pictures = claims ? "Annor/DuzeZurez_Claim" : "Annor/DuzeZurez_Go", .at = {377, 107}, .tag = row.honour},
        std::move(onButton));
    if (claims) {
        ui::AddArmature(button, "Annor/actions/DuzeZurez.ExportJson", 0, button.Center(), 100);
    }
}

void AnnorRow::AddDescription(const AnnorDes& step)
{
    const TextStyle style{.face = "fonts/sunset-serial-bold.TTF", .size = 21, .color = {138, 90, 43}};
    Add<RichText>(ui::BracketsToMarkup(ui::Word(step.DesTxtID)), style).Anchored(anchors::kLeft).At(123, 58);
}

/// There is room for two.
void AnnorRow::AddAwards(const ItemList& awards)
{
    ui::AddSprite(*this, "Annor/DuzeZurez_Rewards.png", {64, kFooterY});
    if (!awards.empty()) {
        AddAward(awards[0], {141, kFooterY});
    }
    if (awards.size() > 1) {
        // Four digits of coins reach further right: after 999 coins the second award stays at 231,
        // after 1000 it moves to 241.
        const bool firstIsWide = awards[0].Type == RewardCoins && awards[0].Count >= 1000;
        AddAward(awards[1], {firstIsWide ? 241 : 231, kFooterY});
    }
}

void AnnorRow::AddAward(const sItemOutInfo& award, Vec2 at)
{
    if (award.Type == RewardCoins) {
        AddAwardIcon(*this, kPictureCoins, at, std::to_string(award.Count), 8);
    } else if (award.Type == RewardItem) {
        AddAwardIcon(*this, kPictureBeforeItems + award.Id, at, Times(award.Count), 5);
    } else if (award.Type == RewardLife && award.Id == award::kSingleLifeId) {
        // The single life has to be tested before the next branch, which takes every other life
        // award as unlimited lives.
        AddAwardIcon(*this, kPictureLife, at, Times(award.Count), 5);
    } else if (award.Type == RewardLife) {
        // The id carries the number of periods: kUnlimitedLifeId + 2 shows x2, while
        // kUnlimitedLifeId itself and the id after it both show x1. The label underneath shows the
        // award's count.
        const int periods = std::max(award.Id - kUnlimitedLifeId, 1);
        Sprite& icon = AddAwardIcon(*this, kPictureUnlimitedLives, at, Times(periods), 4, -1);
        ui::AddLabel(icon,
                     {.font = kAwardFont, .at = {icon.Width() / 2, -2}, .anchor = anchors::kBottom, .kerning = -3},
                     ui::RewardCountText({RewardLife, kUnlimitedLifeId, award.Count}))
            .Scaled(0.7f);
    }
}

void AnnorRow::AddProgress(const AnnorDes& step)
{
    const honours::Progress progress = honours::ProgressOf(step, honours::PlayerAchievements());
    ui::AddSprite(*this, "Annor/DuzeZurez_Progress_0.png", {361, kFooterY}, 1);
    Add<ProgressBar>("Annor/DuzeZurez_Progress_1.png").At(361, kFooterY).Z(2).SetPercent(progress.percent);
    ui::AddLabel(*this, {.font = "Annor/DuzeZurez_ProgressFont.fnt", .at = {361, 22}, .kerning = -1}, progress.text);
}
