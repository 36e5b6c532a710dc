/*
 * Finds the step limit, target scale and star scores that bring the bot's win rate near each
 * design's aim. Games that can't run out give a first estimate of the steps; rounds of fair games
 * then correct it until the rate is close enough or the rounds are used up. Both stages write
 * straight into the designs behind the pointers, and the stars and measures come from each
 * design's last fair games. Games for many designs run as one batch, so results are matched to
 * designs by position alone.
 */
#include "levelgen/Tuning.h"

#include "harness/Trials.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

// The limits for `Step`, which counts moves or, on a time level, seconds. Tune goes past the upper
// ones by a fixed allowance when a level can't be made easier otherwise.
constexpr int kFewestMoves = 8;
constexpr int kMostMoves = 45;
constexpr int kFewestSeconds = 30;
constexpr int kMostSeconds = 150;
/// How far a measured win rate may miss its aim before the steps change again.
constexpr double kTolerance = 0.08;
/// Bigger scores round to coarser steps.
constexpr int kScoreGrain = 50;

bool IsTimed(const Design& design)
{
    return design.record.IsTimed();
}

int Fewest(const Design& design)
{
    return IsTimed(design) ? kFewestSeconds : kFewestMoves;
}

int Most(const Design& design)
{
    return IsTimed(design) ? kMostSeconds : kMostMoves;
}

// Tells whether a design has a target whose key lies in one of these two ranges. Tune asks this
// before it changes the scale: without one it adds a colour target to make a level harder, and
// doesn't lower the scale to make it easier.
bool HasFreeTargets(const Design& design)
{
    return std::ranges::any_of(design.baseTargets, [](const auto& target) {
        return target.first <= ElementColor::Last || (target.first > 30 && target.first < TargetKey::Diamond);
    });
}

/// A level whose board asks too little gets gems of its first colour to collect besides.
void AddColourTarget(Design& design)
{
    constexpr int kColourTarget = 12;
    // Needs a `BallSeq` that is not empty. The count reaches the record only through ApplyScale,
    // which the callers run next.
    design.baseTargets[design.record.BallSeq.front()] = kColourTarget;
}

/// Each design played `runs` times, all at once; the results come in the designs' order.
std::vector<std::vector<dev::PlayResult>> Play(const std::vector<Design*>& designs, const TuneOptions& options,
                                               std::uint32_t seed, dev::BotOptions::Aim aim)
{
    std::vector<dev::Trial> trials;
    // Trials lie design by design, and run n of each design has the same seed, so designs are
    // compared on equal terms. Each trial points into its design's record, which must stay as it
    // is until RunTrials returns.
    for (const Design* design : designs)
        for (int run = 0; run < options.runs; ++run)
            trials.push_back({design->level, &design->record, seed + static_cast<std::uint32_t>(run), false, aim});
    const std::vector<dev::PlayResult> results = dev::RunTrials(trials, options.jobs);
    std::vector<std::vector<dev::PlayResult>> byDesign(designs.size());
    // Relies on one result for each trial, in the same order: with 20 runs, result 45 belongs to
    // design 2.
    for (std::size_t k = 0; k < results.size(); ++k)
        byDesign[k / options.runs].push_back(results[k]);
    return byDesign;
}

// Stuck games count as not won, and no games at all give 0.
double WinRate(const std::vector<dev::PlayResult>& results)
{
    const auto won = std::ranges::count(results, dev::Outcome::Won, &dev::PlayResult::outcome);
    return results.empty() ? 0 : static_cast<double>(won) / results.size();
}

int RoundScore(double score)
{
    // Goes to the nearest multiple of 50 but never below 50: 1234 becomes 1250, and 10 becomes 50
    // instead of 0.
    return std::max(kScoreGrain, static_cast<int>(std::lround(score / kScoreGrain)) * kScoreGrain);
}

