#pragma once

#include "data/records/Numbers.h"

#include <string>
#include <string_view>
#include <vector>

struct MailDataDes {
    MailDataDes() = default;
    MailDataDes(int id, int value, std::string title, std::string message);

    bool operator==(const MailDataDes&) const = default;

    int ID = 0;
    std::vector<ThreeElementDes> Items; ///< Type, id and count.
    int Value = 0;
    std::string Title;   ///< Not saved.
    std::string Message; ///< Not saved.
};

using MailList = std::vector<MailDataDes>;

constexpr const char* kMailAskKey = "MailAsk";
constexpr const char* kMailGiftKey = "MailGift";

/// The saved form of a list, such as "12#3,1,1%2,1,3#0|13##0".
std::string EncodeMails(const MailList& mails);

/// Reads the saved form. A damaged mail is left out, so that it cannot keep the game from starting.
MailList DecodeMails(std::string_view saved);
