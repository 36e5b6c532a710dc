#include "core/CGameStatusMgr.h"
#include "engine/app/Director.h"
#include "engine/services/KeyValueStore.h"
#include "harness/HeadlessGame.h"
#include "harness/Monkey.h"
#include "harness/PlayerSetup.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

enum ChildFault : int { SaveUnreadable = 10, DataError, FramesLost, ErrorLogged };

constexpr const char* kFrameKey = "FrameOfTheKillTest";

/// What outlives each killed game.
struct Witness {
    /// The frame in progress. The save holds the number of the last frame that reached it.
    std::atomic<int> frame = 0;
    std::atomic<bool> playing = false;
};

void CountFrames(Witness& witness)
{
    engine::Director::Current().Overlay().Every(0, kFrameKey,
                                                [&witness] { engine::GetStore().SetInt(kFrameKey, ++witness.frame); });
}

/// Checks what the last kill left, then plays until the next one.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& home, std::uint32_t seed, int year, Witness& witness)
{
    engine::SetLogThreshold(engine::LogLevel::Error);
    dev::HeadlessGame game({.home = home, .seed = seed});
    // Later than wherever the monkey left the clock, which the game would take for cheating.
    game.GetClock().Advance(std::chrono::years(year));
    const int saved = engine::GetStore().GetInt(kFrameKey);
    if (!game.Launch())
        _exit(SaveUnreadable);
    if (!GameStatus().CheckData())
        _exit(DataError);
    if (saved < witness.frame.exchange(saved) - 1)
        _exit(FramesLost);

    dev::SetReachStage(1 + static_cast<int>(seed * 7 % 60));
    dev::SetCoins(5000);
    dev::Monkey monkey(game, seed);
    while (game.Errors().empty()) {
        // Again each time, since the monkey may have restarted the game.
        if (game.IsRunning())
            CountFrames(witness);
        monkey.Play(0.1);
        witness.playing = true;
    }
    _exit(ErrorLogged);
}

/// Set GLIMMIX_KILLS for a longer run.
TEST(Kills, TheSaveAlwaysLoadsAndHasLostAtMostTheFrameInProgress)
{
    constexpr int kRoundsPerSave = 8;
    const char* wanted = std::getenv("GLIMMIX_KILLS");
    const int rounds = wanted ? std::atoi(wanted) : 2 * kRoundsPerSave;
    void* shared = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::mt19937 random(1);

    for (int round = 0; round < rounds;) {
        const TempFolder home;
        Witness& witness = *new (shared) Witness;
        // One more launch than kills, to check the last of them.
        for (int launch = 0; launch <= kRoundsPerSave; ++launch) {
            witness.playing = false;
            const pid_t child = fork();
            if (child == 0)
                PlayUntilKilled(home.Path(), round * 2 + launch, launch, witness);
            int status = 0;
            while (!witness.playing) {
                ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "round " << round << ": " << WEXITSTATUS(status);
                std::this_thread::sleep_for(1ms);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 300'000));
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ": " << status;
        }
        round += kRoundsPerSave;
    }
    munmap(shared, sizeof(Witness));
}

} // namespace
