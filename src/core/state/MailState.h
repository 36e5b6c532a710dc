#pragma once

struct MailDataDes;

enum MailKind : int { MailKindAsk = 0, MailKindGift = 1 };

/// Adds to and removes from the two mail lists, which CConfigFileMgr holds.
class MailState {
public:
    /// A new mail's id; ids are never reused.
    int UseMailID();
    void AddMail(int kind, const MailDataDes& mail);
    /// Removes the first mail with that id, if there is one.
    void DeleteMail(int kind, int id);

    int m_nMaxMailID = 0;
};
