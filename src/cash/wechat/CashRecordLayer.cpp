/*
 * Shows the first degree's withdrawal from its stored state, then updates it with one query to the
 * back-end. init draws the frame and, if a withdrawal is on record, calls ShowOrder and sends the
 * query. QueryOrderCallBack stores the answer and, while the page is running, replaces the state
 * picture and adds the two times.
 */
#include "cash/wechat/CashRecordLayer.h"

#include "cash/common/CashKeys.h"
#include "cash/wechat/WithdrawOrders.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDegree = 1;
constexpr int kAmountWord = 1;
constexpr int kLabelZ = 1001;
constexpr Vec2 kTopMiddle{0.5f, 1};

// Turns a distance below the screen's top into a position, so the layout stays attached to the
// upper edge whatever the height.
Vec2 FromTop(float x, float down)
{
    return {ui::Origin().x + x, ui::ScreenTop() - down};
}

const char* StatePicture(int state)
{
    switch (state) {
    case DegreePaid: return "RedEnvelope/RedEnvelope_Record_State_1.png";
    case DegreeInProcess: return "RedEnvelope/RedEnvelope_Record_State_2.png";
    case DegreeFailed: return "RedEnvelope/RedEnvelope_Record_State_3.png";
    default: return nullptr;
    }
}

} // namespace

Ref<Scene> CashRecordLayer::createScene()
{
    Ref<Scene> scene = Make<Scene>();
    ui::Open<CashRecordLayer>(*scene, 5);
    return scene;
}

std::string CashRecordLayer::TimeText(std::string time)
{
    constexpr std::size_t kConvertedLength = 80;
    if (time == "null") {
        return {};
    }
    // find gives npos when the suffix is missing, which is not below 80, so the text keeps its
    // length and only the T is replaced.
    if (const std::size_t end = time.find(".000Z"); end < kConvertedLength) {
        time.resize(end);
    }
    std::ranges::replace(std::span(time).first(std::min(time.size(), kConvertedLength)), 'T', ' ');
    return time;
}

bool CashRecordLayer::init()
{
    ui::AddSprite(*this, "RedEnvelope/RedEnvelope_Record_Bg.png", FromTop(320, 0)).Anchored(kTopMiddle);
    ui::AddButton(*this, {.pictures = "RedEnvelope/RedEnvelope_Record_BackBtn", .at = FromTop(38, 100)},
                  [this] { CloseNow(); });
    // Without a withdrawal there is no order to ask for, and the page stays at background and back
    // button.
    if (keys::kCashDegree(kDegree).Read() != DegreeNone) {
        ShowOrder();
        cash::QueryOrder(*this, kDegree, [this](const net::Reply& reply) { QueryOrderCallBack(reply); });
    }
    return true;
}

void CashRecordLayer::ShowOrder()
{
    const std::string* amount = FindRecord(CConfigFileMgr::instance()->ChineseWords, kAmountWord);
    ui::AddSprite(*this, "RedEnvelope/RedEnvelope_Record_ApplyTimeTxt.png", FromTop(75, 250));
    ui::AddLabel(*this,
                 {.font = "RedEnvelope/RedEnvelope_Record_CashFont.fnt",
                  .at = FromTop(600, 250),
                  .anchor = {1, 0.5f},
                  .z = kLabelZ},
                 amount ? *amount : "0.3");
    ShowState(false);
}

// A rejection is stored as any other failure, so it can be told apart only right after its reply.
void CashRecordLayer::ShowState(bool isRejected)
{
    const char* picture =
        isRejected ? "RedEnvelope/RedEnvelope_Record_State_4.png" : StatePicture(keys::kCashDegree(kDegree).Read());
    // The old picture goes first, so a state without a picture leaves the place empty.
    m_pStateSprite.Remove();
    if (picture) {
        m_pStateSprite = ui::AddSprite(*this, picture, FromTop(485, 175)).Anchored(kTopMiddle);
    }
}

void CashRecordLayer::QueryOrderCallBack(const net::Reply& reply)
{
    if (!reply.Succeeded()) {
        return;
    }
    // Stored before the running check, so an answer that arrives after closing is still kept.
    const std::optional<int> status = cash::StoreOrderStatus(kDegree, reply);
    if (!IsRunning()) {
        return;
    }
    // An empty status compares unequal to OrderRejected, so the picture then follows the stored
    // state.
    ShowState(status == OrderRejected);
    for (const auto& [member, down] : {std::pair{"createtime", 237.0f}, std::pair{"paytime", 267.0f}}) {
        const ui::LabelStyle style{.font = "RedEnvelope/RedEnvelope_Record_TimeFont.fnt",
                                   .at = FromTop(130, down),
                                   .anchor = {0, 0.5f},
                                   .z = kLabelZ};
        // A missing time and the text "null" both end up as an empty label.
        ui::AddLabel(*this, style, TimeText(reply[member].Text().value_or(""))).FitWidth(340);
    }
}
