#pragma once

#include <string>

namespace keys {

/// Whether a write is made durable with its frame, or waits for a later flush.
enum class Flush { Later, Now };

int ReadValue(const std::string& name, int fallback);
float ReadValue(const std::string& name, float fallback);
bool IsStored(const std::string& name);
void WriteValue(const std::string& name, int value, Flush flush);
void WriteValue(const std::string& name, float value, Flush flush);
void RemoveValue(const std::string& name);

/// One key of the store.
template <class Value, class Name = const char*>
struct Key {
    Name name;
    Value fallback;
    Flush flush = Flush::Later;

    Value Read() const { return ReadValue(name, fallback); }
    /// For the keys whose default comes from the configuration or the clock.
    Value ReadOr(Value otherFallback) const { return ReadValue(name, otherFallback); }
    /// Whether the save holds the key, which a new player's, an old build's or a damaged save may not.
    bool IsStored() const { return keys::IsStored(name); }
    void Write(Value value) const { WriteValue(name, value, flush); }
    /// The save holds the key no more, as a new player's does not.
    void Remove() const { RemoveValue(name); }
};

using IntKey = Key<int>;
using FloatKey = Key<float>;

/// Integer keys that differ in one or two numbers: `kStarNum(12)` is the key StarNum_12.
struct KeyFamily {
    const char* pattern;
    int fallback;
    Flush flush = Flush::Later;

    Key<int, std::string> operator()(int first, int second = 0) const;
};

} // namespace keys
