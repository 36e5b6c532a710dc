/*
 * Gathers what recipes produce as a list of outputs, each a path, its content and the place in the
 * source that asked for it. The methods here end in Add, and Button and ButtonTriple work out the
 * paths of further states from the first one. Nothing is written to disk at this point. The recipe
 * functions themselves are kept in one list, filled by Recipes objects and read through All.
 */
#include "kit/Book.h"

#include "kit/PropertyList.h"
#include "kit/SvgNode.h"
#include "kit/Widgets.h"

#include <fmt/format.h>

#include <filesystem>

namespace art {
namespace {

// Created on first use, so a static Recipes object in another source file can register before
// anything in this one has been initialised.
std::vector<Recipe>& Registered()
{
    static std::vector<Recipe> recipes;
    return recipes;
}

/// The path of a button's later state; empty if the path has no state digit.
std::string StatePath(std::string path, int state)
{
    // Without a dot, or with nothing before it, the index wraps to a huge number and the size test
    // below rejects it.
    const std::size_t digit = path.rfind('.') - 1;
    // "Play_0.png" with state 2 gives "Play_2.png", but "Play_8.png" gives nothing, since the
    // state must fit in one digit. Letters fail too, as they come after '9'.
    if (digit >= path.size() || path[digit] < '0' || path[digit] + state > '9') {
        return {};
    }
    path[digit] = static_cast<char>(path[digit] + state);
    return path;
}

std::string Entry(Varied varied, const char* key)
{
    return fmt::format("  <key>{0}</key><real>{1}</real>\n  <key>{0}Spread</key><real>{2}</real>\n", key, varied.value,
                       varied.spread);
}

std::string Entry(double value, const char* key)
{
    return fmt::format("  <key>{}</key><real>{}</real>\n", key, value);
}

// Channels are scaled from 0 to 255 down to 0 to 1; alpha is on that scale already.
std::string Entry(Color color, const char* key)
{
    return fmt::format("  <key>{}</key><string>{:.3f},{:.3f},{:.3f},{:.3f}</string>\n", key, color.Red() / 255.0,
                       color.Green() / 255.0, color.Blue() / 255.0, color.alpha);
}

} // namespace

// The default `where` is taken at the call site, so methods that call this pass their own on.
// Otherwise the origin would point into this file instead of the recipe.
void Book::Add(const std::string& path, Output::Content content, Where where)
{
    const std::string file = std::filesystem::path(where.file_name()).filename();
    m_vecOutputs.push_back({path, std::move(content), fmt::format("{}:{}", file, where.line())});
}

std::string Book::Part(const Drawing& picture, const std::string& owner, Where where)
{
    std::string path = "Parts/" + picture.Node().digest + ".png";
    Add(path, picture, where);
    // Changes the entry that Add has just appended, so nothing may be added in between.
    m_vecOutputs.back().origin += ", for " + owner;
    m_vecOutputs.back().isShared = true;
    return path;
}

void Book::Picture(const std::string& path, const Drawing& picture, Where where)
{
    Add(path, picture, where);
}

void Book::Audio(const std::string& path, const Sound& sound, Where where)
{
    Add(path, sound, where);
}

void Book::Button(const std::string& path, const std::string& pressedPath, const Drawing& normal, Where where)
{
    Add(path, normal, where);
    Add(pressedPath, Pressed(normal), where);
}

void Book::Button(const std::string& path, const Drawing& normal, Where where)
{
    if (StatePath(path, 1).empty()) {
        // The mistake is recorded as an output that carries the reason, and the recipe goes on.
        Add(path, Drawing::Failure("the name ends in no digit, so give the pressed picture's path too"), where);
        return;
    }
    Button(path, StatePath(path, 1), normal, where);
}

void Book::ButtonTriple(const std::string& path, const Drawing& normal, Where where)
{
    Button(path, normal, where);
    // Also empty when Button has already recorded a failure, so nothing more is added then.
    if (!StatePath(path, 2).empty()) {
        Add(StatePath(path, 2), Disabled(normal), where);
    }
}

void Book::Particles(const std::string& path, const Drawing& particle, const Emitter& emitter, Where where)
{
    // Without a given rate, maxParticles are spread over the emission time or one life, whichever
    // is shorter. With 60 particles, a life of 2 and a duration of 0.5, that is 120 a second; with
    // no duration it is 30. The life must be above zero here.
    const double span = emitter.duration > 0 ? std::min(emitter.duration, emitter.life.value) : emitter.life.value;
    const double rate = emitter.rate > 0 ? emitter.rate : emitter.maxParticles / span;
    const double side = std::max(particle.Width(), particle.Height());
    // Part runs while this text is built, so the texture is listed before the particle file that
    // names it. It is centred on a square as wide as its longer side. The bool prints as a word
    // and becomes <true/> or <false/>.
    const std::string entries =
        fmt::format("  <key>texture</key><string>{}</string>\n  <key>maxParticles</key><integer>{}</integer>\n"
                    "  <key>additive</key><{}/>\n",
                    Part(particle.On(side, side), path, where), emitter.maxParticles, emitter.additive) +
        Entry(emitter.duration, "duration") + Entry(rate, "rate") + Entry(emitter.life, "life") +
        Entry(emitter.angle, "angle") + Entry(emitter.speed, "speed") + Entry(emitter.startSize, "startSize") +
        Entry(emitter.endSize, "endSize") + Entry(emitter.startSpin, "startSpin") + Entry(emitter.endSpin, "endSpin") +
        Entry(emitter.radialAcceleration, "radialAcceleration") + Entry(emitter.spreadX, "spreadX") +
        Entry(emitter.spreadY, "spreadY") + Entry(emitter.gravityX, "gravityX") + Entry(emitter.gravityY, "gravityY") +
        Entry(emitter.startColor, "startColor") + Entry(emitter.endColor, "endColor") +
        Entry(emitter.colorSpread, "colorSpread");
    Add(path, Bytes{PropertyList(entries)}, where);
}

// Replaces the first "%d" and throws std::out_of_range if there is none.
std::string Numbered(std::string pattern, int number)
{
    return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

Recipes::Recipes(std::initializer_list<Recipe> recipes)
{
    Registered().insert(Registered().end(), recipes);
}

const std::vector<Recipe>& Recipes::All()
{
    return Registered();
}

} // namespace art
