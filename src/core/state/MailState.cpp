/*
 * Issues mail ids and edits the ask and gift lists in place, saving the changed list after each
 * addition or removal.
 */
#include "core/state/MailState.h"

#include <algorithm>

#include "base/Saturate.h"
#include "core/CGameStatusMgr.h"
#include "core/CUserDataMgr.h"
#include "data/CConfigFileMgr.h"

namespace {

constexpr int kLoginsPerMailChange = 6;

MailList& MailsOf(int kind)
{
    CConfigFileMgr& config = *CConfigFileMgr::instance();
    // Any kind other than MailKindAsk selects the gift list.
    return kind == MailKindAsk ? config.MailAskList : config.MailGiftList;
}

void InsistOnLogin()
{
    for (int attempt = 0; attempt < kLoginsPerMailChange; ++attempt)
        GameStatus().LoginIfNeeded();
}

} // namespace

int MailState::UseMailID()
{
    // The stored number is the next free id, not the last one issued: with 7 stored, the mail gets
    // 7 and 8 is saved.
    const int id = m_nMaxMailID;
    m_nMaxMailID = SaturatingAdd(id, 1);
    CUserDataMgr::SaveMaxMailID(m_nMaxMailID);
    return id;
}

void MailState::AddMail(int kind, const MailDataDes& mail)
{
    MailsOf(kind).push_back(mail);
    CUserDataMgr::SaveMailData(kind);
    InsistOnLogin();
}

void MailState::DeleteMail(int kind, int id)
{
    MailList& mails = MailsOf(kind);
    const auto mail = std::ranges::find(mails, id, &MailDataDes::ID);
    if (mail == mails.end())
        return;
    mails.erase(mail);
    CUserDataMgr::SaveMailData(kind);
    if (kind != MailKindAsk)
        InsistOnLogin();
}
