#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// Each file in this folder adds a measurement by defining one of these. It prints its figures with Report.
struct Benchmark {
    Benchmark(std::string name, std::function<void()> measure);

    static std::vector<const Benchmark*>& All();

    std::string name;
    std::function<void()> measure;
};

/// Prints one "name value" line.
void Report(std::string_view name, double value);

double Milliseconds(const std::function<void()>& work);
/// The processor time that this thread spends on the work. Unlike the wall clock, it leaves out the time in which a
/// busy machine runs other programs, which would otherwise make up the slowest samples.
double ThreadMilliseconds(const std::function<void()>& work);

/// The sample that `fraction` of them do not exceed: 0.5 is the median.
double Percentile(std::vector<double> samples, double fraction);

/// The median time of `first` over that of `second`. They take turns, so that a busy machine slows both alike.
double TimeRatio(int rounds, const std::function<void()>& first, const std::function<void()>& second);

} // namespace bench
