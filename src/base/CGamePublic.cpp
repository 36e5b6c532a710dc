/*
 * Formats numbers, counts local midnights, and computes digests and the save checksum, without
 * keeping any state. The buffer versions of the text helpers build the string first and then copy
 * it through one bounded routine, so both forms give the same text. The day counts all reduce to
 * the seconds left in the starting day plus whole days of 86400 seconds.
 */
#include "base/CGamePublic.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <numeric>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace {

constexpr int kDay = 86400;
// Callers pass -1; as a char it equals '\xff' whether plain char is signed or not.
constexpr char kDefaultSeparator = '\xff';
constexpr int kLongestInteger = 33; // a sign and 32 binary digits

// Saves carry checksums made with these numbers, so they can never change.
constexpr std::uint32_t kStageOffset = 1373;
constexpr std::uint32_t kCoinWeight = 7919;
constexpr std::uint32_t kBoosterWeight = 104729;
constexpr int kChecksumAddend = 48271;

std::string JoinNumbers(std::initializer_list<int> numbers, int pad, char separator)
{
    std::string text;
    for (const int number : numbers) {
        if (!text.empty())
            text += separator == kDefaultSeparator ? ':' : separator;
        if (pad == 1 && number <= 9)
            text += '0';
        text += std::to_string(number);
    }
    return text;
}

void CopyBounded(const std::string& text, char* out, int size)
{
    // copy() returns how many characters it wrote, so the terminator lands right behind them:
    // "12345" with size 4 becomes "123". A size of 0 or less leaves the buffer untouched.
    if (size > 0)
        out[text.copy(out, static_cast<std::size_t>(size) - 1)] = '\0';
}

int SecondsLeftInDay(const std::tm& time)
{
    // Midnight itself gives 86400 and 23:59:59 gives 1, so the result is not 0 at either end of
    // the day.
    return kDay - 3600 * time.tm_hour - 60 * time.tm_min - time.tm_sec;
}

int MidnightsWithin(std::int64_t seconds, int untilFirst)
{
    // With 3600 seconds until the first midnight, 3599 gives 0, 3600 gives 1 and 90000 gives 2. A
    // negative span is below `untilFirst` and gives 0.
    return seconds < untilFirst ? 0 : static_cast<int>((seconds - untilFirst) / kDay + 1);
}

std::int64_t AsUnsigned(int time)
{
    // Times past January 2038 arrive as negative ints; read as unsigned they stay in order, and
    // the 64-bit result lets two of them be subtracted without overflow.
    return static_cast<std::uint32_t>(time);
}

} // namespace

void CGamePublic::SplitString(std::string_view text, std::vector<std::string>& out, char separator)
{
    // `text` must not view a string inside `out`, because this destroys those strings before they
    // are read.
    out.clear();
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        out.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // For "a,,b" this yields "a", "" and "b"; for "a," nothing remains after the separator, so
        // the loop ends without a last empty piece.
        text.remove_prefix(end + 1);
    }
}

std::string CGamePublic::GenerateSymbools(int first, int second, int pad, char separator)
{
    return JoinNumbers({first, second}, pad, separator);
}

std::string CGamePublic::GenerateSymbools1(int first, int second, int third, int pad, char separator)
{
    return JoinNumbers({first, second, third}, pad, separator);
}

void CGamePublic::GenerateSymbools(char* out, int size, int value)
{
    CopyBounded(std::to_string(value), out, size);
}

void CGamePublic::GenerateSymbools(char* out, int size, int first, int second, int pad, char separator)
{
    CopyBounded(GenerateSymbools(first, second, pad, separator), out, size);
}

void CGamePublic::GenerateSymbools1(char* out, int size, int first, int second, int third, int pad, char separator)
{
    CopyBounded(GenerateSymbools1(first, second, third, pad, separator), out, size);
}

std::string CGamePublic::MinutesSeconds(int seconds)
{
    // Minutes are not wrapped at an hour: 3725 gives "62:05".
    return GenerateSymbools(seconds / 60, seconds % 60, 1, ':');
}

std::string CGamePublic::HoursMinutesSeconds(int seconds)
{
    // Hours are not wrapped at a day: 90000 gives "25:00:00".
    return GenerateSymbools1(seconds / 3600, seconds / 60 % 60, seconds % 60, 1, ':');
}

int CGamePublic::CaculateTwoTimeDifDayInt(int from, int to)
{
    return MidnightsWithin(AsUnsigned(to) - AsUnsigned(from), SecondsToMidnight(from));
}

int CGamePublic::CaculateTwoTimeDifDayTm(const std::tm& from, const std::tm&, int seconds)
{
    // Only the time of day of `from` counts: 23:00:00 and 7200 seconds give 1.
    return MidnightsWithin(seconds, SecondsLeftInDay(from));
}

int CGamePublic::SecondsToMidnight(int time)
{
    return SecondsLeftInDay(LocalTime(time));
}

std::tm CGamePublic::LocalTime(int time)
{
    const std::time_t seconds = AsUnsigned(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

char* CGamePublic::itoa(int value, char* out, int radix)
{
    char* end = out;
    if (radix >= 2 && radix <= 36)
        end = std::to_chars(out, out + kLongestInteger, value, radix).ptr;
    // to_chars writes lowercase letters and a minus sign for negative values, so -255 in radix 16
    // ends as "-FF". With a refused radix `end` still equals `out`, and nothing is converted.
    std::transform(out, end, out, [](unsigned char digit) { return static_cast<char>(std::toupper(digit)); });
    *end = '\0';
    return out;
}

std::string CGamePublic::getFilePosfix(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string CGamePublic::getMd5Data(const void* data, int length)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // Null data is refused even with length 0, while a valid pointer with length 0 gives the
    // digest of empty input.
    if (!data || length < 0 || !EVP_Digest(data, static_cast<std::size_t>(length), digest, &size, EVP_md5(), nullptr))
        return {};
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

int CGamePublic::aacc(const std::vector<int>& values)
{
    // Unsigned, so that the sum wraps.
    const auto stage = static_cast<std::uint32_t>(values.at(0));
    // The at() calls throw when there are fewer than two values, which also keeps begin() + 2
    // below within the vector.
    const auto coins = static_cast<std::uint32_t>(values.at(1));
    const auto boosters =
        std::accumulate(values.begin() + 2, values.end(), std::uint32_t{0},
                        [](std::uint32_t sum, int value) { return sum + static_cast<std::uint32_t>(value); });
    const auto addend = static_cast<std::uint32_t>(bbcc());
    // Stage 1373 cancels the first term, so with 10 coins and 1 booster the result is 79190 +
    // 104729 + 48271 = 232190.
    return static_cast<int>(stage * (stage - kStageOffset) + coins * kCoinWeight + boosters * kBoosterWeight + addend);
}

int CGamePublic::bbcc()
{
    return kChecksumAddend;
}
