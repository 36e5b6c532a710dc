#pragma once

#include <string>

namespace art {

/// A property-list file whose dictionary holds `entries`.
inline std::string PropertyList(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
           "</dict>\n</plist>\n";
}

} // namespace art
