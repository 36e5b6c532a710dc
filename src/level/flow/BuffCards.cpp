/*
 * Decides at the start of a level whether to offer three bonus cards, and runs their panel.
 * CheckAndShowNewGift either frees the board at once or blocks it until one of the two closing
 * buttons is tapped. Each video that pays out adds a place to m_vGiftCardsWon, and only the start
 * button turns those places into specials. Both buttons then go on to the tutorial. The stage's
 * Buff row drives it all: entry 0 is the number of failures, entries 1 to 3 are the cards.
 */
#include "level/flow/BuffCards.h"

#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "data/records/StageInfo.h"
#include "level/LevelNodes.h"
#include "level/flow/Attempt.h"
#include "level/flow/StartBoosters.h"
#include "level/flow/Tutorial.h"
#include "ui/Ui.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kFirstStageWithAd = 9;
constexpr int kZPanel = 20000;

int BuffCardSpecialKind(int cardNumber)
{
    constexpr std::array kKinds{SpecialKind::Butterfly, SpecialKind::Line, SpecialKind::SquareBomb,
                                SpecialKind::TriangleBomb};
    // Card 1 gives a butterfly and card 4 a triangle bomb. Any number outside 1 to 4 gives the
    // colour ball.
    return cardNumber >= 1 && cardNumber <= std::ssize(kKinds) ? kKinds[cardNumber - 1] : SpecialKind::ColorBall;
}

Action PopIn()
{
    return ui::Pulse(1.05f, 0.15f, 0.15f);
}

} // namespace

bool BuffCards::CheckAndShowNewGift()
{
    CGameStatusMgr& status = GameStatus();
    if (status.GetReachStage() >= kFirstStageWithAd && !Get<Tutorial>().IsPending())
        CJniCALLMgr::instance()->SendAdsEvent(AdsEventLevelStartAd);

    // The failures must equal Buff[0] exactly, so a count that is already past it brings no offer.
    const bool due =
        Get<Attempt>().IsAtFrontier() && ui::IsVideoReady() && status.m_nNewestLevelFailureTimes == Stage().Buff[0];
    State().m_bCanOperate = !due;
    if (due) {
        // Counting one more keeps the next attempt from being offered the cards again.
        status.AddNewestLevelFailureTimes();
        AddPanel();
    }
    return due;
}

void BuffCards::AddPanel()
{
    m_pPanel = Layer().Add<Node>().Z(kZPanel);
    // The mask swallows touches, which keeps taps on the panel from reaching the board.
    ui::AddMask(*m_pPanel, {.picture = ui::kBlackMask, .fadeIn = ui::kMaskFadeSeconds, .opacity = 180})
        .SwallowTouches();
    PlaySound("sound/Buff_Appear.mp3");
    ui::AddArmature(*m_pPanel, "Buff/actions/BuffAnimation.ExportJson", 0, ui::Design(320, 764))
        .OnComplete([](Armature& title) { title.Play(1); });
    for (int place = 0; place < std::ssize(m_vGiftCards); ++place)
        AddCard(place);

    const auto addButton = [this](const char* pictures, Callback<> onTap) -> Button& {
        return ui::AddButton(*m_pPanel, {.pictures = pictures, .at = ui::Design(320, 266)}, std::move(onTap))
            .Run(PopIn());
    };
    // Both buttons stand in the same spot. GrantCard swaps them as soon as something has been won.
    m_pGiftGiveUpBtn = addButton("Buff/Buff_GiveUp", [this] { menuGiftGiveUpCallback(); });
    m_pGiftStartBtn = addButton("Buff/Buff_StartLevel", [this] { menuGiftStartGameCallback(); }).Hidden();
}

int BuffCards::CardNumber(int place) const
{
    // Skips entry 0, so place 2 reads entry 3.
    return Stage().Buff[place + 1];
}

