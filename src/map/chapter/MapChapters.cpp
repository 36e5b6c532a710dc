/*
 * Works out which chapter is in view and what is locked or still to be won there. m_nPageIndex
 * starts from the current stage, and notifyAddScene moves it on; the unlock checks and the ice
 * animation read it. Awards come from the economy tables, by level for the bubbles and by chapter
 * for the pass award.
 */
#include "map/chapter/MapChapters.h"

#include <fmt/core.h>

#include <cstdint>

#include "core/CGameStatusMgr.h"
#include "data/CConfigFileMgr.h"
#include "engine/text/CharMapLabel.h"
#include "map/chapter/MapPages.h"
#include "map/panels/ChapterUnlockLayer.h"
#include "shop/award/AwardLayer.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kLevelsPerChapter = 20;
constexpr int kTagUnlockPanel = 100111;
constexpr int kTagChapterButtonBase = 10000;

// Levels 1 to 20 give chapter 1 and level 21 gives 2. The subtraction is done in 64 bits, so even
// the lowest int cannot overflow.
int ChapterOf(int level)
{
    return static_cast<int>((std::int64_t{level} - 1) / kLevelsPerChapter + 1);
}

/// Only boosters, diamonds and coins have an icon.
void AddAwardIcon(Node& bubble, const sItemOutInfo& award)
{
    std::string picture;
    if (award.Type == RewardItem)
        picture = fmt::format("BuyItem/ui_Item_{}.png", award.Id);
    else if (award.Type == RewardDiamonds)
        picture = "shop/ui_diamond.png";
    else if (award.Type == RewardCoins)
        picture = "shop/ui_coin.png";
    // An award whose picture does not exist leaves the bubble empty.
    if (!Picture::Exists(picture))
        return;

    Sprite& icon = ui::AddSprite(bubble, picture, bubble.Center(), 1);
    // Fits the icon to a width of 45 for boosters and 40 for the rest. The count label is a child
    // and would shrink too, so it gets the inverse scale: an icon at 0.5 has its label at 2.
    icon.SetScale((award.Type == RewardItem ? 45.0f : 40.0f) / icon.Width());
    // The character after the digits is drawn as a times sign.
    icon.Add<CharMapLabel>("SelectStage/ui_SelectStage_Number_5.png", Size(13, 20), '0',
                           fmt::format(":{}", award.Count))
        .Anchored(anchors::kTop)
        .At(icon.Width() / 2, 0)
        .Z(5)
        .Scaled(1 / icon.Scale());
}

} // namespace

MapChapters::MapChapters(BigSelectStageLayer& map)
    : MapPart(map), m_nPageIndex(ChapterOf(GameStatus().GetCurrentStage()))
{
}

void MapChapters::ShowNeedUnlock()
{
    ui::ShowTip(Map(), "SelectStage/RedEnvelope_ClaimFailTip.png");
}

// The map calls this every 0.2 seconds. A chapter counts as open if its unlock entry is not 0 or
// if it holds the level reached; a page beyond the configured chapters loses the panel as well.
void MapChapters::CloseUnlockPanelIfLocked()
{
    const CGameStatusMgr& status = GameStatus();
    const bool exists = m_nPageIndex <= std::ssize(CConfigFileMgr::instance()->getSelectStageShowInfo());
    const bool isOpen =
        status.GetStageUnlockInfo(m_nPageIndex) != 0 || m_nPageIndex == ChapterOf(status.GetReachStage());
    if (!exists || !isOpen)
        Host().RemoveChildByTag(kTagUnlockPanel);
}

void MapChapters::CheckAddItemShowInStage(Button& stageButton, int level)
{
    const ItemList& awards = ItemsOf(CConfigFileMgr::instance()->getEcnomicInfo().StageAward, level);
    const int reach = GameStatus().GetReachStage();
    // With level 12 reached, 11 gets no bubble, 13 does, and 12 does until its pass award is
    // marked 1.
    if (awards.empty() || level < reach || (level == reach && GameStatus().GetStagePassAwardInfo(level) == 1))
        return;

    Node& holder = ui::MenuOf(stageButton);
    // Drops the bubble of an earlier call, so repeated calls do not pile up bubbles under one tag.
    holder.RemoveChildByTag(kTagAwardBubbleBase + level);
    const Vec2 at = stageButton.Position() + Vec2(stageButton.Width() / 2 - 30, 60);
    // Staggers the bubbles along a chapter: level 25 waits 5 * 0.04 + 0.1 = 0.3 seconds, level 40
    // only 0.1.
    const float turn = static_cast<float>(level % kLevelsPerChapter) * 0.04f + 0.1f;
    Sprite& bubble = ui::AddSprite(holder, "SelectStage/ui_SelectStage_Pao.png", at, 20, kTagAwardBubbleBase + level)
                         .Anchored(anchors::kLeft)
                         .Scaled(0.01f)
                         .Run(Sequence(Delay(turn), ScaleTo(0.3f, 1)))
                         .Run(ui::Bob({0, 6}, 1));
    // Only the first award is shown; the check for an empty list above makes front() valid.
    AddAwardIcon(bubble, awards.front());
}

void MapChapters::ShowChapterUnlock()
{
    ui::Open<ChapterUnlockLayer>(Host(), 100, kTagUnlockPanel);
}

void MapChapters::DoUnLockScene()
{
    ui::PlaySound("sound/GenerateSpecial.mp3");
    // Menus count from 0 and chapters from 1: chapter 3 uses menu 2 and the button tagged 10003.
    // If either is absent, only the sound plays.
    const Menu* menu = Map().Pages().TapMenu(m_nPageIndex - 1);
    Button* button = menu ? menu->ChildByTag<Button>(kTagChapterButtonBase + m_nPageIndex) : nullptr;
    if (!button)
        return;
    ui::AddArmature(Map(), "SelectStage/actions/iceUnlock.ExportJson", 0, button->Position() + ui::Origin(), 100);
    button->SetNormalPicture("SelectStage/ui_SelectStage_UnLock.png");
}

void MapChapters::HandleChapterPassAward(const Button& stageButton)
{
    // The button's tag is its level, so tag 45 looks up chapter 3.
    const ItemList& awards =
        ItemsOf(CConfigFileMgr::instance()->getEcnomicInfo().PassChapter, ChapterOf(stageButton.Tag()));
    if (!awards.empty())
        ui::Open<AwardLayer>(Host(), 1, ui::kTagRewardPanel).FillData(AwardKindWelcomeBack, awards, {});
}

void MapChapters::notifyAddScene()
{
    // The offset uses the old index, since page n starts n - 1 widths in: from chapter 1 it
    // scrolls one width, and then the index becomes 2.
    Map().Pages().View().ScrollTo({-static_cast<float>(kPageWidth) * static_cast<float>(m_nPageIndex), 0});
    ++m_nPageIndex;
}
