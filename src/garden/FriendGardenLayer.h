#pragma once

#include "garden/GardenScreenBase.h"

/// A visit to a made-up friend, where the player may take coins from ripe coin plants and is paid for weeds and pests.
class FriendGardenLayer : public GardenScreenBase {
public:
    static inline engine::Handle<FriendGardenLayer> p_sFriendGardenLayer;

    static engine::Ref<engine::Scene> createScene();

    bool init() override;

private:
    enum class Refusal { NotForTaking, AlreadyTaken };

    void GetFriendData();
    void LoadUi();
    /// Shows the help.
    void CloseCallBack();
    void SowHelp();
    /// Ends the visit.
    void HelpCallBack();

    std::map<int, BowlData>& Bowls() override { return m_mapFriendBowls; }
    void AddMarks(garden::BowlView& bowl, const BowlData& state) override;
    void ClickBowlCallBack(int slot) override;
    void TapBowl(garden::BowlView& bowl) override;
    void ShowCannotOperateNotice(int slot, Refusal refusal);

    void DoHarvest(int slot);
    void OverHarvest(int slot);
    void ShowAwards(int slot);
    /// Marks the bowl as robbed.
    void InitSomeGardenBowlData(int slot);

    void CheckAndDoGuide() override;
    bool AddGuideTarget(int step) override;
    void EndBowlStep(int step) override;

    std::map<int, BowlData> m_mapFriendBowls;
    int m_iFriendLevel = 0;
};
