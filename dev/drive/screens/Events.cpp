#include "drive/Screens.h"
#include "engine/Engine.h"
#include "events/RankLayer.h"
#include "events/WordsLayer.h"
#include "events/ZeluSpecialLayer.h"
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

const drive::Screens kScreens{
    {"RankLayer", {""}, OpenPanel<RankLayer>},
    {"ZeluSpecialLayer", {""}, OpenPanel<ZeluSpecialLayer>},
    {"WordsLayer", {"", "coins", "level", "swap", "items", "still 1", "awards 1"}, OpenNotice},
};

} // namespace
