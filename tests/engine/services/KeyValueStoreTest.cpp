#include "engine/services/KeyValueStore.h"

#include "engine/services/Files.h"
#include "support/LoggedErrors.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Counts the commits that reach its disk.
class CountingStore : public KeyValueStore {
public:
    int commits = 0;
    std::size_t written = 0;

private:
    bool Persist(const Keys& changed, bool /*durable*/) override
    {
        ++commits;
        written += changed.size();
        return true;
    }
};

TEST(Store, AWriteIsReadableAtOnceAndAnUnchangedOneCostsNothing)
{
    CountingStore store;
    store.SetInt("coins", 5);
    store.SetFloat("speed", 1.5f);
    store.SetInt("coins", 6);
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.written, 2u);

    store.SetInt("coins", 6);
    store.SetString("speed", "1.5");
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.commits, 1);
    store.Flush();
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.commits, 2) << "a flush asks for a commit of its own";
    EXPECT_EQ(store.written, 2u);
}

class StoreOnDisk : public testing::Test {
protected:
    TempFolder m_folder;
    std::filesystem::path m_file = m_folder / "save.db";
    LoggedErrors m_errors;
};

TEST_F(StoreOnDisk, KeepsEveryKindOfValue)
{
    const std::string bytes("a\0'b", 4);
    {
        const auto store = OpenStore(m_file);
        store->SetInt("int", -2147483647 - 1);
        store->SetFloat("float", 4.99f);
        store->SetString("text", bytes);
        store->SetString("empty", "");
    }
    const auto store = OpenStore(m_file);
    EXPECT_EQ(store->GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("float"), 4.99f);
    EXPECT_EQ(store->GetString("text"), bytes);
    EXPECT_EQ(store->GetString("empty", "fallback"), "");
    EXPECT_EQ(store->GetInt("text", 7), 7);
    EXPECT_EQ(store->GetInt("absent", 7), 7);
}

TEST_F(StoreOnDisk, AKillNeverLeavesHalfAPair)
{
    std::mt19937 random(1);
    int lastSeen = 0;
    for (int round = 0; round < 40; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            const auto store = OpenStore(m_file);
            for (int value = lastSeen + 1;; ++value) {
                store->SetInt("value", value);
                if (value % 3 == 0)
                    store->Flush();
                store->SetInt("checksum", -value);
                store->Commit();
                if (value == lastSeen + 1)
                    close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(random() % 3000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto store = OpenStore(m_file);
        ASSERT_GT(store->GetInt("value"), lastSeen);
        lastSeen = store->GetInt("value");
        ASSERT_EQ(store->GetInt("checksum"), -lastSeen);
    }
}

TEST_F(StoreOnDisk, ASecondCopyIsRefused)
{
    OpenStore(m_file)->SetInt("coins", 5);
    const auto first = OpenStore(m_file);
    EXPECT_EQ(OpenStore(m_file), nullptr);
    EXPECT_THAT(m_errors.lines, ElementsAre(HasSubstr("Another copy")));
}

TEST_F(StoreOnDisk, DamagedFilesAreMovedAsideAndNeverOverwritten)
{
    for (const std::string damage : {"first damage, long enough for a header", "second damage, long enough as well"}) {
        WriteFile(m_file, damage);
        const auto store = OpenStore(m_file);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->All().empty());
    }
    EXPECT_THAT(*ReadFile(m_folder / "save.db.damaged-1"), HasSubstr("first"));
    EXPECT_THAT(*ReadFile(m_folder / "save.db.damaged-2"), HasSubstr("second"));
}

TEST_F(StoreOnDisk, AFolderThatCannotBeMadeIsReported)
{
    WriteFile(m_folder / "file", "");
    EXPECT_EQ(OpenStore(m_folder / "file/save.db"), nullptr);
    EXPECT_THAT(m_errors.lines, ElementsAre(HasSubstr("Cannot open the save file")));
}

/// Runs `open` in a child process as a user who may not write the save's folder, and gives its exit status.
int AsVisitor(const std::function<int()>& open)
{
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // Root writes anywhere, so the child becomes someone who cannot.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(EXIT_FAILURE);
        _exit(open());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StoreOnDisk, AReadOnlyFolderIsReportedAndWhatWasSavedStays)
{
    OpenStore(m_file)->SetInt("coins", 5);
    namespace fs = std::filesystem;
    using enum fs::perms;
    const fs::perms readOnly = owner_read | owner_exec | group_read | group_exec | others_read | others_exec;
    for (const fs::perms file : {readOnly & ~(owner_exec | group_exec | others_exec), all}) {
        SCOPED_TRACE(static_cast<int>(file));
        fs::permissions(m_folder.Path(), readOnly);
        fs::permissions(m_file, file);
        EXPECT_EQ(AsVisitor([this] {
                      const LoggedErrors errors;
                      const bool refused = OpenStore(m_file) == nullptr;
                      return refused && errors.lines.size() == 1 &&
                                     errors.lines[0].starts_with("Cannot open the save file " + m_file.string())
                                 ? EXIT_SUCCESS
                                 : EXIT_FAILURE;
                  }),
                  EXIT_SUCCESS);
        fs::permissions(m_folder.Path(), all);
        EXPECT_EQ(OpenStore(m_file)->GetInt("coins"), 5);
    }
}

TEST_F(StoreOnDisk, AFullDiskDelaysTheWriteAndKeepsWhatWasSaved)
{
    auto store = OpenStore(m_file);
    store->SetInt("before", 1);
    ASSERT_TRUE(store->Commit());

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{100'000, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store->SetString("large", std::string(500'000, 'x'));
    const bool first = store->Commit();
    const bool second = store->Commit();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(first || second);
    EXPECT_THAT(m_errors.lines, ElementsAre(HasSubstr("Cannot write the save file")));
    EXPECT_TRUE(store->Commit());
    store.reset();
    store = OpenStore(m_file);
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->GetString("large").size(), 500'000u);
}

} // namespace
} // namespace engine
