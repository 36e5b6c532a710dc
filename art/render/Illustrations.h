#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace art {

/// The illustration package. It is large, so it is read only when first needed. Safe on any thread.
class Illustrations {
public:
    Illustrations();
    ~Illustrations();

    /// The names that contain `word`, without the variants by skin tone.
    std::vector<std::string> Find(const std::string& word);
    /// Throws for an unknown name.
    std::string RenderPng(const std::string& name, int pixels);

private:
    struct Index;
    const Index& Loaded();

    std::mutex m_mutex;
    std::unique_ptr<Index> m_pIndex;
};

} // namespace art
