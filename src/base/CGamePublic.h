#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

/// Stateless helpers that every part of the game shares.
class CGamePublic {
public:
    /// Cuts `text` at each separator. Only an empty last piece is dropped.
    static void SplitString(std::string_view text, std::vector<std::string>& out, char separator);

    /// Numbers joined by the separator (-1 stands for ':'); with `pad` 1 a number below 10 gets a leading zero.
    static std::string GenerateSymbools(int first, int second, int pad, char separator);
    static std::string GenerateSymbools1(int first, int second, int third, int pad, char separator);

    /// The same texts, and a single number, into a buffer: cut to `size` and always terminated.
    static void GenerateSymbools(char* out, int size, int value);
    static void GenerateSymbools(char* out, int size, int first, int second, int pad, char separator);
    static void GenerateSymbools1(char* out, int size, int first, int second, int third, int pad, char separator);

    /// Countdown texts: "05:09" and "01:02:03".
    static std::string MinutesSeconds(int seconds);
    static std::string HoursMinutesSeconds(int seconds);

    /// The local midnights passed from `from` to `to`; 0 when `to` is earlier.
    static int CaculateTwoTimeDifDayInt(int from, int to);
    /// The midnights passed when `seconds` follow the time of day of `from`.
    static int CaculateTwoTimeDifDayTm(const std::tm& from, const std::tm& ignored, int seconds);
    /// 1 to 86400.
    static int SecondsToMidnight(int time);
    static std::tm LocalTime(int time);

    /// `out` must hold 34 characters. A radix outside 2 to 36 gives the empty text.
    static char* itoa(int value, char* out, int radix);
    /// The extension with its dot, or the empty text.
    static std::string getFilePosfix(const std::string& name);
    /// The MD5 digest in lowercase hexadecimal; empty without data.
    static std::string getMd5Data(const void* data, int length);

    /// The save checksum of the reach stage, the coins and the counts of boosters 1 to 4, in that order.
    static int aacc(const std::vector<int>& values);
    /// The checksum's fixed addend.
    static int bbcc();

    /// Scrambles a request in place; doing it again restores it.
    static void bbdd(char* buffer, int length, int key);
    /// The text that a back-end reply carries, one byte a member; empty for anything else.
    static std::string eedd(const std::string& text);
    /// As bbdd, but the rolling byte starts at the key alone. Answers the empty text.
    static std::string ddcc(char* buffer, int length, int key);
    static int cab();
};
