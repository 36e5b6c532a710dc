#pragma once

#include <vector>

struct TwoNumber {
    int Num1 = 0;
    int Num2 = 0;

    bool operator==(const TwoNumber&) const = default;
};

/// In mails and task rewards: type, id and count.
struct ThreeElementDes {
    int Num1 = 0;
    int Num2 = 0;
    int Num3 = 0;

    bool operator==(const ThreeElementDes&) const = default;
};

/// Lists of numbers, written "5,3,2|1,1".
using NumberGroups = std::vector<std::vector<int>>;
