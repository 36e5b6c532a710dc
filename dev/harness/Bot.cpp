#include "harness/Bot.h"

#include "engine/app/Director.h"
#include "harness/BoardProbe.h"
#include "harness/HeadlessGame.h"
#include "harness/LevelSetup.h"
#include "harness/MoveJudge.h"
#include "harness/NodeSearch.h"
#include "level/LevelTags.h"
#include "level/board/BoardInput.h"
#include "level/flow/RoundReferee.h"
#include "level/flow/TargetBoard.h"
#include "level/flow/Tutorial.h"
#include "level/flow/Victory.h"
#include "rules/GameRulesInferface.h"
#include "ui/Tags.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace dev {
namespace {

/// Seconds between two looks at the screen.
constexpr double kGlance = 0.1;
/// A bonus of many moves is long, but it takes no input that could show it to be alive.
constexpr double kEndBonusPatience = 300;
/// No level lasts so long: a bot that is never short of moves and still has not won, cannot.
constexpr int kMostMoves = 1000;
/// A move's worth is misjudged by up to this share.
constexpr double kMisjudgement = 0.15;
constexpr unsigned kGlancesPerRush = 8;
/// How far a flying offer gets while the bot thinks.
constexpr float kFlyingOfferDrift = 100;
/// A button takes only touches that begin on it, but a window rounds a touch to its pixels.
constexpr float kSkyBonusMargin = 4;
constexpr int kTopUpSteps = 10;
constexpr int kTagTutorialBooster = 103351;
/// Of a drag from cell to cell.
constexpr double kSwipeSeconds = 0.05;

double GameSeconds(double seconds)
{
    return seconds * engine::Director::Current().TimeScale();
}

/// What can keep a board closed.
std::string RoundText(const LevelState& state)
{
    return fmt::format(
        "locks {}, in action {}, can operate {}, in round {}, end pending {}, in tutorial {}, conveyors {}, "
        "flying {}, butterflies {}, fireworks {}, queued {}\n",
        state.m_nActionLockCount, state.m_bInAction, state.m_bCanOperate, state.m_bInRound,
        state.m_bContinueOverPending, state.m_bInGuide, static_cast<int>(state.m_nRiverStatus), state.m_nFlyingNum,
        state.m_nButterFlyNum, state.m_nFireworksNum, state.m_vSpecialEraseQueue.size());
}

/// Where in a cell a drag may begin, in shares of the step to the neighbour, along it and across it: the middle first.
constexpr std::array kStartShares{0.f, -0.125f, 0.125f, -0.25f, 0.25f, -0.375f, 0.375f};

/// Whether a touch that begins at the point of the level's layer could land on an offer over the board, now or after
/// some thought.
bool IsUnderOffer(LevelContext& level, engine::Vec2 point)
{
    const float drift = level.Stage().IsTimed() ? kFlyingOfferDrift : 0;
    const auto covers = [&](int menuTag, float margin) {
        const engine::Node* menu = level.Layer().ChildByTag(menuTag);
        if (!menu || menu->Children().empty())
            return false;
        const engine::Node& offer = *menu->Children().front();
        const engine::Vec2 away = offer.Position() - point;
        return std::abs(away.x) <= offer.Width() / 2 + margin && std::abs(away.y) <= offer.Height() / 2 + margin;
    };
    return covers(kTagFlyingOffer, drift) || covers(kTagSkyBonusMenu, kSkyBonusMargin);
}

} // namespace

std::optional<Gesture> SwapGesture(LevelContext& level, BlankIndexDes from, BlankIndexDes to)
{
    const engine::Vec2 centre = PositionOf(level.Board().At(from));
    const engine::Vec2 step = PositionOf(level.Board().At(to)) - centre;
    const engine::Vec2 across{step.y, step.x};
    for (const float along : kStartShares) {
        for (const float aside : kStartShares) {
            const engine::Vec2 start = centre + step * along + across * aside;
            if (!IsUnderOffer(level, start))
                return Gesture{level.Layer().ToWorld(start), level.Layer().ToWorld(start + step)};
        }
    }
    return std::nullopt;
}

