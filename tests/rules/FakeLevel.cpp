/*
 * Turns a text picture into a 9 x 9 board, runs the erase rules on it and answers their host calls
 * without a screen. The constructor paints the cells, then builds and starts the rules. Falls,
 * side hits and swapped cells are only queued when the rules report them. Settle empties these
 * queues tick by tick, breaking and landing cells, and reports each landing back, because the
 * rules count landings to know when a drop is over.
 */
#include "rules/FakeLevel.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace {

/// By special kind.
constexpr std::string_view kSpecialLetters = "oDbt|f";
constexpr int kNineByNine = 1;

// Shapes are row and column offsets from a first cell at 0, 0: a line of five, an L, a T, a line
// of four and a square. Lines come in both directions, the L and the T in one. All share one area:
// the cell itself, then its four direct neighbours.
EraseRuleTable TestRules()
{
    const CellGroups area{{{0, 0}}, {{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    const auto shape = [&](const CellList& cells) { return EraseDes{cells, area, cells}; };
    return {
        {1, {shape({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}), shape({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})}},
        {2, {shape({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}})}},
        {3, {shape({{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 1}})}},
        {4, {shape({{0, 0}, {0, 1}, {0, 2}, {0, 3}}), shape({{0, 0}, {1, 0}, {2, 0}, {3, 0}})}},
        {5, {shape({{0, 0}, {0, 1}, {1, 0}, {1, 1}})}},
    };
}

// Type and stack change together. A second layer replaces the type but joins the stack: "1Li" ends
// with type Ice over a stack of Lock and Ice.
void AddFixedLayer(BlankDes& cell, int type)
{
    cell.m_nFixedBlockType = type;
    cell.m_vecBlockStack.push_back({.m_nType = type});
}

void RemoveFixedLayer(BlankDes& cell)
{
    cell.m_nFixedBlockType = BlockType::None;
    cell.m_vecBlockStack.clear();
    cell.m_pFixedBlockNode.Reset();
}

// The order of the tests decides what shows: a solid cover hides the state beneath, a special
// being erased is "*", and a key is "K" whatever its colour. A lock has no letter, so "2L" reads
// back as "2".
char LetterOf(const BlankDes& cell)
{
    if (!cell.Exists())
        return '#';
    if (HasTrait(cell.m_nFixedBlockType, BlockTrait::Solid))
        return IsBeeCover(cell.m_nFixedBlockType) ? 'H' : 'C';
    if (cell.m_nStatus == CellState::Empty || cell.m_nStatus == CellState::Erasing)
        return cell.m_nStatus == CellState::Empty ? '.' : '*';
    if (cell.m_nSpecialKind == SpecialKind::Line && cell.m_nDirection == LineDirection::Row)
        return '-';
    if (cell.IsSpecial())
        return kSpecialLetters[cell.m_nSpecialKind];
    if (cell.HoldsKey())
        return 'K';
    return IsMatchColor(cell.m_nColor) ? static_cast<char>('0' + cell.m_nColor) : 'x';
}

} // namespace

FakeLevel::FakeLevel(const std::string& picture, StageInfo record, int seed)
    : stage(std::move(record)), eraseRules(TestRules()), m_nSeed(seed)
{
    board.InitWindowData(640, 960);
    board.InitStageBaseData(kNineByNine, 640);
    for (int index = 0; index < board.CellCount(); ++index)
        board.PushBlankDesInfo({.m_nIndex = index, .m_nColor = ElementColor::None});
    // Without a BallSeq the level plays with colours 1 to 4, which the expected draws in the tests
    // rely on.
    for (const int color : stage.BallSeq.empty() ? std::vector{1, 2, 3, 4} : stage.BallSeq)
        board.AddElementType(color);

    std::istringstream words(picture);
    BlankIndexDes at;
    for (std::string word; words >> word;) {
        if (word == "/") {
            at = {at.m_nRow + 1, 0};
            continue;
        }
        // The index is row * 9 + column, so a tenth word in a row would paint the first cell of
        // the next one.
        Paint(Index(at), word);
        m_nRows = at.m_nRow + 1;
        m_nColumns = std::max(m_nColumns, ++at.m_nCol);
    }
    Restart();
    rules->StartGame();
}

void FakeLevel::Restart()
{
    const RulesContext context{
        board, stage, eraseRules, composeRules, obstacles, controlRules, 10, itemControl, [this] { return m_nSeed; }};
    // This replaces the object that took any earlier SetDataFlag calls, so set flags after a
    // restart. StartGame is not repeated here.
    rules = std::make_unique<ThreeElementsErase>(context, *this);
    rules->GameInit();
}

// Letters apply from left to right to a cell that already has a sprite, so those that use the
// sprite, such as "s", must come before "n", which drops it.
void FakeLevel::Paint(int index, const std::string& word)
{
    BlankDes& cell = board.getSomeBlankInfo(index);
    cell.m_nExist = CellExist::Open;
    GiveSprite(index);
    const auto block = [&](int type) {
        AddFixedLayer(cell, type);
        // The cover takes over the cell's sprite, leaving the element without one; m_vecSprites
        // keeps the sprite alive.
        cell.m_pFixedBlockNode = std::exchange(cell.m_pElementSprite, {}).Get();
    };
    for (const char letter : word) {
        switch (letter) {
        case '#': cell.m_nExist = CellExist::Hole; [[fallthrough]];
        case 'n': cell.m_pElementSprite.Reset(); break;
        case '.':
            cell.m_nStatus = CellState::Empty;
            cell.m_pElementSprite.Reset();
            break;
        case 'C': block(BlockType::Chocolate1); break;
        case 'H': block(BlockType::BeeCover); break;
        case 'L': AddFixedLayer(cell, BlockType::Lock); break;
        case 'i': AddFixedLayer(cell, BlockType::Ice); break;
        case 'P': AddFixedLayer(cell, BlockType::Pillar); break;
        case 'K': cell.m_nSlotBlockType = BlockType::Key; break;
        case 'T': cell.m_nSlotBlockType = BlockType::TimeBomb; break;
        case 'S': cell.m_nSlotBlockType = BlockType::ColorStone; break;
        case 'F': cell.m_nSlotBlockType = BlockType::Fruit; break;
        case 'G': cell.m_nSlotBlockType = BlockType::MoonGrass; break;
        case 'R': cell.m_nSlotBlockType = BlockType::Stone; break;
        case 's': m_Slimed.insert(cell.m_pElementSprite.Get()); break;
        case 'm': cell.m_nStatus = CellState::Moving; break;
        case 'e': cell.m_nStatus = CellState::Erasing; break;
        case 'w': cell.m_nStatus = CellState::Swapping; break;
        case 'a': cell.m_nStatus = CellState::Targeted; break;
        case 'v': board.addDropPoint(index); break;
        case '-':
            cell.m_nSpecialKind = SpecialKind::Line;
            cell.m_nDirection = LineDirection::Row;
            break;
        default:
            // The position in kSpecialLetters is the kind, as LetterOf expects. An "x" is neither
            // a colour nor a special and so leaves the colour at None.
            if (IsMatchColor(letter - '0'))
                cell.m_nColor = letter - '0';
            else if (const auto kind = kSpecialLetters.find(letter); kind != std::string_view::npos)
                cell.m_nSpecialKind = static_cast<int>(kind);
        }
    }
}

void FakeLevel::GiveSprite(int index)
{
    // Every sprite stays in m_vecSprites for the level's lifetime. The slime set holds bare
    // addresses, and a freed one could come back as a new sprite that would then count as slimed.
    board.getSomeBlankInfo(index).m_pElementSprite = m_vecSprites.emplace_back(engine::Make<engine::Sprite>());
    RetagElement(index);
}

std::string FakeLevel::Picture()
{
    std::string picture;
    for (int row = 0; row < m_nRows; ++row) {
        picture += row > 0 ? " /" : "";
        for (int col = 0; col < m_nColumns; ++col)
            picture += {' ', LetterOf(At(row, col))};
    }
    // Drops the space before the first cell. At least one cell must have been painted, since
    // substr(1) throws on an empty string.
    return picture.substr(1);
}

CellTouch FakeLevel::TouchAt(BlankIndexDes listener, BlankIndexDes finger)
{
    // The finger's cell index travels in the x coordinate, and HitsCell reads it back from there.
    return {Index(listener), {static_cast<float>(Index(finger)), 0}};
}

void FakeLevel::Tap(BlankIndexDes cell)
{
    if (Press(cell))
        rules->TouchEnd(TouchAt(cell, cell));
}

void FakeLevel::Drag(BlankIndexDes from, BlankIndexDes to)
{
    if (!Press(from))
        return;
    rules->TouchMove(TouchAt(from, to));
    rules->TouchEnd(TouchAt(from, to));
}

// A valid swap finishes at once: both cells are put at rest and the step is reported. Settle later
// fires those that hold specials, starting with the cell the drag came from.
void FakeLevel::ChangeTwoElement(int to, int from, bool valid)
{
    calls.emplace_back(valid ? "swap" : "refuse");
    if (!valid)
        return;
    m_vecSwapped = {from, to};
    for (const int index : m_vecSwapped)
        board.getSomeBlankInfo(index).m_nStatus = CellState::AtRest;
    rules->SetDataFlag(DataFlag::StepMade);
}

void FakeLevel::NotifySpecialItemChange(int, int)
{
    calls.emplace_back("pair");
}

bool FakeLevel::CheckAndBombSpecialElement(int cell)
{
    if (!board.getSomeBlankInfo(cell).IsSpecial())
        return false;
    calls.emplace_back("fire");
    return true;
}

void FakeLevel::HandleUseItem(int a, int b)
{
    calls.push_back(fmt::format("use {} {}", a, b));
}

void FakeLevel::HandleNoUseItem(int cell)
{
    calls.push_back(fmt::format("cancel {}", cell));
}

void FakeLevel::RestoreOpacity(int cell)
{
    calls.push_back(fmt::format("restore {}", cell));
}

void FakeLevel::EraseSomeElements(CellGroups& groups, SideHits& hits)
{
    // Only records. The side hits move out of the caller's container, and slime is cleared through
    // the sprites, which the cells must still hold.
    erased.insert(erased.end(), groups.begin(), groups.end());
    sideHits.merge(hits);
    for (const CellList& group : groups) {
        for (const BlankIndexDes cell : group)
            m_Slimed.erase(board.At(cell).m_pElementSprite.Get());
    }
}

void FakeLevel::AddMoveData(int target, int source, const CellList& path, bool isNew, const LuckySpecialItemType& item)
{
    falls.push_back({target, source, path, isNew, item});
}

void FakeLevel::HandleKeyDown(const CellList& cells)
{
    for (const BlankIndexDes cell : cells) {
        board.At(cell).Vacate();
        ++keysOut;
        ++m_nKeysInFlight;
    }
}

bool FakeLevel::ContinusEraseOver(bool)
{
    calls.emplace_back("close");
    return std::ranges::none_of(board.getBlankInfo(), [](const BlankDes& cell) {
        return cell.m_nStatus == CellState::Moving || cell.m_nStatus == CellState::Erasing;
    });
}

void FakeLevel::GenerateBeeSweet(int cell)
{
    board.getSomeBlankInfo(cell).Vacate();
    Paint(cell, "H");
}

void FakeLevel::Fire(int index)
{
    BlankDes& special = board.getSomeBlankInfo(index);
    const auto [row, col] = board.CellOf(index);
    CellGroups waves;
    rules->GetSpecialEraseActionSeq(special.m_nSpecialKind, row, col, special.m_nDirection, waves, 0, -1, 0);
    for (const CellList& wave : waves) {
        for (const BlankIndexDes at : wave) {
            // Requiring rest also keeps a cell that lies in two waves from being marked twice.
            if (BlankDes& cell = board.At(at); cell.HasSprite() && cell.IsAtRest() && !cell.HoldsKey())
                cell.m_nStatus = CellState::Erasing;
        }
    }
}

void FakeLevel::BreakMarkedCells()
{
    // Side hits come first: with the layer gone and the cell marked, the loop below empties it in
    // the same call.
    for (const auto& hit : std::exchange(sideHits, {})) {
        BlankDes& cell = board.getSomeBlankInfo(hit.first);
        RemoveFixedLayer(cell);
        cell.m_nStatus = CellState::Erasing;
    }
    for (BlankDes& cell : board.getBlankInfo()) {
        if (cell.m_nStatus != CellState::Erasing)
            continue;
        // Must be read before the layer goes, which resets the type. A marked "2L" loses its lock
        // and stays as a resting "2"; an unlocked "2" is emptied.
        const bool locked = CheckIfLockType(cell.m_nFixedBlockType);
        RemoveFixedLayer(cell);
        cell.m_nStatus = locked ? CellState::AtRest : CellState::Empty;
        if (!locked)
            cell.Vacate();
    }
}

void FakeLevel::LandFalls()
{
    // The queue is taken out first, so falls that the rules add during these calls wait for the
    // next landing instead of growing the vector being walked.
    for (const Fall& fall : std::exchange(falls, {})) {
        if (fall.isNew)
            GiveSprite(fall.target);
        board.getSomeBlankInfo(fall.target).m_nStatus = CellState::AtRest;
        rules->CheckEraseAtSomeIndex(fall.target);
        rules->AddDropCompleteCount();
    }
    for (; m_nKeysInFlight > 0; --m_nKeysInFlight)
        rules->AddDropCompleteCount();
}

bool FakeLevel::Settle()
{
    // Filtered before CheckErase, so a swapped cell that only becomes special during that check
    // does not fire.
    std::erase_if(m_vecSwapped, [this](int index) { return !board.getSomeBlankInfo(index).IsSpecial(); });
    rules->CheckErase();
    for (const int index : std::exchange(m_vecSwapped, {}))
        Fire(index);

    constexpr int kMaxTicks = 2000;
    for (int tick = 0; tick < kMaxTicks; ++tick) {
        // The drop timer also ticks while elements are still breaking.
        rules->Flow();
        BreakMarkedCells();
        rules->Flow();
        // Read before LandFalls, which empties the falls and the key count. After a landing the
        // next tick must flow again before the round can be judged.
        const bool moving = !falls.empty() || m_nKeysInFlight > 0;
        LandFalls();
        if (moving)
            continue;
        // Closing the round may itself open new matches, so the board is checked again before the
        // round counts as ended.
        if (!rules->CheckHaveSomeElementCanErase()) {
            rules->SetDataFlag(DataFlag::CascadeAtRest);
            rules->ContinueEraseOver();
            if (!rules->CheckHaveSomeElementCanErase())
                return true;
        }
        // The rules still see a match but erase nothing, so more ticks would not help.
        if (rules->CheckAndHandleDropErase() == 0)
            return false;
    }
    return false;
}
