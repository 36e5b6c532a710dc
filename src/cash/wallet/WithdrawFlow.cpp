/*
 * Carries a withdrawal from the tap to the tip. GetCashCallBack remembers the chosen degree and
 * amount, then either starts the binding or checks the balance and sends the request. A successful
 * bind reply resumes with the remembered choice, unless it names another player as the owner.
 * RequestCashCallBack settles the pending change, and ShowNeedUnlock puts the outcome into words.
 */
#include "cash/wallet/WithdrawFlow.h"

#include "base/Saturate.h"
#include "cash/common/CashKeys.h"
#include "cash/common/CashServices.h"
#include "core/CGameStatusMgr.h"
#include "core/CJniCALLMgr.h"
#include "core/state/CashChange.h"
#include "data/Lookup.h"
#include "ui/Labels.h"
#include "ui/Tip.h"

using namespace engine;

namespace {

constexpr cash::TipForCode kRefusals[] = {
    {WithdrawSuspended, CashTip::Suspended},
    {WithdrawInProcess, CashTip::InProcess},
    {ReplyUnknownPlayer, CashTip::UnknownPlayer},
};

// Matched against the status member of a successful reply, whereas the table above matches the
// codes of failed ones.
constexpr cash::TipForCode kVerdicts[] = {
    {TierPaid, CashTip::Accepted},
    {TierAlreadyWithdrawn, CashTip::AlreadyWithdrawn},
    {TierTooFewDays, CashTip::TooFewDays},
    {TierLevelTooLow, CashTip::LevelTooLow},
    {TierBalanceTooLow, CashTip::BalanceTooLow},
    {TierTooFewVideos, CashTip::VideosNotCounted},
};

void FetchAccount()
{
    GameStatus().GetCashLevels();
    GameStatus().GetCashRecords();
    GameStatus().DoRequestCashValue();
}

void AddNumber(Node& wording, float x, int number)
{
    // Drawn one global step above its picture so that the number is not hidden by it.
    ui::AddLabel(wording, {.font = "NewRedEnvelope/Wallet_TipsFont.fnt", .at = {x, 110}}, number)
        .SetGlobalZ(wording.GlobalZ() + 1);
}

} // namespace

WithdrawFlow::WithdrawFlow(Node& screen, Callback<> onBound)
    : m_screen(screen), m_onBound(std::move(onBound)),
      m_binding(screen, {.onLoggedIn = [] { FetchAccount(); },
                         .onLoginFailed = [this] { ShowNeedUnlock(CashTip::Failed); },
                         .onBindReply = [this](const net::Reply& reply) { BindIDCallBack(reply); }})
{
}

void WithdrawFlow::GetCashCallBack(int degree, int cents)
{
    // Stored before the branch, because binding finishes in a later callback that has only these
    // members to go by.
    m_nCashDegree = degree;
    m_nCashAmount = cents;
    if (!cash::IsBound()) {
        m_binding.menuBindCallback();
    } else if (GameStatus().GetCashValue() >= static_cast<float>(cents) / net::kCentsPerYuan) {
        RequestCash();
    } else {
        ShowNeedUnlock(CashTip::BalanceTooLow);
    }
}

void WithdrawFlow::BindIDCallBack(const net::Reply& reply)
{
    if (!reply.Readable()) {
        ShowNeedUnlock(CashTip::Failed);
        return;
    }
    if (!reply.Succeeded()) {
        ShowNeedUnlock(reply.Code() == ReplyUnknownPlayer ? CashTip::UnknownPlayer : CashTip::BindRefused);
        return;
    }
    cash::ReportStep(CashStepBound);
    CGameStatusMgr& status = GameStatus();
    const int owner = reply["oldplayerid"].Int().value_or(Account::kNoPlayerID);
    // If the reply names a different player, that player is adopted and reloaded and the
    // withdrawal is not sent; a missing or identical ID lets it go ahead.
    if (owner != Account::kNoPlayerID && owner != status.m_nPlayerID) {
        status.AdoptPlayerID(owner);
        status.ReLoadAnotherPlayerID();
        ShowNeedUnlock(CashTip::AccountRestored);
    } else {
        RequestCash();
        CJniCALLMgr::instance()->SendDozaEvent(DozaEventWechatBound, m_nCashDegree, m_nCashAmount);
        ui::RemoveTip(m_screen);
    }
    // Stored whatever the screen's state; only the callback below needs it running.
    keys::kBindWechatOpenID.Write(1);
    if (m_screen.IsRunning()) {
        m_onBound();
    }
}

void WithdrawFlow::RequestCash()
{
    // The change and the amount are captured by value, so another tap that overwrites the members
    // cannot alter what this reply books.
    cash::Send(m_screen, net::messages::WithdrawTier(GameStatus().m_nPlayerID, cash::OpenID(), m_nCashDegree),
               [this, change = CashChange(CashChange::kWithdrawal, m_nCashDegree, -m_nCashAmount),
                cents = m_nCashAmount](const net::Reply& reply) { RequestCashCallBack(reply, change, cents); });
}

void WithdrawFlow::RequestCashCallBack(const net::Reply& reply, const CashChange& change, int cents)
{
    if (!reply.Succeeded()) {
        // An unreadable reply leaves open whether the back-end has paid, so the change is dropped
        // only on a refusal that can be read.
        if (reply.Readable()) {
            change.Forget();
        }
        ShowNeedUnlock(cash::FindTip(kRefusals, reply.Code()).value_or(CashTip::Failed));
        return;
    }
    cash::ReportStep(CashStepWithdrawAccepted);
    // A successful reply without a status counts as paid.
    const int verdict = reply["status"].Int().value_or(TierPaid);
    if (const std::optional<CashTip> tip = cash::FindTip(kVerdicts, verdict)) {
        ShowNeedUnlock(*tip);
    }
    // A tier that was withdrawn earlier is booked too, flagged as such; any other verdict drops
    // the change.
    if (verdict == TierPaid || verdict == TierAlreadyWithdrawn) {
        change.Book(verdict == TierAlreadyWithdrawn, -cents, cash::TotalOf(reply));
        GameStatus().DoRequestCashValue();
        GameStatus().GetCashRecords();
    } else {
        change.Forget();
    }
}

void WithdrawFlow::ShowNeedUnlock(CashTip tip)
{
    const CGameStatusMgr& status = GameStatus();
    Node* wording = cash::ShowWalletTip(m_screen, tip);
    const CashLevelData* tier = FindRecord(status.GetCashLevelConfig(), m_nCashDegree);
    if (!wording || !tier) {
        return;
    }
    if (tip == CashTip::TooFewDays) {
        // With a limit of 7 and 5 login days the tip shows 2. The subtraction is done in 64 bits
        // and then saturated.
        AddNumber(*wording, 366, Saturate(std::int64_t{tier->logindaylimit} - status.m_nLoginDays));
    } else if (tip == CashTip::LevelTooLow) {
        AddNumber(*wording, 317, status.CaculateCurrentBigStageForLevel(tier->levellimit));
    }
}