/// One star for nearly every win, two for the better half, three for the best sixth or so.
void SetStarScores(Design& design, const std::vector<dev::PlayResult>& results)
{
    std::vector<int> scores;
    for (const dev::PlayResult& result : results)
        if (result.outcome == dev::Outcome::Won)
            scores.push_back(result.score);
    // When the bot never won, the scores of all its games stand in; with no games the record keeps
    // the scores it has.
    if (scores.empty())
        for (const dev::PlayResult& result : results)
            scores.push_back(result.score);
    if (scores.empty())
        return;
    LineGameTarget& target = design.record.Target;
    target.OneStar = RoundScore(0.6 * dev::Quantile(scores, 0));
    // Each threshold is at least one grain above the one before, so the stars stay distinct even
    // when the scores lie close together. If every win scored 100, the four become 50, 100, 150
    // and 200.
    target.TwoStar = std::max(target.OneStar + kScoreGrain, RoundScore(dev::Quantile(scores, 0.5)));
    target.ThreeStarScore = std::max(target.TwoStar + kScoreGrain, RoundScore(dev::Quantile(scores, 0.85)));
    target.TopScore = std::max(target.ThreeStarScore + kScoreGrain, RoundScore(1.2 * dev::Quantile(scores, 1)));
    // The record holds the star scores twice, and both copies have to agree.
    design.record.Star1 = target.OneStar;
    design.record.Star2 = target.TwoStar;
    design.record.Star3 = target.ThreeStarScore;
}

Measure MeasureOf(const Design& design, const std::vector<dev::PlayResult>& results)
{
    Measure measure{design.level, static_cast<int>(results.size())};
    for (const dev::PlayResult& result : results) {
        measure.won += result.outcome == dev::Outcome::Won ? 1 : 0;
        if (result.outcome == dev::Outcome::Stuck) {
            ++measure.stuck;
            // With several stuck games, the fault of the last one is kept.
            measure.fault = result.fault;
        }
    }
    return measure;
}

/// What a won game spent: moves, or seconds on a time level.
int Spent(const Design& design, const dev::PlayResult& result)
{
    // A second that has begun counts in full, so 41.2 seconds need a limit of 42.
    return IsTimed(design) ? static_cast<int>(std::ceil(result.seconds)) : result.movesMade;
}

/// From games that could not run out: the steps with which `aim` of them would have been won.
std::optional<int> StepsFor(const Design& design, const std::vector<dev::PlayResult>& results)
{
    std::vector<int> spent;
    for (const dev::PlayResult& result : results)
        if (result.outcome == dev::Outcome::Won)
            spent.push_back(Spent(design, result));
    // With fewer than half the games won there is no useful estimate, and Tune takes the empty
    // result as far too hard.
    if (spent.size() < results.size() / 2)
        return std::nullopt;
    // The games not won count as the longest.
    while (spent.size() < results.size())
        spent.push_back(1 << 20);
    // The padding lies far above any limit. With 12 wins in 20 games and an aim of 0.65, the
    // quantile lands on it, and Tune sees a level that needs more than the most steps.
    return dev::Quantile(spent, design.aim);
}

} // namespace

