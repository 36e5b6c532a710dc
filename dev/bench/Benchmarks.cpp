/*
 * Times pieces of work, reduces the samples to percentiles and prints the figures. Benchmark
 * objects put themselves in one shared list as they are constructed, so those at namespace scope
 * are in it before main reads it.
 */
#include "bench/Benchmarks.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace bench {

Benchmark::Benchmark(std::string name, std::function<void()> measure)
    : name(std::move(name)), measure(std::move(measure))
{
    // The list keeps the address alone, so the object must stay in place for as long as the list
    // is read.
    All().push_back(this);
}

std::vector<const Benchmark*>& Benchmark::All()
{
    // A local static is built on first use, so constructors in other source files can call this
    // whatever the order in which globals are set up.
    static std::vector<const Benchmark*> benchmarks;
    return benchmarks;
}

void Report(std::string_view name, double value)
{
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMilliseconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double Percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    // The index is rounded down: 120 samples at 0.5 give 59.5 and so index 59, the lower of the
    // two middle samples.
    return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

double TimeRatio(int rounds, const std::function<void()>& first, const std::function<void()>& second)
{
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    for (int round = 0; round < rounds; ++round) {
        firstTimes.push_back(Milliseconds(first));
        secondTimes.push_back(Milliseconds(second));
    }
    return Percentile(firstTimes, 0.5) / Percentile(secondTimes, 0.5);
}

} // namespace bench
