/*
 * Opens the event panels over the running scene, after putting the player's state in the shape the
 * arguments ask for. The turntable, honours and mail openers change the game status before they
 * open their panel; the notice opener opens first and then picks the message. Panels that need no
 * preparation share one template.
 */
#include "core/CGameStatusMgr.h"
#include "core/GameTime.h"
#include "data/CConfigFileMgr.h"
#include "data/records/Mail.h"
#include "drive/Screens.h"
#include "engine/Engine.h"
#include "events/RankLayer.h"
#include "events/WordsLayer.h"
#include "events/ZeluSpecialLayer.h"
#include "events/honours/AnnorLayer.h"
#include "events/mail/MailLayer.h"
#include "events/turntable/PinkAwardLayer.h"
#include "events/turntable/TurntableRules.h"
#include "harness/PlayerSetup.h"
#include "shop/award/Crediting.h"
#include "ui/Screen.h"

namespace {

using drive::Arguments;
using drive::Session;

constexpr int kPanelZ = 1001;

template <class Panel>
void OpenPanel(Session&, Arguments&)
{
    ui::Open<Panel>(engine::RunningScene(), kPanelZ);
}

/// [coins | level | swap | items | still KIND | awards KIND]
void OpenNotice(Session&, Arguments& arguments)
{
    // The notice is opened whatever follows, and without a known word it tells that health is
    // full.
    auto& notice = ui::Open<WordsLayer>(engine::RunningScene(), kPanelZ);
    if (arguments.Accept("coins")) {
        notice.ShowNoMoney();
    } else if (arguments.Accept("level")) {
        notice.ShowLevelUp();
    } else if (arguments.Accept("swap")) {
        notice.ShowGunSwap();
    } else if (arguments.Accept("items")) {
        notice.ShowNoEnoughItemNum();
    } else if (arguments.Accept("still")) {
        notice.SetNoticeWords(arguments.Int());
    } else if (arguments.Accept("awards")) {
        notice.ShowAwardInfo(arguments.Int());
    } else {
        notice.ShowHealthFull();
    }
}

/// [POWER DAY]: a week that began so many days ago, with the gifts up to that power taken.
void OpenTurntable(Session&, Arguments& arguments)
{
    if (!arguments.IsEmpty()) {
        CGameStatusMgr& status = GameStatus();
        status.SaveFirstEnterSpin();
        status.ResetSpPower();
        // The power was reset above, so it ends at as many additions as asked: "12 2" adds twelve
        // times, then sets a start two days back.
        for (int power = arguments.Int(); power > 0; --power) {
            status.AddSpPower();
        }
        // The first owed node is asked for anew on each round. The loop ends because marking a
        // node as acquired makes the next one the first, until none is owed.
        while (turntable::FirstOwedNode() != turntable::kNoNode) {
            status.SetNodeAwardAcqureInfo(turntable::FirstOwedNode());
        }
        status.SetSpStartTime(GameTime() - arguments.Int() * kSecondsPerDay);
    }
    ui::Open<PinkAwardLayer>(engine::RunningScene(), kPanelZ);
}

/// [REACH [claimed]]: `claimed` is a later visit, with every finished step claimed.
void OpenHonours(Session&, Arguments& arguments)
{
    // A reach is read before "claimed" is looked for, so "claimed" has to follow a number, as in
    // "120 claimed".
    if (!arguments.IsEmpty()) {
        dev::SetReachStage(arguments.Int());
    }
    if (arguments.Accept("claimed")) {
        GameStatus().SaveAlreadyEnterAnnor();
        // Goes through the configured honours and their steps, and passes each step on without
        // checking it here.
        for (const auto& [honour, info] : CConfigFileMgr::instance()->AnnorInfos) {
            for (const auto& [step, description] : info.Des) {
                GameStatus().FinishAnnorAward(honour, step);
            }
        }
    }
    ui::Open<AnnorLayer>(engine::RunningScene(), kPanelZ);
}

/// [LIVES [SECONDS...]] [asks COUNT] [locked]: mails of one life, of unlimited lives, and requests.
void OpenMail(Session&, Arguments& arguments)
{
    bool locked = false;
    // The id is that of single lives for the first word only, then that of unlimited lives. So "3
    // 1800 3600" mails 3 lives, then 1800 and 3600 seconds of unlimited life, and the number of
    // lives has to come first.
    for (int id = award::kSingleLifeId; !arguments.IsEmpty(); id = kUnlimitedLifeId) {
        if (arguments.Accept("locked")) {
            locked = true;
        } else if (arguments.Accept("asks")) {
            for (int asks = arguments.Int(); asks > 0; --asks) {
                // Each request takes a fresh mail id, so that the mails stay distinct.
                GameStatus().AddMail(MailKindAsk, {GameStatus().UseMailID(), 0, "", ""});
            }
        } else {
            award::MailLives({RewardLife, id, arguments.Int()});
        }
    }
    // The mails are added before the mailbox opens, while the notice needs the open mailbox and so
    // waits until after it.
    auto& mailbox = ui::Open<MailLayer>(engine::RunningScene(), kPanelZ);
    if (locked) {
        mailbox.ShowNeedUnlock();
    }
}

const drive::Screens kScreens{
    {"PinkAwardLayer", {"", "12 2", "35 6", "12 7"}, OpenTurntable},
    {"AnnorLayer", {"15", "120 claimed"}, OpenHonours},
    {"MailLayer", {"", "3 1800 3600 7200 10800 21600 asks 5", "locked"}, OpenMail},
    {"RankLayer", {""}, OpenPanel<RankLayer>},
    {"ZeluSpecialLayer", {""}, OpenPanel<ZeluSpecialLayer>},
    {"WordsLayer", {"", "coins", "level", "swap", "items", "still 1", "awards 1"}, OpenNotice},
};

} // namespace