std::vector<Measure> Tune(std::vector<Design*> designs, const TuneOptions& options)
{
    // First estimate: the bot plays on until it wins, and the steps come from what it spent.
    std::vector<Design*> open = designs;
    // Only designs whose targets have just changed are played again, at most four times in all;
    // the same seed each time leaves the new targets as the difference.
    for (int attempt = 0; attempt < 4 && !open.empty(); ++attempt) {
        const auto results = Play(open, options, options.seed, dev::BotOptions::Aim::Win);
        std::vector<Design*> again;
        for (std::size_t k = 0; k < open.size(); ++k) {
            Design& design = *open[k];
            const std::optional<int> steps = StepsFor(design, results[k]);
            if (steps && *steps < Fewest(design) && design.scale < 4) {
                // Too easy even with the fewest steps: ask for more.
                if (!HasFreeTargets(design))
                    AddColourTarget(design);
                // Aims a fifth above the fewest steps but at most doubles the scale: with 8 as the
                // fewest, 6 steps give a factor of 1.6, and 3 steps would give 3.2 and are held to
                // 2. The inner floor prevents a division by zero.
                design.scale *= std::min(2.0, 1.2 * Fewest(design) / std::max(1, *steps));
                ApplyScale(design);
                again.push_back(&design);
            } else if (steps && *steps <= Most(design)) {
                // The maximum matters when the scale has already reached 4: such a level is
                // accepted as too easy and gets the fewest steps.
                design.record.Step = std::max(Fewest(design), *steps);
            } else if (HasFreeTargets(design) && design.scale > 0.3) {
                // Shrinks the targets to fit a tenth under the most steps, but not below 0.4 in
                // one go: 60 moves against 45 give 0.675. Without an estimate the factor is 0.6.
                design.scale *= steps ? std::max(0.4, 0.9 * Most(design) / *steps) : 0.6;
                ApplyScale(design);
                again.push_back(&design);
            } else {
                // The targets can't shrink any further, so the level gets more than the usual
                // limit: 55 moves or 180 seconds.
                design.record.Step = Most(design) + (IsTimed(design) ? 30 : 10);
            }
        }
        open = again;
    }

    // Then fair games, and steps moved by the distance from the aim.
    std::vector<std::vector<dev::PlayResult>> last(designs.size());
    // Kept by position in `designs`. Since `playing` shrinks as designs settle, `where` leads from
    // its index back to that position.
    std::vector<bool> settled(designs.size(), false);
    for (int round = 0; round < options.rounds; ++round) {
        std::vector<Design*> playing;
        std::vector<std::size_t> where;
        for (std::size_t k = 0; k < designs.size(); ++k)
            if (!settled[k]) {
                playing.push_back(designs[k]);
                where.push_back(k);
            }
        if (playing.empty())
            break;
        // Each round moves the seeds on by 100, so with up to 100 runs no game is repeated from an
        // earlier round and the steps aren't fitted to one set of deals.
        const auto results = Play(playing, options, options.seed + 100 * (round + 1), dev::BotOptions::Aim::Fair);
        for (std::size_t k = 0; k < playing.size(); ++k) {
            Design& design = *playing[k];
            last[where[k]] = results[k];
            const double missed = design.aim - WinRate(results[k]);
            // In the last round nothing may change any more: the stars and the measure must come
            // from games played with the final steps and targets.
            if (std::abs(missed) <= kTolerance || round + 1 == options.rounds) {
                settled[where[k]] = true;
                continue;
            }
            // Too easy, and the steps can't go lower, so the targets grow instead.
            if (design.record.Step == Fewest(design) && missed < 0) {
                if (!HasFreeTargets(design))
                    AddColourTarget(design);
                design.scale *= 1.3;
                ApplyScale(design);
                continue;
            }
            // About a move for each tenth of win rate, more on a time level.
            const int unit = IsTimed(design) ? 6 : 1;
            // Positive when the bot wins too rarely. An aim of 0.65 and a rate of 0.40 miss by
            // 0.25, which rounds up to 3: three more moves or 18 more seconds. Rounding up also
            // makes the change at least one unit.
            const int change = unit * static_cast<int>(std::copysign(std::ceil(std::abs(missed) * 10), missed));
            design.record.Step = std::clamp(design.record.Step + change, Fewest(design), Most(design) + 20);
        }
    }

    std::vector<Measure> measures;
    for (std::size_t k = 0; k < designs.size(); ++k) {
        // Comes before the print, which shows the new star scores. With no rounds the results are
        // empty, the stars stay as they were and the win rate prints as 0.
        SetStarScores(*designs[k], last[k]);
        measures.push_back(MeasureOf(*designs[k], last[k]));
        const Measure& m = measures.back();
        fmt::print("level {} {} aim {:.0f}% steps {} win_rate {:.0f}% stuck {} stars {} {} {}\n", m.level,
                   NameOf(designs[k]->band), 100 * designs[k]->aim, designs[k]->record.Step,
                   100.0 * m.won / std::max(1, m.runs), m.stuck, designs[k]->record.Target.OneStar,
                   designs[k]->record.Target.TwoStar, designs[k]->record.Target.ThreeStarScore);
        if (!m.fault.empty())
            fmt::print("STUCK at level {}: {}", m.level, m.fault);
    }
    return measures;
}

// Leaves steps and targets alone, so it suits designs that are already tuned: one batch of fair
// games gives new star scores and a measure for each, in the order of `designs`.
std::vector<Measure> SetStars(std::vector<Design*> designs, const TuneOptions& options)
{
    const auto results = Play(designs, options, options.seed, dev::BotOptions::Aim::Fair);
    std::vector<Measure> measures;
    for (std::size_t k = 0; k < designs.size(); ++k) {
        SetStarScores(*designs[k], results[k]);
        measures.push_back(MeasureOf(*designs[k], results[k]));
        fmt::print("level {} steps {} win_rate {:.0f}% stars {} {} {}\n", designs[k]->level, designs[k]->record.Step,
                   100 * WinRate(results[k]), designs[k]->record.Target.OneStar, designs[k]->record.Target.TwoStar,
                   designs[k]->record.Target.ThreeStarScore);
    }
    return measures;
}

} // namespace levelgen
