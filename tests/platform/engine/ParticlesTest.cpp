/*
 * Writes small particle files, loads them as systems in a scene of 200 by 200 and looks at the
 * pixels, the particle count and the log after some time. Each test starts from one set of
 * defaults and changes a few settings, so that a result can be traced to those.
 */
#include <map>

#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;

using Settings = std::map<std::string, std::string>;

// Ten still dots that live for a second, but for the changes.
std::string particleFile(Settings changes = {}) {
    // Inserting skips keys that are already there, so the caller's changes win over these
    // defaults.
    changes.insert({{"textureFileName", "dot.png"},
                    {"maxParticles", "10"},
                    {"duration", "0.1"},
                    {"particleLifespan", "1"},
                    {"startParticleSize", "10"}});
    std::string text = "<plist><dict>";
    for (const auto& [key, value] : changes) text += "<key>" + key + "</key><string>" + value + "</string>";
    return text + "</dict></plist>";
}

class Particles : public EngineTest {
protected:
    Particles() : EngineTest(200, 200) { writePicture("dot.png", 4, 4, kWhite); }

    // Writes the same file each time. The returned Ref keeps the system alive even after it has
    // removed itself from the scene.
    Ref<ParticleSystem> emit(const Settings& changes) {
        writeFile("test.plist", particleFile(changes));
        return add(ParticleSystem::create("test.plist"), {100, 100});
    }
};

TEST_F(Particles, ABurstFliesAsItsFileSaysAndThenRemovesItself) {
    const auto burst = emit({{"duration", "0.01"}, {"speed", "100"}, {"gravityy", "-400"}, {"finishColorRed", "0"}});
    wait(0.5f);
    EXPECT_EQ(burst->particleCount(), 10);
    // After half a second the dots have flown 100 * 0.5 = 50 to the right and fallen 400 * 0.25 /
    // 2 = 50, so they cover this point. Red is about half gone.
    EXPECT_THAT(picture().at({148, 52}), IsColor({132, 255, 255}, 5));
    EXPECT_EQ(picture().at({100, 100}), kBlack);
    // At 1.1 seconds in all, every dot has outlived its one second.
    wait(0.6f);
    EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Particles, AnEndlessSystemLeavesATrailAndKeepsToItsCount) {
    const auto trail = emit({{"duration", "-1"}});
    wait(0.2f);
    trail->setPosition({150, 100});
    wait(0.2f);
    // Dots stay where they were emitted when their system moves on.
    EXPECT_EQ(picture().at({100, 100}), kWhite);
    EXPECT_EQ(picture().at({150, 100}), kWhite);
    wait(10);
    EXPECT_THAT(trail->particleCount(), AllOf(Gt(0), Le(10)));
}

TEST_F(Particles, BadFilesAreLoggedOnceAndEmitNothing) {
    // Maps file names to their contents. The 1e300 is a valid number but too large for a float.
    const Settings bad{
        {"empty", ""},
        {"cut", particleFile().substr(0, 100)},
        {"foreign", "<html/>"},
        {"nan", particleFile({{"speed", "nan"}})},
        {"vast", particleFile({{"gravityx", "1e300"}})},
        {"lifeless", particleFile({{"particleLifespan", "0"}})},
        {"negative", particleFile({{"maxParticles", "-5"}})},
    };
    for (const auto& [name, text] : bad) {
        writeFile(name, text);
        expectMissing(name);
        // Created twice, to show that a second try adds no line to the log.
        for (int i = 0; i < 2; ++i) add(ParticleSystem::create(name), {100, 100});
    }
    wait(0.5f);
    EXPECT_EQ(picture().at({100, 100}), kBlack);
    EXPECT_THAT(recorder().logLines(), SizeIs(bad.size()));
}

TEST_F(Particles, ATextureFromOutsideTheGamesFoldersIsRefused) {
    const TemporaryFolder elsewhere;
    Bitmap dot(4, 4);
    std::ranges::fill(dot.pixels, kWhite);
    elsewhere.write("dot.png", dot.toPng());
    const std::string name = "../" + elsewhere.path().filename().string() + "/dot.png";
    expectMissing(name);
    // An endless system would still be emitting when the picture is taken, so black means that the
    // texture was refused.
    emit({{"textureFileName", name}, {"duration", "-1"}});
    wait(0.2f);
    EXPECT_EQ(picture().at({100, 100}), kBlack);
}

}  // namespace
}  // namespace engine
