/*
 * Lays out the victory board's title, stars, score and coins and plays their animations. The
 * constructor places everything, with the won stars hidden, and the setters fill in the figures.
 * ShowStars makes the stars land in turn; with a record, the last landing starts a chain in which
 * each step calls the next: cheers and blinking score, stamp, then coins that raise the count one
 * by one. m_nCoins is the count that those coins add to and that the video's bonus is worked out
 * from.
 */
#include "panels/victory/VictoryResults.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "ui/Ui.h"

#include <fmt/core.h>

using namespace engine;

namespace panels {
namespace {

constexpr const char* kCoinPicture = "GameVictory/End_Coin.png";
constexpr int kTagCoinIcon = 100002;
constexpr int kReportStarsBase = 1000;
/// The new best score blinks in the place of the cash rewards' title, which makes way for it meanwhile.
constexpr float kRecordBlinkSeconds = 1;
constexpr int kRecordBlinks = 5;
/// Over the glow of the coins' row.
constexpr int kStampZ = 3;

struct StarPlace {
    const char* won;
    const char* empty;
    Vec2 at; ///< From the middle of the board's lower edge.
    int tag;
    float delay;
    float tilt; ///< Of its burst.
};

// In the order of Stars(), since both are read with the same index. A star shrinks for half a
// second after its delay, so the three land at 0.6, 1.0 and 1.4 seconds.
constexpr StarPlace kStars[] = {
    {"GameVictory/End_Star1.png", "GameVictory/End_EmptyStar_1.png", {-153, 602}, 1, 0.1f, -30},
    {"GameVictory/End_Star2.png", "GameVictory/End_EmptyStar_2.png", {0, 653}, 0, 0.5f, 0},
    {"GameVictory/End_Star3.png", "GameVictory/End_EmptyStar_3.png", {153, 602}, 3, 0.9f, 30},
};

/// How far the coins move left to keep them and their bonus in the middle.
float BonusShift(int coins)
{
    // Goes by the digits of the count before the bonus: 7 coins move by 20, 45 by 65 and 120 by
    // 105.
    if (coins <= 9) {
        return 20;
    }
    return coins <= 99 ? 65 : 105;
}

void OpacityCallBack1(Node& stamp)
{
    ui::PlaySound("sound/NewRecord.mp3");
    stamp.SetVisible(true);
}

} // namespace

VictoryResults::VictoryResults(Node& board) : m_board(board)
{
    const float middle = board.Width() / 2;
    m_pScoreLabel =
        ui::AddLabel(board, {.font = "GameVictory/End_ScoreFont.fnt", .at = {middle, 343}, .z = 2, .kerning = -1}, 250)
            .Hidden();
    m_pCoinIcon = ui::AddSprite(board, kCoinPicture, {278, 414}, 2, kTagCoinIcon);
    m_pCoinLabel = ui::AddLabel(
        board, {.font = "GameVictory/End_CoinFnt.fnt", .at = {330, 414}, .anchor = anchors::kLeft, .z = 2}, 0);
    m_pMoneyTitle = ui::AddSprite(board, "GameVictory/End_Money_Title.png", {middle, 348}, 2);
    AddTitle(GameStatus().CacuelateSmallStageFromSubLevel(GameStatus().m_nEnteredStage));
}

void VictoryResults::AddTitle(int mapStage)
{
    constexpr Vec2 kTitleAt{330, 505};
    // A stage made up of several sub-levels is a portal. It gets a picture instead of a number and
    // no stars, so its star handles stay null, which ShowStars relies on.
    const bool isPortal = GameStatus().CountSubLevelInStage(mapStage) != 1;
    const char* banner = isPortal ? "GameVictory/End_Board_Win_Portal.png" : "GameVictory/End_Board_Win_Banner.png";
    ui::AddSprite(m_board, banner, {m_board.Width() / 2 + 4, 371}, 3).Anchored(anchors::kBottom);
    if (isPortal) {
        ui::AddSprite(m_board, "GameLayer/ui_GameLayer_TopUi_Txt_Portal.png", kTitleAt, 4);
    } else {
        ui::AddLabel(m_board, {.font = "GameVictory/End_LevelTxtFont.fnt", .at = kTitleAt, .z = 4, .kerning = -2},
                     mapStage);
        AddStars();
    }
}

void VictoryResults::AddStars()
{
    for (std::size_t index = 0; index < std::size(kStars); ++index) {
        const StarPlace& place = kStars[index];
        const Vec2 at = place.at + Vec2(m_board.Width() / 2, 0);
        // The empty star stays at depth 1 as the background. The won one waits hidden at 4, above
        // the banner at 3, so that it flies in over it.
        ui::AddSprite(m_board, place.empty, at, 1);
        *Stars()[index] = ui::AddSprite(m_board, place.won, at, 4, place.tag).Hidden();
    }
}

void VictoryResults::SetScore(int score)
{
    m_pScoreLabel->SetText(std::to_string(score));
}

void VictoryResults::SetCoins(int coins)
{
    // Kept as a number beside the text, because arriving coins and the video's bonus calculate
    // with it.
    m_nCoins = coins;
    m_pCoinLabel->SetText(std::to_string(coins));
}

void VictoryResults::ShowStars(int stars, int bonus, bool record)
{
    // No stars, or a portal without any: nothing is reported and no record is celebrated, even if
    // `record` is set.
    if (stars <= 0 || !m_pStar1) {
        return;
    }
    m_nRecordBonus = bonus;
    CJniCALLMgr::instance()->SendAdsEvent(AdsEventLevelReport, GameStatus().GetCurrentStage(),
                                          kReportStarsBase + stars);

    // The check above has ruled out negative numbers, which the cast would turn into huge ones.
    // More than three stars are shown as three.
    const std::size_t count = std::min(static_cast<std::size_t>(stars), std::size(kStars));
    for (std::size_t index = 0; index < count; ++index) {
        // The record follows the last star that is shown: with two stars, the second.
        const bool endsInRecord = record && index + 1 == count;
        // Runs long after the loop has ended, so the index and the flag are captured by value.
        const auto land = [this, index, endsInRecord](Node& star) {
            ScaleBackCallBack(star, kStars[index].tilt);
            if (endsInRecord) {
                ThirdStarCallBack();
            }
        };
        (*Stars()[index])
            ->Scaled(3)
            .Run(Sequence(Delay(kStars[index].delay), Call([this](Node& star) { OpacityCallBack(star); }),
                          ScaleTo(0.5f, 1), Call(land)));
    }
}

void VictoryResults::OpacityCallBack(Node& star)
{
    // The index goes up with each star, so the stars of one victory play files 0, 1 and 2.
    ui::PlaySound(fmt::format("sound/ice_freeze{}.mp3", m_nStarSoundIndex++));
    star.SetVisible(true);
}

void VictoryResults::ScaleBackCallBack(Node& star, float tilt)
{
    // Once landed, the star sinks below the banner at 3 but stays above its empty picture at 1.
    star.SetZOrder(2);
    ui::PlayOnce(m_board, "GameVictory/WinStarShow.ExportJson", 0, star.Position() + Vec2(0, 15), 100).Rotated(tilt);
}

void VictoryResults::ThirdStarCallBack()
{
    m_pScoreLabel->Run(Blink(kRecordBlinkSeconds, kRecordBlinks));
    // Hidden for exactly as long as the score blinks, since both share nearly the same spot.
    m_pMoneyTitle->Run(Sequence(Hide(), Delay(kRecordBlinkSeconds), Show()));
    ui::PlaySound("sound/cheers.mp3");
    // The coins wait for the stamp, which appears after 0.8 seconds, shrinks for 0.4 and then
    // wobbles.
    const auto RecordCallBack = [this](Node& stamp) { ui::DoSoftAnimation(stamp, [this] { DoGetDiamondShow(); }); };
    // Beside the coins, where it covers neither the cash rewards nor the ribbon.
    constexpr Vec2 kStampFromMiddle{-180, 395};
    ui::AddSprite(m_board, "GameVictory/End_NewRecordShow.png", kStampFromMiddle + Vec2(m_board.Width() / 2, 0),
                  kStampZ)
        .Scaled(3)
        .Hidden()
        .Run(Sequence(Delay(0.8f), Call(OpacityCallBack1), ScaleTo(0.4f, 1), Call(RecordCallBack)));
}

void VictoryResults::DoGetDiamondShow()
{
    constexpr int kSourceRecord = 1;
    // Only the report and the display are dealt with from here on; the account's money is not
    // changed.
    m_nRecordCoinsToFly = m_nRecordBonus;
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventCoinsGained, kSourceRecord, m_nRecordCoinsToFly,
                                           m_nRecordCoinsToFly + GameStatus().GetMoney());
    StartDiamondMove();
}

