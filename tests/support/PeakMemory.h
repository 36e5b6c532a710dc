#pragma once

#include <fstream>
#include <functional>
#include <string>

/// How far the process's peak of resident memory rises while the work runs, in MiB. The peak is set back to what is
/// resident first, so that an earlier peak hides nothing.
inline double PeakGrowthMiB(const std::function<void()>& work)
{
    const auto peak = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return std::stod(line.substr(6)) / 1024;
        }
        return 0.0;
    };
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = peak();
    work();
    return peak() - before;
}
