/*
 * Builds a speech bubble from the records in CatLayer: create looks the dialogue up, adds its
 * roles, takes over the settings of its text and then shows the text whole or starts the reveal.
 * After that the roles run on actions and the reveal on a timer. The reveal lays out the whole
 * text under a copy of the bubble; update_clip moves the line and step counters on, and
 * RevealedArea turns them into the rectangles that are cut out of the copy.
 */
#include "ui/dialogue/ChatSprite.h"

#include "data/Lookup.h"
#include "data/xml/NumberText.h"
#include "engine/animation/Particles.h"
#include "engine/nodes/PolygonNode.h"
#include "engine/text/RichText.h"
#include "ui/Animations.h"
#include "ui/Labels.h"
#include "ui/Sprites.h"
#include "ui/dialogue/CatLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kRoleFigure = "0";
constexpr const char* kRolePicture = "1";
constexpr const char* kRoleParticles = "2";
constexpr std::size_t kMaxFigures = 5;
constexpr int kShownContent = 1;
constexpr int kCoverZ = 2;
constexpr float kRoleGlobalZ = 10;
constexpr const char* kRevealTimer = "update_clip";

/// `char_pos` is measured in a box of this size, centred on the bubble.
constexpr Size kRevealCanvas{640, 184};

constexpr const char* kFace = "fonts/sunset-serial-bold.TTF";
constexpr Color kInk{110, 68, 30};

std::vector<float> ToReals(const std::string& text)
{
    std::vector<float> numbers;
    for (const std::string& piece : SplitAt(text, ',')) {
        numbers.push_back(ToReal(piece.c_str()));
    }
    return numbers;
}

float DelayOf(const Config_Chat& role, std::size_t index)
{
    const std::vector<float> delays = ToReals(role.time);
    // A movement without a delay of its own gets 0 and follows the one before it at once.
    return index < delays.size() ? delays[index] : 0;
}

/// Whether every tag is closed by its bracket before the next one opens.
bool IsWellFormed(std::string_view markup)
{
    bool inTag = false;
    for (const char character : markup) {
        // The exchange marks the tag as open and answers whether one was open already, so "<b<i>"
        // fails at its second '<'. A '>' outside a tag is let through.
        if (character == '<' && std::exchange(inTag, true)) {
            return false;
        }
        inTag = inTag && character != '>';
    }
    return !inTag;
}

} // namespace

Ref<ChatSprite> ChatSprite::create(int dialogueId)
{
    const Chat_Information_Config* dialog = FindRecord(CatLayer::getInstance()->getInfo(), dialogueId);
    const Index* numbers = FindRecord(CatLayer::getInstance()->getIndex_num(), dialogueId);
    if (!dialog || !numbers) {
        return nullptr;
    }
    const Ref<ChatSprite> sprite = Make<ChatSprite>(dialog->Dialog.bg, *numbers);
    if (sprite->GetPicture().IsEmpty()) {
        return nullptr;
    }
    for (const int number : numbers->RoleNumbers) {
        sprite->createRoles(FindOrEmpty(dialog->Roles, number));
    }
    // Without this record the text and the line lengths stay empty, so the dialogue shows its
    // bubble and roles alone. It must be taken before CanReveal, which reads what it fills.
    if (const Config_info* content = FindRecord(dialog->Contents, kShownContent)) {
        sprite->TakeContent(*content);
    }
    // A dialogue that asks for a reveal but lacks usable line data shows its text whole instead.
    if (numbers->Show_Type != 0 && sprite->CanReveal()) {
        sprite->show_test();
    } else {
        sprite->show_test_1();
    }
    return sprite;
}

ChatSprite::ChatSprite(const std::string& bubble, const Index& numbers)
    : Chainable(bubble), d_spr_BG(bubble), d_Count_X(numbers.Content_Size_x), d_Count_Y(numbers.Content_Size_y),
      speed_word(numbers.Time_speed), d_colSpace(numbers.col_space)
{
}

void ChatSprite::createRoles(const Config_Chat& role)
{
    const std::vector<int> position = ToInts(role.pos);
    if (position.size() != 2) {
        return;
    }
    const Vec2 at{position[0], position[1]};
    const int z = ToInt(role.zOrder.c_str());
    if (role.R_Type == kRoleFigure) {
        ScheduleFigures(role, at, z);
    } else if (role.R_Type == kRolePicture) {
        ui::AddSprite(*this, role.res, at, z, role.main_flag == "1" ? kTagMainRole : kNoTag)
            .Scaled(ToReal(role.scale.c_str()))
            .SetGlobalZ(kRoleGlobalZ);
    } else if (role.R_Type == kRoleParticles) {
        const auto start = [this, file = role.res, at, z] { Add<Particles>(file).RemoveWhenFinished().At(at).Z(z); };
        Run(Sequence(Delay(DelayOf(role, 0)), Call(start)));
    }
}

