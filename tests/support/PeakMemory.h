#pragma once

#include <malloc.h>

#include <fstream>
#include <functional>
#include <string>

/// How far the process's peak of resident memory rises while the work runs, in MiB. Free memory is handed back and the
/// peak set back to what is resident first, so that neither an earlier peak nor memory freed before hides anything.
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
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = peak();
    work();
    return peak() - before;
}
