#pragma once

#include "engine/app/Director.h"
#include "level/BoardTest.h"
#include "level/erase/SpecialEffects.h"
#include "level/erase/SpecialLook.h"

/// A full board of 8 x 9 cells, at speed 1, on which nothing matches until a test paints it.
class EraseTest : public BoardTest {
protected:
    static constexpr int kUnusedColor = 6;

    void PlayBlank(const std::function<void(StageInfo&)>& edit = {})
    {
        Play("specials", [&edit](StageInfo& level) {
            level.Target.Value = {{TargetKey::Score, 1000000}};
            level.PowerValue = 100;
            if (edit)
                edit(level);
        });
        engine::Director::Current().SetTimeScale(1);
        for (BlankDes& cell : Board().getBlankInfo()) {
            const auto [row, col] = Board().CellOf(cell.m_nIndex);
            if (cell.HasSprite())
                Put({row, col}, SpecialKind::Plain, 1 + (2 * row + col) % 5);
        }
        m_game.Outside().Events().clear();
    }

    /// Of a colour that the board has nowhere else.
    static void Paint(const CellList& cells)
    {
        for (const BlankIndexDes at : cells)
            Put(at, SpecialKind::Plain, kUnusedColor);
    }

    static void PutSpecial(BlankIndexDes at, int kind, int direction = LineDirection::Row)
    {
        Board().At(at).m_nDirection = direction;
        Put(at, kind, UnmatchableColor());
    }

    static void Fire(BlankIndexDes at)
    {
        Get<SpecialEffects>().DoSpecialErase(Get<SpecialEffects>().BlastOf(Board().At(at)));
    }

    /// Returns in the frame in which the swap takes effect.
    void Swap(BlankIndexDes from, BlankIndexDes to)
    {
        dev::SwapCells(m_game, from, to);
        ASSERT_TRUE(
            m_game.WaitUntil([] { return State().m_nContinusEraseNum > 0 || State().m_pWordsMask->IsVisible(); }, 1));
    }

    static int CellsIn(int state)
    {
        return static_cast<int>(std::ranges::count(Board().getBlankInfo(), state, &BlankDes::m_nStatus));
    }

    /// Of the motes on their way to the bar.
    static int EnergyInFlight()
    {
        int energy = 0;
        for (const engine::Node* mote : dev::FindVisible("MainMenuLayer/Main_Light.png"))
            energy += mote->Tag();
        return energy;
    }

private:
    static void Put(BlankIndexDes at, int kind, int color)
    {
        BlankDes& cell = Board().At(at);
        cell.m_nSpecialKind = kind;
        cell.m_nColor = color;
        RedrawAsElement(*cell.m_pElementSprite, cell);
    }
};