void BuffCards::AddCard(int place)
{
    // The cards stand at x = 140, 320 and 500. What is added to a face is placed relative to that
    // face.
    Sprite& face = ui::AddSprite(*m_pPanel, "Buff/Buff_Card_0.png", ui::Design(140 + 180 * place, 545)).Run(PopIn());
    const float middle = face.Width() / 2;
    ui::AddSprite(face, fmt::format("Buff/Buff_Card_Reward{}.png", CardNumber(place)), {middle, 145});

    const Vec2 at{middle, 123};
    m_vGiftCards[place] = face;
    m_vGiftVideoBtns[place] = ui::AddButton(face, {.pictures = "Buff/Buff_Card_Free", .at = at, .z = 1},
                                            [this, place] { menuVideoGiftCallback(place); });
    m_vGiftNoVideoBtns[place] = ui::AddSprite(face, "Buff/Buff_Card_Free_2.png", at, 1).Hidden();
}

void BuffCards::menuVideoGiftCallback(int place)
{
    constexpr int kFireBasePlace = 8;
    constexpr int kDozaPlace = 11;
    // Disabling also marks the card as tried: UpdateVideoGiftButton won't offer a disabled button
    // again.
    m_vGiftVideoBtns[place]->SetEnabled(false).Hidden();
    // Noted before the video starts, because GrantCard learns from it which card to reward.
    m_nGiftVideoCard = place;
    if (!m_Video.Start(*m_pPanel, [this] { GrantCard(); }))
        return;
    CJniCALLMgr::instance()->SendFireBaseEvent(FireBaseEventVideoStarted, kFireBasePlace);
    CJniCALLMgr::instance()->SendDozaEvent(DozaEventVideoStarted, 1, kDozaPlace);
}

void BuffCards::GrantCard()
{
    m_pGiftGiveUpBtn->SetVisible(false);
    m_pGiftStartBtn->SetVisible(true);
    m_vGiftCardsWon.push_back(m_nGiftVideoCard);

    Sprite& face = *m_vGiftCards[m_nGiftVideoCard];
    AddCentred(face, "Buff/Buff_Card_Select.png", 1000).Scaled(1.5f).Run(ScaleTo(0.4f, 1));
    AddCentred(face, "Buff/Buff_Card_CurrentLevelOnly.png", 1000);
    UpdateVideoGiftButton();
}

void BuffCards::UpdateVideoGiftButton()
{
    const bool ready = ui::IsVideoReady();
    for (int place = 0; place < std::ssize(m_vGiftCards); ++place) {
        // A won card's button is disabled, so without this skip the grey picture would appear on
        // it.
        if (std::ranges::count(m_vGiftCardsWon, place) > 0)
            continue;
        const bool offered = ready && m_vGiftVideoBtns[place]->IsEnabled();
        m_vGiftVideoBtns[place]->SetVisible(offered);
        m_vGiftNoVideoBtns[place]->SetVisible(!offered);
    }
}

void BuffCards::menuGiftGiveUpCallback()
{
    // While a video is pending, the panel has to stay: GrantCard would reach for its buttons and
    // cards.
    if (m_Video.IsPending())
        return;
    m_pPanel.Remove();
    State().m_bCanOperate = true;
    Get<Tutorial>().CheckAndDoGuide();
}

void BuffCards::menuGiftStartGameCallback()
{
    if (m_Video.IsPending())
        return;
    m_pPanel.Remove();
    State().m_bCanOperate = true;

    std::vector<int> kinds;
    // The list holds places, so each goes through its card number to a kind. Place 0 with card
    // number 2 gives a line special.
    for (const int place : m_vGiftCardsWon)
        kinds.push_back(BuffCardSpecialKind(CardNumber(place)));
    // Before the tutorial starts, since only a pending one keeps its cells free.
    if (!kinds.empty())
        Get<StartBoosters>().PlaceSpecials(kinds);
    Get<Tutorial>().CheckAndDoGuide();
}
