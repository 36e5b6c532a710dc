#pragma once

#include <string>
#include <vector>

namespace engine {

/// A GL program of the engine's one vertex shader and some fragment shader.
class Program {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    /// A source that does not compile is logged under `name`.
    Program(const std::string& name, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// False if it is broken.
    bool Use() const;
    /// One to four floats. A uniform that the program lacks is ignored.
    void Set(const char* uniform, const std::vector<float>& values) const;
    void SetSampler(const char* uniform, int unit) const;

private:
    unsigned m_nId;
    bool m_bLinked = false;
};

} // namespace engine