std::optional<Gesture> TutorialGesture(LevelContext& level)
{
    engine::Node& layer = level.Layer();
    if (!layer.ChildByTag(ui::kTagGuideBackdrop))
        return std::nullopt;
    const auto cellPoint = [&](BlankIndexDes cell) { return layer.ToWorld(PositionOf(level.Board().At(cell))); };
    const auto tap = [](engine::Vec2 point) { return Gesture{point, point}; };

    CellList shown;
    for (int index = 0; index < level.Board().CellCount(); ++index) {
        if (level.Get<Tutorial>().CheckSomePosCanClickInGuide(index))
            shown.push_back(level.Board().CellOf(index));
    }
    if (const engine::Node* menu = layer.ChildByTag(kTagTutorialBooster))
        return tap(TouchPoint(*menu->Children().front()));
    if (shown.size() == 1)
        return tap(cellPoint(shown.front()));
    if (shown.size() == 2)
        return Gesture{cellPoint(shown.front()), cellPoint(shown.back())};
    for (const char* button : {"Guide/TutorialAnimation_btnOK_0.png", "Guide/TouchScreen.png"}) {
        if (const std::vector<engine::Node*> found = FindVisible(button); !found.empty())
            return tap(TouchPoint(*found.front()));
    }
    return std::nullopt;
}

Bot::Bot(HeadlessGame& game, BotOptions options) : m_game(game), m_options(options), m_chance(options.seed + 1) {}

PlayResult Bot::Play()
{
    m_result = {};
    if (!m_game.WaitUntil([] { return RunningLevel() != nullptr; }))
        return {.fault = "no level is running"};
    LevelContext& level = *RunningLevel();
    m_level = level.Layer();
    const double start = m_game.GetClock().SteadySeconds();

    bool ended = PlayMoves(level);
    if (!LevelLives())
        return Closed();
    const bool won = level.Get<RoundReferee>().IsWon();
    m_result.stepsLeft = level.State().m_nLeftStep;
    m_result.sealed = level.State().m_bBoardSealed && !won;
    if (ended && won)
        ended = WatchEndBonus(level);
    if (!LevelLives())
        return Closed();

    m_result.score = level.State().m_nScore;
    m_result.seconds = m_game.GetClock().SteadySeconds() - start;
    if (ended)
        m_result.outcome = won ? Outcome::Won : Outcome::Lost;
    else
        m_result.fault += "\n" + BoardText() + RoundText(level.State());
    return m_result;
}

PlayResult Bot::Closed()
{
    m_result.fault = "the level closed before it ended";
    return m_result;
}

bool Bot::PlayMoves(LevelContext& level)
{
    MoveJudge judge(level);
    double idle = 0;
    while (!level.State().m_bGameOver) {
        if (m_options.aim == BotOptions::Aim::Win && level.State().m_bStartOver && level.State().m_nLeftStep <= 1)
            SetStepsLeft(kTopUpSteps);
        idle = Act(level, judge) ? 0 : idle + GameSeconds(kGlance);
        if (idle > kPatience)
            m_result.fault = "the board neither takes a move nor ends the level";
        if (m_result.movesMade > kMostMoves)
            m_result.fault = "the level goes on for ever";
        if (!m_result.fault.empty())
            return false;
        m_game.Wait(kGlance);
        if (!LevelLives())
            return false;
    }
    return true;
}

bool Bot::Act(LevelContext& level, MoveJudge& judge)
{
    const LevelState& state = level.State();
    if (!state.m_bStartOver) {
        TapIfShown("Buff/Buff_GiveUp_0.png");
        return false;
    }
    if (state.m_bInGuide)
        return FollowTutorial(level);
    if (level.Get<TargetBoard>().AreAllMet())
        return false;
    if (!BoardIsReady()) {
        const bool rushes = m_options.hasty && level.Get<BoardInput>().IsOpen() && m_chance() % kGlancesPerRush == 0;
        return rushes && MakeMove(level, judge);
    }
    m_result.fault = BoardFault();
    return m_result.fault.empty() && MakeMove(level, judge);
}

