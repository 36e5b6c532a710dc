/*
 * Checks playback events and track motion of armatures, and the life of particles. The fixture
 * writes a picture and an animation file before any node loads them; a test then steps time and
 * reads either the logged events or captured pixels. Half a second is 30 steps, which is the
 * length of "slide" and five rounds of "idle".
 */
#include "engine/EngineTest.h"

using namespace engine;

namespace {

class AnimationTest : public EngineTest {
protected:
    AnimationTest()
    {
        WritePicture("red.png", 10, 10, colors::kRed);
        Write("blob.json", kAnimation);
    }

    /// One that logs S for start, C for complete and L for loop complete.
    Armature& Blob()
    {
        return Root().Add<Armature>("blob.json").OnMovement([this](Armature&, MovementEvent event) {
            // The event's value is the index into the letters, so their order has to match the
            // enum's.
            log += "SCL"[static_cast<int>(event)];
        });
    }
};

TEST_F(AnimationTest, EventsFollowTheLoopFlag)
{
    // An unknown movement has no length, so it completes even when asked to loop, and logs an
    // error.
    const std::tuple<const char*, Loop, const char*> cases[] = {{"slide", Loop::AsExported, "SC"},
                                                                {"slide", Loop::Yes, "SL"},
                                                                {"idle", Loop::AsExported, "SLLLLL"},
                                                                {"idle", Loop::No, "SC"},
                                                                {"unknown", Loop::Yes, "SC"}};
    for (const auto& [movement, loop, expected] : cases) {
        Armature& blob = Blob().Play(movement, loop);
        // Play raises no event itself; the start is reported in the next step.
        EXPECT_EQ(log, "");
        Step(30);
        EXPECT_EQ(TakeLog(), expected) << movement;
        // A looping blob left playing would write into the log of the next cases.
        blob.Stop();
    }
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("unknown")));
}

TEST_F(AnimationTest, AHandlerMayReplaceItselfAndPlayOn)
{
    const std::string word = "a word long enough to live on the heap";
    Blob().Play(0).OnComplete([this, word](Armature& blob) {
        // This replaces the handler that is running. The word is read afterwards from its
        // captures, so the running handler has to be kept alive until it returns.
        blob.OnComplete(Note("second")).Play(1, Loop::No);
        log = word;
    });
    Step(30);
    EXPECT_EQ(TakeLog(), word);
    Step(6);
    EXPECT_EQ(TakeLog(), "second");
}

TEST_F(AnimationTest, TracksInheritTheirParentsMotion)
{
    Blob().At(20, 50).Play("slide");
    // Halfway through, x has gained 20 of 40 and y still holds, so the picture is centred on (40,
    // 50). At the end it is at (60, 70), which a capture counts from the top as row 30.
    Step(15);
    EXPECT_EQ(director.Capture().At(40, 50), colors::kRed);
    Step(15);
    const Image end = director.Capture();
    EXPECT_EQ(end.At(40, 50), colors::kBlack);
    EXPECT_EQ(end.At(60, 30), colors::kRed);
}

TEST_F(AnimationTest, ParticlesFlyAndTheEmitterGoesWithTheLast)
{
    Write("spark.plist", R"(<plist><dict><key>texture</key><string>red.png</string>
        <key>maxParticles</key><integer>3</integer><key>duration</key><real>0.1</real><key>rate</key><real>600</real>
        <key>life</key><real>1</real><key>angle</key><real>0</real><key>speed</key><real>60</real></dict></plist>)");
    // The rate would give 60 particles in 0.1 seconds, but the maximum holds them to 3. The handle
    // does not keep the node alive, and turns false when it goes.
    const Handle<Particles> sparks = Root().Add<Particles>("spark.plist").At(20, 50).RemoveWhenFinished();
    Step(31);
    EXPECT_EQ(sparks->ParticleCount(), 3);
    // Moving the emitter must not drag along particles already flying: after about half a second
    // at 60 units a second they are near (50, 50).
    sparks->SetY(0);
    EXPECT_EQ(director.Capture().At(50, 50), colors::kRed);
    Step(32);
    EXPECT_FALSE(sparks);
}

TEST_F(AnimationTest, AParticleLooksTheSameWhetherOrNotItWasDrawnBefore)
{
    Write("confetti.plist", R"(<plist><dict><key>texture</key><string>red.png</string>
        <key>maxParticles</key><integer>40</integer><key>rate</key><real>200</real><key>duration</key><real>0.5</real>
        <key>life</key><real>0.3</real><key>lifeSpread</key><real>0.2</real><key>spreadX</key><real>10</real>
        <key>speed</key><real>40</real><key>speedSpread</key><real>30</real><key>angleSpread</key><real>180</real>
        <key>startSize</key><real>6</real><key>startSizeSpread</key><real>4</real><key>endSize</key><real>2</real>
        <key>startSpin</key><real>0</real><key>endSpin</key><real>90</real><key>endSpinSpread</key><real>90</real>
        <key>startColor</key><string>1, 0.5, 0.2, 1</string><key>colorSpread</key><string>0.3</string>
        <key>endColor</key><string>0.2, 0.4, 1, 0.5</string></dict></plist>)");
    // Born together in one place, the two emit the same particles; only the first is drawn as they fly.
    Particles& watched = Root().Add<Particles>("confetti.plist").At(50, 50);
    Particles& unseen = Root().Add<Particles>("confetti.plist").At(50, 50);
    // A hidden node still ages its particles; it is merely not drawn.
    unseen.SetVisible(false);
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        director.Capture();
    }
    ASSERT_GT(watched.ParticleCount(), 10);
    const Image seen = director.Capture();
    // No step comes between the two captures, so both show the same moment.
    watched.SetVisible(false);
    unseen.SetVisible(true);
    EXPECT_EQ(director.Capture().pixels, seen.pixels);
}

} // namespace
