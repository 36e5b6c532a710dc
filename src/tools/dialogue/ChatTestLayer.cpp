/*
 * Shows one dialogue at a time, chosen with the arrows or by typing its id, and measures taps in
 * it. Both ways of choosing go through ShowAt, which takes a position in CatLayer's list of ids
 * and stores it for the next step. Separately, the touch listener remembers the last tap, and the
 * measure button turns that into readings relative to the dialogue's corner.
 */
#include "tools/dialogue/ChatTestLayer.h"

#include "data/Lookup.h"
#include "data/xml/NumberText.h"
#include "engine/Engine.h"
#include "engine/services/KeyValueStore.h"
#include "engine/text/TextField.h"
#include "ui/Ui.h"
#include "ui/dialogue/CatLayer.h"
#include "ui/dialogue/ChatSprite.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kFirstDialogue = 101;
constexpr int kToolbarY = 930;
constexpr Color kInk{0, 0, 0};
constexpr const char* kBoard = "T_labelBoard.png";

const std::vector<int>& Ids()
{
    return CatLayer::getInstance()->vec_num;
}

std::string Reading(float value)
{
    return fmt::format("{:.7f}", value);
}

} // namespace

Ref<Scene> ChatTestLayer::createScene(std::string writablePath)
{
    return MakeScene<ChatTestLayer>(std::move(writablePath));
}

bool ChatTestLayer::init()
{
    Add<TtfLabel>("fonts/Marker Felt.ttf", 24, m_strWritablePath)
        .At(WindowSize().width / 2, 100)
        .Z(100)
        .FitWidth(WindowSize().width);
    // Shown by id and not through ShowAt, so the stored position is untouched and the first arrow
    // press steps from whatever was stored last.
    ChatInterface(kFirstDialogue);

    Menu& menu = ui::AddMenu(*this, 0);
    ui::AddButton(menu, {.pictures = "left.png", .at = {10, kToolbarY}}, [this] { Step(-1); }).Scaled(0.5f);
    ui::AddButton(menu, {.pictures = "right.png", .at = {150, kToolbarY}}, [this] { Step(1); }).Scaled(0.5f);
    createIpute();
    // Comes after createIpute, because the listener uses the field and the two buttons made there.
    the_listener();
    return true;
}

void ChatTestLayer::createIpute()
{
    const auto mayInsert = [this](TextField& field, std::string_view inserted) {
        // The text is accepted whatever the lookup finds, so that an id can be typed digit by
        // digit.
        LookUp(field.Text() + std::string(inserted));
        return true;
    };
    m_pInput = Add<TextField>("", "Arial", 20)
                   .At(80, kToolbarY)
                   .Z(3)
                   .SetPlaceholderColor(kInk)
                   .SetDelegate({.mayInsert = mayInsert});
    ui::AddSprite(*this, kBoard, {80, kToolbarY}).Scaled(0.3f);

    Menu& menu = ui::AddMenu(*this, 2);
    m_pMeasureItem =
        ui::AddButton(menu, {.pictures = "targetLeverButton.png", .at = {200, kToolbarY}}, [this] { MenuCallBack(); });
    m_pCloseItem = ui::AddButton(menu, {.pictures = "interfaceClose_1.png", .at = {250, kToolbarY}},
                                 [this] { MenuColseCallBack(); });
}

void ChatTestLayer::the_listener()
{
    // Touches are not swallowed, so they can still reach other listeners.
    OnTouch({.began = [this](const Touch& touch) { return onTouchBeganInDeploy(touch); }, .swallows = false});
}

void ChatTestLayer::ChatInterface(int dialogueId)
{
    // The old dialogue goes before the new one is checked, so an id with no usable position leaves
    // the screen without one.
    m_pChat.Remove();
    const std::vector<std::string> place =
        SplitAt(FindOrEmpty(CatLayer::getInstance()->getInfo(), dialogueId).Dialog.bg_pos, ',');
    if (place.size() != 2) {
        return;
    }
    // Only the height is taken from the data, and x is fixed: "12,480" gives (320, 480).
    m_chatPos = {320, ToInt(place[1].c_str())};
    if (const Ref<ChatSprite> dialogue = ChatSprite::create(dialogueId)) {
        m_pChat = Add(dialogue, 6).At(m_chatPos);
    }
}

bool ChatTestLayer::ShowAt(int position)
{
    // With three ids, positions 0 to 2 pass. The signed size keeps a negative position from being
    // compared as a huge number.
    if (position < 0 || position >= std::ssize(Ids())) {
        return false;
    }
    ChatInterface(Ids()[static_cast<std::size_t>(position)]);
    GetStore().SetInt(CatLayer::kPositionKey, position);
    return true;
}

void ChatTestLayer::Step(int by)
{
    const int position = GetStore().GetInt(CatLayer::kPositionKey) + by;
    // At either end of the list ShowAt refuses, and the dialogue, the field and the stored
    // position all stay as they are.
    if (ShowAt(position)) {
        m_pInput->Tinted(kInk).SetText(std::to_string(Ids()[static_cast<std::size_t>(position)]));
    }
}

void ChatTestLayer::LookUp(const std::string& typed)
{
    m_pInput->SetColor(kInk);
    // An id that is not found gives the end of the list, whose position equals the size, and
    // ShowAt refuses it. So while "101" is being typed, "10" leaves the current dialogue up,
    // unless 10 is an id too.
    ShowAt(static_cast<int>(std::ranges::find(Ids(), ToInt(typed.c_str())) - Ids().begin()));
}

bool ChatTestLayer::onTouchBeganInDeploy(const Touch& touch)
{
    const auto isOn = [&touch](const Node& button) {
        return Rect{button.X(), button.Y(), button.Width(), button.Height()}.Contains(touch.location);
    };
    // Pressing one of these buttons is a touch as well, and must not replace the point that is to
    // be measured.
    if (!isOn(*m_pMeasureItem) && !isOn(*m_pCloseItem)) {
        m_fTouchX = touch.location.x;
        m_fTouchY = touch.location.y;
    }
    const bool onField = Rect{45, kToolbarY, 70, 50}.Contains(touch.location);
    if (onField) {
        m_pInput->Focus();
    }
    return onField;
}

void ChatTestLayer::MenuCallBack()
{
    // The lower left corner is the position less half the size. A dialogue of 600 by 200 at (320,
    // 480) has its corner at (20, 380), so a tap at (120, 430) reads as 100 and 50. With no
    // dialogue the position itself is the origin.
    const Vec2 corner = m_chatPos - (m_pChat ? m_pChat->Center() : Vec2{});
    m_fTouchX -= corner.x;
    m_fTouchY -= corner.y;
    m_pLabelX = AddReading(350, m_fTouchX);
    m_pLabelY = AddReading(450, m_fTouchY);
}

Label& ChatTestLayer::AddReading(float x, float value)
{
    Sprite& board = ui::AddSprite(*this, kBoard, {x, kToolbarY}).Scaled(0.25f);
    return board.Add<TtfLabel>("Arial", 50, Reading(value)).At(board.Center()).Tinted(kInk);
}

void ChatTestLayer::MenuColseCallBack()
{
    m_fTouchX = 0;
    m_fTouchY = 0;
    // The labels are missing until something has been measured.
    if (m_pLabelX && m_pLabelY) {
        m_pLabelX->SetText(Reading(0));
        m_pLabelY->SetText(Reading(0));
    }
}
