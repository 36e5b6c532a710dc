// Everything that the shipped content names by number exists: texts, dialogues, levels, obstacles and statues, and
// the cells of every tutorial. Pictures named by path are checked by the bake.

#include "base/BoardGeometry.h"
#include "data/CConfigFileMgr.h"
#include "data/Lookup.h"
#include "support/ScreenTest.h"
#include "ui/TargetIcon.h"
#include "ui/dialogue/CatLayer.h"

#include <fmt/core.h>

#include <set>

namespace {

// Inclusive: levels 0 to 600 must exist, which makes 601.
constexpr int kLastLevel = 600;
constexpr int kFirstScreenGuide = 10001; ///< Guides from here on belong to screens, not levels.
// Getting this picture for a target kind counts as having no icon for it.
constexpr const char* kNoIcon = "dian.png";

class ContentReferences : public ScreenTest {
protected:
    static CConfigFileMgr& Config() { return *CConfigFileMgr::instance(); }
    static bool HasLevel(int id) { return Config().getStageDatas().contains(id); }

    // The ASSERT returns from this helper only, so the calling loop goes on and one run reports
    // all the dialogues that are not found. The text in where tells which guide or story named the
    // number.
    static void ExpectDialogue(int id, const std::string& where)
    {
        const auto& dialogues = CatLayer::getInstance()->getInfo();
        const auto found = dialogues.find(id);
        ASSERT_NE(found, dialogues.end()) << where << " names dialogue " << id;
    }
};

TEST_F(ContentReferences, EveryDialogueHasItsTextAndEveryGuideAndStoryItsDialogue)
{
    for (const auto& [id, dialogue] : CatLayer::getInstance()->getInfo()) {
        for (const auto& [line, content] : dialogue.Contents) {
            // Words are stored as text. One that does not start with a number becomes 0 here and
            // is looked up as word 0.
            const int word = std::atoi(content.word.c_str());
            EXPECT_FALSE(FindOrEmpty(Config().WordInfos, word).Value.empty()) << "dialogue " << id << ", word " << word;
        }
    }
    // Steps of types 3, 4 and 6 are exempt, so their Words may hold a number that belongs to no
    // dialogue.
    for (const auto& [stage, guides] : Config().getGuideInfo())
        for (const GuideInfo& guide : guides)
            for (const StepInfo& step : guide.Steps)
                if (step.Type != 4 && step.Type != 6 && step.Type != 3)
                    ExpectDialogue(step.Words, fmt::format("the guide of {}", stage));
    for (const auto& [id, story] : Config().Stories)
        for (const StoryDes& step : story.Seq)
            if (step.Type != kStoryAnimationStep)
                ExpectDialogue(step.PlayIndex, fmt::format("story {}", id));
}

TEST_F(ContentReferences, EveryLevelThatSomethingNamesExists)
{
    for (int level = 0; level <= kLastLevel; ++level)
        EXPECT_TRUE(HasLevel(level)) << level;
    // A guide numbered 10001 or higher passes without a level, while guide 600 needs level 600.
    for (const auto& [stage, guides] : Config().getGuideInfo())
        EXPECT_TRUE(stage >= kFirstScreenGuide || HasLevel(stage)) << "guide " << stage;
    for (const auto& [id, stage] : Config().MapStages)
        for (const int level : stage.RelateIDs)
            EXPECT_TRUE(HasLevel(level)) << "map stage " << id;
    // Of the two numbers in a pair only the second is a level.
    for (const auto& [id, light] : Config().LightLevels)
        for (const TwoNumber& stage : light.Stages)
            EXPECT_TRUE(HasLevel(stage.Num2)) << "light sky " << id;
    // The key of the inner map is just a tag for the message; the level is StageID.
    for (const auto& [term, arena] : Config().SkyArenas)
        for (const auto& [tag, stage] : arena.Stages)
            EXPECT_TRUE(HasLevel(stage.StageID)) << "sky arena " << term << ", stage " << tag;
    for (const int level : Config().getEcnomicInfo().RedEnvelopeShow)
        EXPECT_TRUE(HasLevel(level)) << "red envelope";
}

TEST_F(ContentReferences, EveryLevelNamesObstaclesStatuesAndTargetsThatExist)
{
    for (const auto& [id, level] : Config().getStageDatas()) {
        SCOPED_TRACE(fmt::format("level {}", id));
        for (const ArroundData& obstacle : level.ArroundData)
            EXPECT_TRUE(Config().getArroundInfo().contains(obstacle.Id)) << obstacle.Id;
        for (const StageSpecialCollectData& statue : level.SpecialCollectData) {
            const auto* collect = FindRecord(Config().getSpecialCollectData(), statue.m_nCollectId);
            // Has to be an ASSERT because the record is dereferenced next. A failure ends the
            // test, and the levels after this one go unchecked.
            ASSERT_NE(collect, nullptr) << statue.m_nCollectId;
            EXPECT_TRUE(collect->Types.contains(statue.m_nCollectType)) << statue.m_nCollectType;
        }
        EXPECT_FALSE(level.Target.Value.empty());
        for (const auto& [kind, count] : level.Target.Value) {
            EXPECT_NE(ui::TargetIconPicture(kind), kNoIcon) << "target " << kind;
            EXPECT_GT(count, 0) << "target " << kind;
        }
        for (const auto& [kind, count] : level.Target.Value) {
            // Kinds 1 to 7 are ball colours and must occur in the level's BallSeq, or the target
            // could not be matched to a ball in play. With a BallSeq of 1, 2, 4 a target of kind 3
            // fails, while kind 0 is not checked here.
            if (kind >= 1 && kind <= 7) {
                EXPECT_TRUE(std::ranges::count(level.BallSeq, kind)) << "colour " << kind << " is not in play";
            }
        }
    }
}

TEST_F(ContentReferences, EveryTutorialSwapsNeighboursOnOpenCellsOfAFixedBoard)
{
    for (const auto& [stage, guides] : Config().getGuideInfo()) {
        // Screen guides have no board. A guide whose level does not exist is reported by the test
        // of level numbers and is passed over here.
        if (stage >= kFirstScreenGuide || !HasLevel(stage))
            continue;
        const StageInfo& level = Config().getStageInfoByStageID(stage);
        const int columns = ShapeOfBlankType(level.BlankType).columns;
        // The bounds are tested before the index is used, so a negative cell or one past the end
        // counts as closed. std::ssize is signed, which keeps the comparison with an int correct.
        const auto open = [&](int cell) {
            return cell >= 0 && cell < std::ssize(level.InitScene) && level.InitScene[cell].Exists();
        };
        for (const GuideInfo& guide : guides) {
            for (const StepInfo& step : guide.Steps) {
                SCOPED_TRACE(fmt::format("level {}, dialogue {}", stage, step.Words));
                // Only steps of type 1 in guides of type 0 name a pair of cells to swap.
                if (step.Type != 1 || guide.Type != 0)
                    continue;
                // The step names its cells by number, so the board must not be filled at random.
                EXPECT_EQ(level.RandomInitElement, 0);
                // Stops the test before the first two entries are read from a shorter list.
                ASSERT_GE(step.NeedChangeGem.size(), 2u);
                const int a = step.NeedChangeGem[0];
                const int b = step.NeedChangeGem[1];
                EXPECT_TRUE(open(a) && open(b));
                // Cells are numbered row by row. With 7 columns, 3 and 10 differ by 7 and are
                // neighbours, and so are 3 and 4. Cells 6 and 7 differ by one but lie in rows 0
                // and 1, which the division tells apart.
                const bool neighbours =
                    std::abs(a - b) == columns || (std::abs(a - b) == 1 && a / columns == b / columns);
                // Naming the same cell twice is accepted as well.
                EXPECT_TRUE(a == b || neighbours) << a << " and " << b;
                for (const int cell : step.HighLightGem)
                    EXPECT_TRUE(open(cell)) << cell;
            }
        }
    }
}

} // namespace