bool Bot::MakeMove(LevelContext& level, MoveJudge& judge)
{
    std::vector<Move> moves = judge.Moves();
    std::erase_if(moves, [&level](const Move& move) { return !SwapGesture(level, move.from, move.to); });
    if (moves.empty())
        return FireLoneSpecial(level);
    for (Move& move : moves)
        move.worth *= 1 + kMisjudgement * static_cast<double>(m_chance()) / std::minstd_rand::max();
    const auto [worst, best] = std::ranges::minmax(moves, {}, &Move::worth);

    const bool losing = m_options.aim == BotOptions::Aim::Lose;
    if (losing)
        SetStepsLeft(1);
    else if (level.Stage().IsTimed())
        m_game.Wait(m_options.thinkingSeconds);
    const Move& move = losing ? worst : best;
    // While the bot thinks, a cascade may end the level, and a drag would then land on what covers the board, such as
    // the end bonus's mask, which it skips. And the sky bonus settles in its corner, where a drag that starts and ends
    // on it opens its boxes.
    const bool inPlay = LevelLives() && !level.State().m_bGameOver && !level.Get<TargetBoard>().AreAllMet();
    const std::optional<Gesture> drag = inPlay ? SwapGesture(level, move.from, move.to) : std::nullopt;
    if (!drag)
        return false;
    m_game.Drag(drag->from, drag->to, kSwipeSeconds);

    // The slide outlasts the drag.
    const bool taken = LevelLives() && level.State().m_bInAction;
    m_result.movesMade += taken ? 1 : 0;
    return taken;
}

bool Bot::FireLoneSpecial(LevelContext& level)
{
    // With no swap left, a special that a second tap sets off is the move that keeps the board from being stuck.
    if (!level.Rules().HasSpecialToFire())
        return false;
    for (int index = 0; index < level.Board().CellCount(); ++index) {
        const BlankDes& cell = level.Board().getSomeBlankInfo(index);
        const engine::Vec2 centre = PositionOf(cell);
        if (!cell.Exists() || !cell.IsAtRest() || !cell.IsSpecial() || IsUnderOffer(level, centre))
            continue;
        const int movesBefore = level.State().m_nLeftStep;
        const engine::Vec2 point = level.Layer().ToWorld(centre);
        m_game.Tap(point);
        m_game.Step();
        m_game.Tap(point);
        if (LevelLives() && (level.State().m_bInAction || level.State().m_nLeftStep < movesBefore)) {
            ++m_result.movesMade;
            return true;
        }
    }
    return false;
}

bool Bot::FollowTutorial(LevelContext& level)
{
    const engine::Handle<engine::Node> overlay = level.Layer().ChildByTag(ui::kTagGuideBackdrop);
    if (const std::optional<Gesture> gesture = TutorialGesture(level))
        gesture->IsTap() ? m_game.Tap(gesture->from) : m_game.Drag(gesture->from, gesture->to, kSwipeSeconds);
    return overlay && !overlay.IsChild();
}

bool Bot::TapIfShown(const std::string& what)
{
    const std::vector<engine::Node*> found = FindVisible(what);
    if (found.empty())
        return false;
    m_game.Tap(TouchPoint(*found.front()));
    return true;
}

bool Bot::WatchEndBonus(LevelContext& level)
{
    const Victory& victory = level.Get<Victory>();
    if (m_game.WaitUntil([&] { return !LevelLives() || victory.IsHandled(); }, kEndBonusPatience))
        return LevelLives();
    m_result.fault = "the end bonus does not end";
    return false;
}

} // namespace dev
