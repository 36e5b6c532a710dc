/*
 * Writes levels with LevelFileText and WriteLevelFile and holds the result against ParseLevels,
 * which reads the same format. The shipped file has to come back byte for byte. A made-up level
 * with its lists filled has to survive writing, reading and writing again, and a save that fails
 * has to leave the earlier file as it was.
 */
#include "tools/editor/LevelFileWriter.h"

#include "data/LevelFile.h"
#include "support/LoggedErrors.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace editor;
using testing::HasSubstr;

namespace {

// Binary mode keeps the line ends as stored, which a comparison byte for byte needs. A file that
// cannot be opened reads as empty text.
std::string Contents(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// A level of eight rows and seven columns with something different in every list.
StageInfo CrowdedLevel()
{
    StageInfo level;
    level.BlankType = 5;
    BlankDes& cell = level.InitScene.emplace_back();
    cell.m_nExist = CellExist::Open;
    cell.m_nColor = 3;
    // In the file the types take two digits each, four to a number: 3, 17, 7, 8 become 3170708 and
    // 10, 12 become 1012.
    for (const int type : {3, 17, 7, 8, 10, 12})
        cell.m_vecBlockStack.push_back({.m_nType = type});
    // The file has these sorted by kind, so 0,500 comes before 3,20.
    level.Target.Value = {{3, 20}, {0, 500}};
    level.BallSeq = {1, 2, 4};
    level.DropPoints = {{0, 1}, {0, 2}};
    level.OutPoints = {{7, 3}};
    level.KeyOutPoints = {{7, 4}};
    // With seven columns, cell 10 is row 1, column 3 and cell 20 is row 2, column 6, which gives
    // from="1,3" to="2,6". The pair stands here twice but is written once.
    level.Flys = {{10, 20}, {10, 20}};
    level.InFlys = {{1, 8}};
    level.LuckyGenerate = {{1, 0, 40}};
    level.ChangeColor = {{1, 2, 5}};
    level.InitElements = {{2, 9, 6}};
    level.ElementOut = {{4, {{1, 1, 7}}}};
    level.DropControlTimes = {{999, {{1, 3, 8}}}};
    level.DropControl = {1, {{2, 3}}, {{4, 5}}, {{1, 6, 7}}, 8, 9, {{1, 2, 3}}};
    level.SpecialCollectData = {{1, 2, 1, 3}};
    level.Paddle = {{10, kWallValue}, {11, kWallValue}};
    level.MoveStep = {{{}, {}}, {{5, 6, 7}, {}}, {{9}, {}}};
    level.ArroundData = {{20, 20, 777}};
    // The file uses another order: the third and fourth numbers go last, as 1,2,5,6,3,4.
    level.ButterFlysRule = {1, 2, 3, 4, 5, 6};
    level.ButterFlys = {{2, 2}};
    return level;
}

} // namespace

TEST(LevelFileWriter, SavingTheShippedLevelsUntouchedChangesNoByte)
{
    const std::string shipped = Contents(std::filesystem::path(GLIMMIX_SOURCE_DIR) / kLevelFilePath);
    const auto levels = ParseLevels(shipped);
    // FAIL returns from the test, so an empty result is not dereferenced below.
    if (!levels) {
        FAIL() << "The shipped levels do not parse.";
    }
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a mismatch.
    EXPECT_TRUE(LevelFileText(*levels) == shipped) << "After editing by hand, save the file once with the editor.";
}

TEST(LevelFileWriter, WritesEveryListAsTheReaderTakesIt)
{
    const std::string text = LevelFileText({{5, CrowdedLevel()}});
    for (const char* expected : {
             R"(<Seq num="1" value="1,3,6,3170708,1012|0,1,6,0,0|)",
             R"(<Seq num="8" )",
             R"(<Time num="1" value="2,9,6" />)",
             R"(<Time num="4" value="1,1,7" />)",
             R"(<Time num="999" value="1,3,8" />)",
             R"(<DropPoints Value="0,1|0,2" />)",
             R"(<KeyOutPoints value="7,4" />)",
             R"(LastStepControl="9" UseItem="2,3" FailureTime="4,5" EasyBase="1,6,7" LastStepControlValue="1,2,3")",
             R"(<ArroundData value="20,20,777" />)",
             R"(<Paddle Value="10,100|11,100" />)",
             R"(<MoveStep Value="5,6,7" />)",
             R"(Rule="1,2,5,6,3,4")",
             R"(<SpecialCollectData value="1,2,1,3" />)",
             R"(<Fly from="1,3" to="2,6" />)",
             R"(Value="0,500|3,20")",
         })
        EXPECT_THAT(text, HasSubstr(expected));

    const auto read = ParseLevels(text);
    ASSERT_TRUE(read);
    // One cell was given; the rest of the 8 x 7 board is filled in on the way.
    EXPECT_EQ(read->at(5).InitScene.size(), 56u);
    EXPECT_EQ(read->at(5).Flys.size(), 1u);
    EXPECT_EQ(LevelFileText(*read), text);
}

TEST(LevelFileWriter, MakesAMissingFolderAndKeepsTheOldFileWhenASaveFails)
{
    const TempFolder folder;
    const std::filesystem::path path = folder.Path() / "config/savefile/a.xml";
    const StageTable levels{{1, CrowdedLevel()}};
    ASSERT_TRUE(WriteLevelFile(levels, path));

    // A folder at the path with .tmp added makes the next save fail, since no file can be opened
    // for writing there. That save holds no levels, so a replaced file would differ from the first
    // one.
    std::filesystem::create_directory(path.string() + ".tmp");
    LoggedErrors errors;
    EXPECT_FALSE(WriteLevelFile({}, path));
    EXPECT_EQ(Contents(path), LevelFileText(levels));
}
