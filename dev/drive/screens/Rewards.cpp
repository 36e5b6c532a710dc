/*
 * Shows the award panel with a chosen kind, offer and list of items, and a speech either as a
 * plain sprite or on the guide's panel. Both openers build their data from the arguments first and
 * then put the result over the running scene.
 */
#include "core/CGameStatusMgr.h"
#include "drive/Screens.h"
#include "shop/award/AwardLayer.h"
#include "ui/Guide.h"
#include "ui/Screen.h"
#include "ui/dialogue/ChatSprite.h"

namespace {

using drive::Arguments;
using drive::Session;

using drive::kOverEverything;

/// KIND [OFFER [TYPE ID COUNT]...]
void OpenAward(Session&, Arguments& arguments)
{
    const int kind = arguments.Int(AwardKindPlain);
    const int offer = arguments.Int(AwardOfferNone);
    ItemList awards;
    while (!arguments.IsEmpty()) {
        // A braced list evaluates its parts from left to right, which keeps TYPE, ID and COUNT in
        // order. The line "4 2 0 0 90" gives kind 4, offer 2 and the single award {0, 0, 90}.
        awards.push_back({arguments.Int(), arguments.Int(), arguments.Int()});
    }
    // A line without items still shows something: 105 coins, one magic wand and 1800 of unlimited
    // life.
    if (awards.empty()) {
        awards = {{RewardCoins, 0, 105}, {RewardItem, BoosterMagicWand, 1}, {RewardLife, kUnlimitedLifeId, 1800}};
    }
    // This kind also has day and tier values in the game status, which are set before the panel
    // opens.
    if (kind == AwardKindWelcomeBack) {
        GameStatus().m_nBackAwardDays = 12;
        GameStatus().m_nBackAwardTier = 2;
    }
    ui::Open<AwardLayer>(engine::RunningScene(), kOverEverything, ui::kTagRewardPanel)
        .FillData(kind, awards, {}, offer);
}

void ShowOnSpeechPanel(int dialogueId)
{
    StepInfo step;
    step.Words = dialogueId;
    step.BearSource = "Guide/Pixie.png";
    step.BearPosX = {2, 22};
    step.BearScale = 0.72f;
    step.PanelIntPos = {320, 580};
    step.PanelMovePos = {320, 480};
    step.TouchScreenPos = {320, 300};
    ui::ShowGuideStep(engine::RunningScene(), step, ui::SpeechPlacement::AsWritten, {});
}

/// ID [Y | guide]
void OpenDialogue(Session&, Arguments& arguments)
{
    const int id = arguments.Int();
    // Created even for the guide, where only the ID is used, so that an unknown ID fails before
    // anything is shown.
    const auto dialogue = ChatSprite::create(id);
    if (!dialogue) {
        throw drive::Failure("no dialogue {}", id);
    }
    if (arguments.Accept("guide")) {
        ShowOnSpeechPanel(id);
    } else {
        engine::RunningScene().Add(dialogue, kOverEverything).At(ui::Design(320, arguments.Int(480)));
    }
}

const drive::Screens kScreens{
    {"AwardLayer",
     {"0",
      "2",
      "3",
      "4",
      "4 2 0 0 90",
      "4 0 2 1 1 2 2 2 3 103 1800 4 1 3 5 0 2 10 0 1",
      "5 0 2 1 1",
      "5 0 11 2 1 11 0 1",
      "6 1",
      "7",
      "8",
      "9",
      "10",
      "11",
      "12 0 0 0 500",
      "13",
      "14",
      "15",
      "20",
      "21",
      "22",
      "23",
      "100",
      "101",
      "201",
      "202",
      "203",
      "204",
      "205",
      "1000 0 11 5 1"},
     OpenAward},
    {"ChatSprite", {"101"}, OpenDialogue},
};

} // namespace
