/*
 * Converts mails to one line of text and back. Four separators are nested: '|' between mails, '#'
 * between fields, '%' between items and ',' within an item. Both directions rely on the same
 * separators and field order, so they have to change together, and a change makes existing saves
 * unreadable.
 */
#include "data/records/Mail.h"

#include "data/xml/NumberText.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace {

std::string EncodeMail(const MailDataDes& mail)
{
    std::vector<std::string> items;
    for (const auto& [type, id, count] : mail.Items)
        items.push_back(fmt::format("{},{},{}", type, id, count));
    return fmt::format("{}#{}#{}", mail.ID, fmt::join(items, "%"), mail.Value);
}

// At least three fields are required, and further ones are ignored. An item without exactly three
// numbers rejects the whole mail, not just the item, so no mail loses part of its contents
// unnoticed.
std::optional<MailDataDes> DecodeMail(const std::string& saved)
{
    const std::vector<std::string> fields = SplitAt(saved, '#');
    if (fields.size() < 3)
        return std::nullopt;
    MailDataDes mail;
    mail.ID = ToInt(fields[0].c_str());
    mail.Value = ToInt(fields[2].c_str());
    for (const std::string& item : SplitAt(fields[1], '%')) {
        const std::vector<int> numbers = ToInts(item);
        if (numbers.size() != 3)
            return std::nullopt;
        mail.Items.push_back(RecordFrom<ThreeElementDes, 3>(numbers.data()));
    }
    return mail;
}

} // namespace

MailDataDes::MailDataDes(int id, int value, std::string title, std::string message)
    : ID(id), Value(value), Title(std::move(title)), Message(std::move(message))
{
}

std::string EncodeMails(const MailList& mails)
{
    std::vector<std::string> pieces;
    for (const MailDataDes& mail : mails)
        pieces.push_back(EncodeMail(mail));
    return fmt::format("{}", fmt::join(pieces, "|"));
}

MailList DecodeMails(std::string_view saved)
{
    MailList mails;
    for (const std::string& piece : SplitAt(std::string(saved), '|'))
        if (std::optional<MailDataDes> mail = DecodeMail(piece))
            mails.push_back(std::move(*mail));
    return mails;
}