void ChatSprite::ScheduleFigures(const Config_Chat& role, Vec2 at, int z)
{
    const std::vector<int> movements = ToInts(role.playIndex);
    // A list that is too long shows no figure at all, not the first five.
    if (movements.empty() || movements.size() > kMaxFigures) {
        return;
    }
    std::vector<Action> steps;
    // The delays add up, as the steps run in sequence: with `time` "1,2" the second figure comes 3
    // after the start, and a third comes together with it. The first figure stays; each later one
    // goes when its movement is complete.
    for (std::size_t i = 0; i < movements.size(); ++i) {
        steps.push_back(Delay(DelayOf(role, i)));
        steps.push_back(Call([this, path = role.ArmRes, movement = movements[i], at, z, stays = i == 0] {
            Armature& figure = ui::AddArmature(*this, path, movement, at, z);
            if (!stays) {
                figure.RemoveOnComplete();
            }
        }));
    }
    Run(Sequence(std::move(steps)));
}

void ChatSprite::TakeContent(const Config_info& content)
{
    d_pos = ToInts(content.Pos);
    d_Char_len = ToInts(content.char_len);
    d_Char_pos = ToReals(content.char_pos);
    d_font_Size = ToInt(content.font_size.c_str());
    d_moveWidth = ToReal(content.move_width.c_str());
    d_text = ui::BracketsToMarkup(ui::Word(ToInt(content.word.c_str())));
}

bool ChatSprite::CanReveal() const
{
    // The emptiness test comes first because the minimum of an empty range is undefined. Each line
    // needs at least one step: update_clip compares the counter for equality, and a counter
    // already at 1 would never meet a length of 0. RevealedArea reads three positions.
    return !d_Char_len.empty() && std::ranges::min(d_Char_len) >= 1 && d_Char_pos.size() >= 3;
}

void ChatSprite::show_test_1()
{
    // Leaving here keeps `m_pRichText` null, which tells show_test that there is nothing to
    // reveal.
    if (d_pos.size() != 2 || d_text.empty() || !IsWellFormed(d_text)) {
        return;
    }
    TextStyle style{.face = kFace, .color = kInk};
    if (d_font_Size > 0) {
        style.size = static_cast<float>(d_font_Size);
    }
    // The reveal takes lines to be a font size and a line space apart, whatever the face's own line height.
    const float leading = Make<RichText>("x", style)->Height() - style.size;
    RichText& text = Add<RichText>(d_text, style).At(d_pos[0], d_pos[1]);
    // With a font size of 30, a measured height of 36 and a `col_space` of 10, the leading is 6
    // and the spacing 4, so lines lie 36 + 4 = 40 apart, the same as 30 + 10 in RevealedArea.
    m_pRichText = text.SetBox({d_Count_X, d_Count_Y}).SetLineSpacing(d_colSpace - leading);
}

void ChatSprite::show_test()
{
    show_test_1();
    if (!m_pRichText) {
        return;
    }
    // A copy of the bubble covers the text, and a growing hole in it lets the text through.
    const Ref<PolygonNode> hole = Make<PolygonNode>();
    m_pDrawNode = hole;
    ui::AddSprite(Add<ClipNode>(hole).SetInverted().Z(kCoverZ), d_spr_BG, Center());
    Every(speed_word, kRevealTimer, [this] { update_clip(); });
}

void ChatSprite::update_clip()
{
    // A full line is left only at the next tick. With lengths 3 and 2 and a width of 20, the ticks
    // reveal 20, 40 and 60 on the first line, then 20 and 40 on the second, where the timer stops.
    if (m_nLineStep == d_Char_len[m_nLineIndex]) {
        m_nLineStep = 0;
        m_fRevealWidth = 0;
        ++m_nLineIndex;
    }
    ++m_nLineStep;
    m_fRevealWidth += d_moveWidth;
    // The finished lines are uncovered as one rectangle, so it takes the full width of the longest
    // line reached.
    m_fWidestLine = std::max(m_fWidestLine, d_moveWidth * static_cast<float>(d_Char_len[m_nLineIndex]));

    m_pDrawNode->Clear();
    for (const Rect& box : RevealedArea()) {
        m_pDrawNode->AddRect(box);
    }
    // Stopping at the last step also keeps the next tick from moving the index past the last line.
    if (m_nLineIndex + 1 == d_Char_len.size() && m_nLineStep == d_Char_len.back()) {
        StopTimer(kRevealTimer);
    }
}

bool ChatSprite::IsRevealing() const
{
    return HasTimer(kRevealTimer);
}

std::vector<Rect> ChatSprite::RevealedArea() const
{
    // This also covers a text that is not revealed, whose `d_Char_pos` may have fewer than the
    // three entries read below.
    if (m_nLineStep == 0) {
        return {};
    }
    const Vec2 corner = Center() - kRevealCanvas.Center();
    const float left = corner.x + d_Char_pos[0];
    const float top = corner.y + d_Char_pos[1];
    const auto glyph = static_cast<float>(d_font_Size);
    const float lineHeight = d_colSpace + glyph;
    // Y grows upwards, so each further line lies lower: with a line height of 40, the third line's
    // bottom is 80 below the first's.
    const float bottom = corner.y + d_Char_pos[2] - lineHeight * static_cast<float>(m_nLineIndex);
    if (m_nLineIndex == 0) {
        return {{left, bottom, glyph + m_fRevealWidth, top - bottom}};
    }
    const float lineTop = bottom + lineHeight;
    // The first rectangle runs from the top of the text down to the current line and takes in the
    // finished lines; the second uncovers the current line as far as it has come.
    return {{left, lineTop, glyph + m_fWidestLine, top - lineTop}, {left, bottom, glyph + m_fRevealWidth, lineHeight}};
}
