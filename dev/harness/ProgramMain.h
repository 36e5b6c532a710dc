#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

namespace dev {

/// Runs a developer program: what it throws ends it with the program's name, the reason and status 1, not an abort.
template <typename Body>
int RunReportingFailures(const char* program, Body&& body)
{
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace dev
