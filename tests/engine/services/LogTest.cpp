#include "engine/services/Log.h"
#include "support/PrintedLog.h"

#include <SDL_log.h>
#include <alsa/asoundlib.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

namespace {

using testing::HasSubstr;

TEST(Log, SdlAndSqliteSpeakThroughTheLog)
{
    const PrintedLog log;
    testing::internal::CaptureStderr();
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "no display");
    SDL_Log("a note");
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "below SDL's own threshold");
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, "SELECT * FROM nowhere", -1, &statement, nullptr), SQLITE_ERROR);
    sqlite3_close(database);
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(log.printed, "error: SDL: no display\ninfo: SDL: a note\n");
    EXPECT_EQ(printed, log.printed);
    // A failure is its caller's to tell; SQLite's own account of it is kept for a closer look.
    EXPECT_THAT(log.quiet, HasSubstr("SQLite: no such table: nowhere"));
}

TEST(Log, AlsaSpeaksThroughTheLog)
{
    const PrintedLog log;
    testing::internal::CaptureStderr();
    snd_pcm_t* device = nullptr;
    EXPECT_LT(snd_pcm_open(&device, "nowhere", SND_PCM_STREAM_PLAYBACK, 0), 0);
    EXPECT_LT(snd_pcm_open(&device, "hw:CARD=nowhere", SND_PCM_STREAM_PLAYBACK, 0), 0);
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed, "");
    // SDL tells that it found no audio device, and the game runs silent; ALSA's own account is kept for a closer look.
    EXPECT_EQ(log.printed, "");
    EXPECT_THAT(log.quiet, HasSubstr("ALSA: Unknown PCM nowhere\n"));
    EXPECT_THAT(log.quiet, HasSubstr("ALSA: Cannot get card index for nowhere\n"));
}

} // namespace
