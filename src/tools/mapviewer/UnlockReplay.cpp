/*
 * Plays the steps of a level's record as their times and relations allow, and reports the end
 * once. StartDoMove clears the old state, and ShowOneStage then walks all steps again at each poll
 * or completion, starting those that have become due. A step's ID goes into the playing list or
 * straight into the done list, and a done step releases those that relate to it. Level 0 takes
 * another path: a pan, a hold and a pan back, chained by callbacks.
 */
#include "tools/mapviewer/UnlockReplay.h"

#include "core/CAudioMgr.h"
#include "engine/Engine.h"
#include "tools/mapviewer/MapPieces.h"

using namespace engine;

namespace {

constexpr int kIntroduction = 0;
constexpr int kUnrelated = -1;
constexpr int kIntroductionZ = 2000;
constexpr float kPollSeconds = 0.05f;
constexpr float kHoldSeconds = 2.5f;
constexpr const char* kPollTimer = "DelayTimeCallBack";
constexpr const char* kHoldTimer = "TableDelaySheduler";

bool Holds(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// Timer, which sets the start of an unrelated step, serves here again as the delay of the idle
// loop; a negative one gives that loop's default.
void AfterMovement(const StageProcessActionInfo& process, Armature& armature)
{
    if (process.Delete == 1)
        armature.RemoveFromParent();
    else if (process.Type == MapPieceArmature)
        StartIdleLoop(armature, process, process.Timer);
}

// The clamp keeps the product well within an int: 2.5 seconds give 125 ticks, a negative time 0,
// and anything above an hour 180000.
int TicksIn(float seconds)
{
    constexpr float kLongestPan = 3600;
    return static_cast<int>(std::clamp(seconds, 0.0f, kLongestPan) * MapPan::kTicksPerSecond);
}

} // namespace

UnlockReplay::UnlockReplay(Node& layer, MapFragments& map, MapPan& pan, Callback<> finished)
    : m_layer(layer), m_map(map), m_pan(pan), m_finished(std::move(finished))
{
    // This clock also runs between replays. Stop sets it back to 0, so steps are timed from the
    // latest StartDoMove.
    m_layer.Every(0.01f, "TimeSheduler", [this](float seconds) { m_fElapsedTime += seconds; });
}

void UnlockReplay::StartDoMove(int level)
{
    Stop();
    if (level == kIntroduction)
        return StartIntroduction();
    const OneStageActionInfo* record = m_map.Level(level);
    // A level without a record or a cell counts as finished at once, so that a sequence waiting
    // for it can go on.
    if (!record || !m_map.CellOf(level))
        return FinishReviewStage();

    ShowOneStage(level);
    if (!record->ProcessEffect.empty())
        CAudioMgr::instance()->PlayEffect(record->ProcessEffect);
    if (record->NeedErase == 1)
        EraseInitialStatus(level, record->EraseTime);
}

void UnlockReplay::Stop()
{
    // Armature handlers hold the number they were made with, so raising it keeps old ones away
    // from the lists cleared below.
    ++m_nReplayNumber;
    m_bStageEnded = false;
    m_bStepFinished = false;
    m_fElapsedTime = 0;
    m_vecPlayingProcess.clear();
    m_vecDoneProcess.clear();
    m_layer.StopTimer(kPollTimer);
    m_layer.StopTimer(kHoldTimer);
    m_pan.Stop();
    m_pIntroNode.Remove();
}

void UnlockReplay::EraseInitialStatus(int level, float delay)
{
    // The node to erase is the cell's child whose tag is the level number. StartDoMove has already
    // checked that the cell exists.
    Node* status = m_map.CellOf(level)->ChildByTag(level);
    if (status && delay > 0)
        status->Run(Sequence(Delay(delay), RemoveSelf()));
    else if (status)
        status->RemoveFromParent();
}

void UnlockReplay::ShowOneStage(int level)
{
    const OneStageActionInfo* record = m_map.Level(level);
    if (!record)
        return FinishReviewStage();

    for (const StageProcessActionInfo& process : record->Processes) {
        // DoProcess can walk the steps again from inside this loop, so a later step may have
        // started by the time the outer walk reaches it; checking both lists keeps it from
        // starting twice.
        if (Holds(m_vecPlayingProcess, process.ID) || Holds(m_vecDoneProcess, process.ID))
            continue;
        const bool timed = process.RelateTo == kUnrelated;
        // A related step ignores its Timer and waits for the step it names. Only timed steps need
        // the poll, as a completion brings its own walk. If nothing but polls walks the list, a
        // step due at 0.12 seconds starts at about 0.15.
        if (timed ? m_fElapsedTime >= process.Timer : Holds(m_vecDoneProcess, process.RelateTo))
            DoProcess(level, process);
        else if (timed && !m_layer.HasTimer(kPollTimer))
            m_layer.After(kPollSeconds, kPollTimer, [this, level] { ShowOneStage(level); });
    }
    m_bStageEnded = m_vecPlayingProcess.empty();
    if (m_bStageEnded)
        FinishReviewStage();
}

void UnlockReplay::DoProcess(int level, const StageProcessActionInfo& process)
{
    Node* cell = m_map.CellOf(level);
    // The piece becomes a child of the cell, so the cell's position is taken off: a place of (100,
    // 50) in a cell at (80, 20) becomes (20, 30). Without a cell nothing is shown, but the step
    // still counts as done.
    Node* node = cell ? &AddMapPiece(*cell, process, m_map.PlaceOf(process) - cell->Position()) : nullptr;
    if (auto* armature = dynamic_cast<Armature*>(node)) {
        OnMovementEnd(*armature, [this, level, process, replay = m_nReplayNumber](Armature& player) {
            if (replay == m_nReplayNumber)
                AnimationEnded(level, process);
            // This also runs for armatures of earlier replays, which still have to be removed or
            // sent into their idle loop.
            AfterMovement(process, player);
        });
        // What stays as the end state may loop for ever, so it is not waited for.
        (IsPartOfEndStatus(level, process.ID) ? m_vecDoneProcess : m_vecPlayingProcess).push_back(process.ID);
        return;
    }
    if (auto* particles = dynamic_cast<Particles*>(node))
        particles->RemoveWhenFinished(process.Delete == 0);
    m_vecDoneProcess.push_back(process.ID);
    if (!m_bStageEnded)
        ShowOneStage(level);
}

void UnlockReplay::AnimationEnded(int level, const StageProcessActionInfo& process)
{
    // Nothing is erased for a step of the end state, which was done from the start, or for a later
    // loop of the same movement, so no ID is added to the done list again.
    if (std::erase(m_vecPlayingProcess, process.ID) > 0)
        m_vecDoneProcess.push_back(process.ID);
    if (!m_bStageEnded)
        ShowOneStage(level);
}

bool UnlockReplay::IsPartOfEndStatus(int level, int id) const
{
    // The level must have a record; ShowOneStage has checked that before it starts a step.
    const OneStageActionInfo& record = *m_map.Level(level);
    return record.EndStatus.ID == id || std::ranges::count(record.EndChild, id, &StageActionInfo::ID) > 0;
}

void UnlockReplay::FinishReviewStage()
{
    // Later walks can come here again, and the flag lets only the first report through until Stop
    // clears it. It is set before the call, so IsFinished is already true inside the callback.
    if (!std::exchange(m_bStepFinished, true))
        m_finished();
}

void UnlockReplay::StartIntroduction()
{
    m_map.m_nSmallStage = kIntroduction;
    m_map.GotoSmallStage(1);
    if (!m_map.Chapter())
        return FinishReviewStage();

    // A copy, so that the type can be changed without touching the chapter's record.
    MapPieceView opening = *m_map.Chapter();
    if (opening.Type != MapPieceArmature)
        opening.Type = MapPieceSkeleton;
    // Outside the fragments, which come and go during the pan.
    m_pIntroNode = AddMapPiece(m_map.Content(), opening, m_map.PlaceOf(opening)).Z(kIntroductionZ);

    const float seconds = m_map.Chapter()->Time;
    const float chapterTop = MapFragments::kViewSize.height - static_cast<float>(m_map.TopOf(m_map.m_nBigStage));
    m_pan.Start(chapterTop, TicksIn(seconds), [this, seconds] {
        // The pan back takes half as long as the first: a Time of 4 seconds gives 200 ticks, the
        // hold, and then 100 ticks.
        m_layer.After(kHoldSeconds, kHoldTimer, [this, seconds] { TableDelaySheduler(seconds / 2); });
    });
}

void UnlockReplay::TableDelaySheduler(float seconds)
{
    m_pan.Start(m_map.GetOffset(m_map.m_nBigStage, 1), TicksIn(seconds), [this] { EndIntroduction(); });
}

void UnlockReplay::EndIntroduction()
{
    m_pIntroNode.Remove();
    m_map.m_nSmallStage = 1;
    m_map.GotoSmallStage(1);
    FinishReviewStage();
}
