#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

/// The device's two clocks. Both may be read from any thread.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;

    virtual ~Clock() = default;

    /// Since the Unix epoch. The user can set this one.
    virtual Duration Wall() const = 0;
    /// Since some moment in the past. Never goes back.
    virtual Duration Steady() const = 0;

    std::int64_t WallSeconds() const { return std::chrono::floor<std::chrono::seconds>(Wall()).count(); }
    std::int64_t WallMilliseconds() const { return std::chrono::floor<std::chrono::milliseconds>(Wall()).count(); }
    double SteadySeconds() const { return std::chrono::duration<double>(Steady()).count(); }
};

class SystemClock final : public Clock {
public:
    Duration Wall() const override { return std::chrono::system_clock::now().time_since_epoch(); }
    Duration Steady() const override;
};

/// Stands still until it is moved, which makes a run repeatable.
class ManualClock final : public Clock {
public:
    /// Monday 2 June 2025, 10:00 UTC.
    static constexpr std::int64_t kDefaultStart = 1'748'858'400;

    explicit ManualClock(std::int64_t wallSeconds = kDefaultStart)
        : m_nWall(Duration(std::chrono::seconds(wallSeconds)).count())
    {
    }

    Duration Wall() const override { return Duration(m_nWall); }
    Duration Steady() const override { return Duration(m_nSteady); }

    /// Lets time pass on both clocks.
    void Advance(Duration time)
    {
        m_nWall += time.count();
        m_nSteady += time.count();
    }

    /// Sets the wall clock forward or back, as a user would.
    void ShiftWall(Duration shift) { m_nWall += shift.count(); }

private:
    std::atomic<std::int64_t> m_nWall;
    std::atomic<std::int64_t> m_nSteady = 0;
};

/// The clock of the current Services.
Clock& GetClock();

} // namespace engine