void VictoryResults::StartDiamondMove()
{
    const Vec2 start = m_pScoreLabel->Position();
    const Vec2 end = m_pCoinIcon->Position();
    // Pulls the path 50 to the left of the straight line, so the coins fly in an arc.
    const Vec2 bend = (start + end) / 2 - Vec2(50, 0);
    const auto NotifyDiamondShow = [this](Node& coin) { SetCoins(m_nCoins + coin.Tag()); };
    // Coins leave 0.1 seconds apart and fly for 0.3. With a bonus of 10 the last one leaves after
    // 0.9 seconds and lands after 1.2, and a count of 25 has become 35. A bonus of 0 sends none.
    for (int index = 0; index < m_nRecordCoinsToFly; ++index) {
        // The tag is what the coin is worth.
        ui::AddSprite(m_board, kCoinPicture, start, 1001, 1)
            .Faded(0)
            .Run(Sequence(Delay(0.1f * static_cast<float>(index)), Call([] { ui::PlaySound(ui::kSoundCoinMove); }),
                          Parallel(FadeIn(0.3f), BezierTo(0.3f, bend, end, end)), Call(NotifyDiamondShow),
                          RemoveSelf()));
    }
}

void VictoryResults::ShowBonus(int bonus)
{
    Label& count = *m_pCoinLabel;
    // Set first, because the width read next must be that of the new number. m_nCoins keeps the
    // count without the bonus: 30 coins and a bonus of 60 show as 90 with (+60) behind.
    count.SetText(std::to_string(m_nCoins + bonus));
    const Vec2 rightEnd{count.Width(), count.Height() / 2};
    // A child of the count, so it pulses and moves along with it.
    ui::AddLabel(count,
                 {.font = "GameVictory/End_DoubleRewards_Font.fnt", .at = rightEnd, .anchor = anchors::kLeft, .z = 2},
                 fmt::format("(+{})", bonus))
        .Tinted({0, 255, 0});
    count.Run(ui::Pulse(1.2f, 0.5f, 0.5f));
    count.SetX(count.X() - BonusShift(m_nCoins));
    // The same distance as the count, which keeps the gap between the two.
    m_pCoinIcon->SetX(m_pCoinIcon->X() - BonusShift(m_nCoins));
}

} // namespace panels
