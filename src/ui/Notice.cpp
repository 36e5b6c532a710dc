#include "ui/Notice.h"

#include "engine/Engine.h"

using namespace engine;

namespace ui {
namespace {

constexpr int kTagNotices = 3900;
constexpr const char* kFont = "fonts/sunset-serial-bold.TTF";
constexpr float kFontSize = 24;
// The lettering's outline is a fifth of its size, and its drop lies below it.
constexpr int kOutline = 5;
constexpr Vec2 kDrop{0, -3};
constexpr float kPadding = 16;
constexpr float kGap = 8;
/// Near the bottom edge, where most screens leave their ground or sky: at the top it would cover their bars and titles.
constexpr float kAboveBottom = 16;
/// Room left at each side of a narrow screen.
constexpr float kSideRoom = 24;
const Color kInk{59, 29, 110, 255};
const Color kBacking{59, 29, 110, 190};

Node& Column()
{
    Node& overlay = Director::Current().Overlay();
    if (Node* column = overlay.ChildByTag(kTagNotices))
        return *column;
    return overlay.Add<Node>().Tagged(kTagNotices);
}

void Arrange(Node& column)
{
    float bottom = kAboveBottom;
    for (Node* notice : column.Children()) {
        notice->SetPosition({(Director::Current().WindowSize().width - notice->Width()) / 2, bottom});
        bottom += notice->Height() + kGap;
    }
}

TtfLabel& Lettering(Node& parent, std::string_view text, Color ink)
{
    TtfLabel& lettering = parent.Add<TtfLabel>(kFont, kFontSize, text).Tinted(ink);
    lettering.SetOutline(kInk, kOutline);
    lettering.SetWrapWidth(Director::Current().WindowSize().width - 2 * (kSideRoom + kPadding + kOutline));
    lettering.SetAlign(Align::Center);
    return lettering;
}

} // namespace

void ShowNotice(int tag, std::string_view text, float seconds)
{
    Node& column = Column();
    column.RemoveChildByTag(tag);

    auto& backing = column.Add<ColorLayer>(kBacking).Tagged(tag);
    TtfLabel& drop = Lettering(backing, text, kInk);
    TtfLabel& lettering = Lettering(backing, text, colors::kWhite);
    const Size size{lettering.Width() + 2 * kPadding, lettering.Height() + kPadding};
    backing.SetContentSize(size);
    lettering.SetPosition(Vec2(size.width, size.height) / 2);
    drop.SetPosition(lettering.Position() + kDrop);
    if (seconds > 0)
        backing.Run(Sequence(Delay(seconds), Call([tag] { HideNotice(tag); })));
    Arrange(column);
}

void HideNotice(int tag)
{
    Node& column = Column();
    column.RemoveChildByTag(tag);
    Arrange(column);
}

bool IsNoticeShown(int tag)
{
    return Column().ChildByTag(tag) != nullptr;
}

} // namespace ui
