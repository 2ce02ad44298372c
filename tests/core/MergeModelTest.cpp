// Random divergent edits of one database on two computers, merged, checked
// against a model that merges flat sets of punches keyed by project and
// punch-in time. Seeded: every run makes the same cases.

#include "core/DatabaseMerge.h"
#include "tests/core/MergeFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <tuple>

namespace hb {
namespace {

// Each seed makes one base and two edited copies of it.
constexpr int kSeeds = 400;
// MakeBase uses only the first four names. EditCopy picks from all five, and DatabaseOf leaves
// "New" out when it has no sessions.
const char* const kProjects[] = {"Work", "Garden", "Books", "Run", "New"}; // "New" only from edits

// A session flattened to its project, its minutes after kMergeDay and its description. Tuple
// orders by all four fields, so sorted vectors compare element by element.
struct Punch {
    std::string project;
    int timeIn = 0; // minutes
    int timeOut = 0;
    std::string description;
    auto Tuple() const { return std::tie(project, timeIn, timeOut, description); }
    bool operator==(const Punch& other) const { return Tuple() == other.Tuple(); }
    bool operator<(const Punch& other) const { return Tuple() < other.Tuple(); }
};

using Key = std::pair<std::string, int>;
using PunchSet = std::map<Key, Punch>;

std::ostream& operator<<(std::ostream& out, const Punch& p)
{
    return out << p.project << " " << p.timeIn << "-" << p.timeOut << " '" << p.description << "'";
}

// The result lies in [0, count-1], and count must be positive.
int Pick(std::mt19937& rng, int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(rng);
}

template <class T>
const T& PickOf(std::mt19937& rng, const std::vector<T>& items)
{
    return items[static_cast<std::size_t>(Pick(rng, static_cast<int>(items.size())))];
}

const std::vector<std::string> kDescriptions = {"", "a", "b"};

// Four projects get up to six punches each. Each starts on a whole hour from 0 to 199 and lasts 30
// to 105 minutes in 15-minute steps. A repeated start overwrites the earlier punch, so there may
// be fewer.
PunchSet MakeBase(std::mt19937& rng)
{
    PunchSet base;
    for (int p = 0; p < 4; ++p)
        for (int n = Pick(rng, 7); n > 0; --n) {
            const int in = 60 * Pick(rng, 200);
            base[{kProjects[p], in}] = {kProjects[p], in, in + 30 + 15 * Pick(rng, 6), PickOf(rng, kDescriptions)};
        }
    return base;
}

// Gives 0 for an empty set.
int Newest(const PunchSet& punches)
{
    int newest = 0;
    for (const auto& [key, punch] : punches)
        newest = std::max(newest, punch.timeIn);
    return newest;
}

// One computer's edits since the base: deletions, edits of times and
// descriptions (from few values, so that both computers sometimes make the
// same edit) and new punches after the base (sometimes at the same minute
// as the other computer's).
PunchSet EditCopy(std::mt19937& rng, const PunchSet& base)
{
    // Keys come from the base, so one punch may be deleted twice or edited after it was deleted.
    // The end() check skips such an edit.
    PunchSet copy = base;
    std::vector<Key> keys;
    for (const auto& [key, punch] : base)
        keys.push_back(key);
    for (int n = Pick(rng, 7); n > 0; --n) {
        const int op = Pick(rng, 3);
        // op 0 deletes, op 1 edits, and anything else adds a punch, including ops 0 and 1 when the
        // base is empty.
        if (op == 0 && !keys.empty()) {
            copy.erase(PickOf(rng, keys));
        } else if (op == 1 && !keys.empty()) {
            const auto at = copy.find(PickOf(rng, keys));
            if (at == copy.end())
                continue;
            if (Pick(rng, 2) == 0)
                at->second.timeOut = at->second.timeIn + 15 * (1 + Pick(rng, 3));
            else
                at->second.description = PickOf(rng, std::vector<std::string>{"x", "y"});
        } else {
            const std::string project = kProjects[Pick(rng, 5)];
            // New punches start 1 to 12 hours after the base's newest punch-in. Both copies draw
            // from the same range, so they sometimes add at the same key.
            const int in = Newest(base) + 60 * (1 + Pick(rng, 12));
            copy[{project, in}] = {project, in, in + 30 * (1 + Pick(rng, 2)), PickOf(rng, kDescriptions)};
        }
    }
    return copy;
}

// Projects come in kProjects order and the first one is selected, with no open session. The map
// yields punches in ascending time and push_front reverses them, so the newest comes first.
std::unique_ptr<CDatabase> DatabaseOf(const PunchSet& punches)
{
    auto database = std::make_unique<CDatabase>("Model");
    for (const char* name : kProjects) {
        auto project = std::make_unique<CProject>(name);
        for (const auto& [key, punch] : punches)
            if (punch.project == name) {
                auto session = std::make_unique<CSession>(punch.description);
                session->m_timeIn = Timestamp(test::kMergeDay + punch.timeIn * 60);
                session->m_timeOut = Timestamp(test::kMergeDay + punch.timeOut * 60);
                project->m_sessions.push_front(std::move(session));
            }
        // The four base projects are always present, even when empty.
        if (project->m_name != std::string("New") || !project->m_sessions.empty())
            database->m_projects.push_back(std::move(project));
    }
    database->m_nSelected = 0;
    database->m_pSelected = database->m_projects[0].get();
    return database;
}

// Sorting makes the comparison ignore the order of projects and sessions. Times are whole minutes,
// so the division is exact.
std::vector<Punch> PunchesOf(const CDatabase& database)
{
    std::vector<Punch> punches;
    for (const auto& project : database.m_projects)
        for (const auto& session : project->m_sessions)
            punches.push_back({project->m_name, (session->m_timeIn.Count() - test::kMergeDay) / 60,
                               (session->m_timeOut.Count() - test::kMergeDay) / 60, session->m_description});
    std::sort(punches.begin(), punches.end());
    return punches;
}

// The choice for the conflict of one punch, the same in the model and in
// the merge whatever the order of the conflicts.
MergeChoice ChoiceFor(const Key& key)
{
    // The choice depends only on the key. For Work at minute 120: 120 / 60 = 2, plus the four
    // letters gives 6, and 6 % 3 = 0.
    return static_cast<MergeChoice>((key.second / 60 + static_cast<int>(key.first.size())) % 3);
}

// A copy descends from the base when every punch of the base that it lacks
// is older than the newest one they share.
bool ModelAncestor(const PunchSet& base, const PunchSet& copy)
{
    // shared is the newest punch-in among the base keys the copy still has, edited or not, and
    // lacked is the newest among those it has lost. For base keys 60 and 120, a copy that lost 60
    // gives 60 < 120 and descends, while one that lost 120 does not.
    std::optional<int> shared, lacked;
    for (const auto& [key, punch] : base) {
        std::optional<int>& newest = copy.count(key) ? shared : lacked;
        newest = std::max(newest.value_or(key.second), key.second);
    }
    // An empty base precedes any copy, and a copy with none of a nonempty base's keys does not
    // descend from it.
    return base.empty() || (shared && (!lacked || *lacked < *shared));
}

struct ModelResult {
    std::vector<Punch> punches;
    std::size_t conflicts = 0;
    bool baseUsed = false;
};

ModelResult Model(const PunchSet& mine, const PunchSet& theirs, const PunchSet* givenBase)
{
    ModelResult result;
    // The base counts only when both copies descend from it. Otherwise the empty set stands in, so
    // no deletion is known and every key that differs between the sides conflicts.
    result.baseUsed = givenBase && ModelAncestor(*givenBase, mine) && ModelAncestor(*givenBase, theirs);
    const PunchSet none;
    const PunchSet& base = result.baseUsed ? *givenBase : none;
    std::map<Key, int> keys;
    for (const PunchSet* set : {&mine, &theirs, &base})
        for (const auto& [key, punch] : *set)
            keys[key] = 0;
    const auto find = [](const PunchSet& set, const Key& key) {
        const auto at = set.find(key);
        return at == set.end() ? std::optional<Punch>() : at->second;
    };
    for (const auto& [key, unused] : keys) {
        const auto m = find(mine, key), t = find(theirs, key), b = find(base, key);
        std::vector<Punch> kept;
        if (m && t) {
            // Equal sides, or theirs unchanged since the base, keep mine, and mine unchanged takes
            // theirs. Anything else is a conflict settled by ChoiceFor, where Both keeps two
            // punches at one key.
            if (*m == *t || (b && *t == *b))
                kept = {*m};
            else if (b && *m == *b)
                kept = {*t};
            else {
                ++result.conflicts;
                const MergeChoice choice = ChoiceFor(key);
                kept = choice == MergeChoice::Mine     ? std::vector<Punch>{*m}
                       : choice == MergeChoice::Theirs ? std::vector<Punch>{*t}
                                                       : std::vector<Punch>{*m, *t};
            }
        } else if (m || t) {
            const Punch& only = m ? *m : *t;
            // A punch on one side only is kept when the base lacks it. It is dropped when
            // unchanged from the base, since the other side deleted it, and it is a conflict when
            // changed.
            if (!b)
                kept = {only};
            else if (!(only == *b)) {
                // Changed on one side, deleted on the other.
                ++result.conflicts;
                const MergeChoice choice = ChoiceFor(key);
                // For example, a punch only theirs has, with the choice Mine, gives (true) ==
                // false, so it is dropped.
                const bool keep = choice == MergeChoice::Both || (choice == MergeChoice::Mine) == m.has_value();
                if (keep)
                    kept = {only};
            }
        }
        result.punches.insert(result.punches.end(), kept.begin(), kept.end());
    }
    // The result is sorted in the same way as PunchesOf, so the two compare directly.
    std::sort(result.punches.begin(), result.punches.end());
    return result;
}

// One choice per conflict, in the plan's order. The time comes from whichever side exists, because
// a changed-against-deleted conflict has only one side.
MergeChoices ChoicesFor(const MergePlan& plan)
{
    MergeChoices choices;
    for (const MergeConflict& conflict : plan.conflicts) {
        const SessionCopy& either = conflict.mine ? *conflict.mine : *conflict.theirs;
        choices.push_back(ChoiceFor({conflict.project, (either.timeIn.Count() - test::kMergeDay) / 60}));
    }
    return choices;
}

TEST(MergeModelTest, RandomEditsOnTwoComputersMergeAsTheModelSays)
{
    std::size_t usedBase = 0, unusedBase = 0, withConflicts = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        const PunchSet base = MakeBase(rng);
        const PunchSet mine = EditCopy(rng, base);
        const PunchSet theirs = EditCopy(rng, base);
        // Every fourth seed merges without a base, so the plan must also match the model when none
        // is given.
        const bool withBase = seed % 4 != 0;

        const ModelResult expected = Model(mine, theirs, withBase ? &base : nullptr);
        const auto mineDatabase = DatabaseOf(mine);
        const auto theirsDatabase = DatabaseOf(theirs);
        const auto baseDatabase = DatabaseOf(base);
        // The base is offered whenever withBase is set, and PlanMerge must decide whether to use
        // it just as ModelAncestor does.
        const MergePlan plan = PlanMerge(*mineDatabase, *theirsDatabase, withBase ? baseDatabase.get() : nullptr);
        ASSERT_EQ(plan.baseUsed, expected.baseUsed);
        ASSERT_EQ(plan.conflicts.size(), expected.conflicts);
        // The result is applied to mineDatabase, which then holds the merge.
        ASSERT_EQ(ApplyMerge(*mineDatabase, ResolveMerge(*mineDatabase, plan, ChoicesFor(plan))),
                  MergeOutcome::Merged);
        ASSERT_EQ(PunchesOf(*mineDatabase), expected.punches);
        test::ExpectDatabaseRules(*mineDatabase);

        // Without conflicts there are no choices whose meaning depends on which side is "mine", so
        // merging the other way must give the same punches.
        if (expected.conflicts == 0) {
            // The other way round gives the same punches.
            const auto other = DatabaseOf(theirs);
            const auto mineAgain = DatabaseOf(mine);
            ASSERT_EQ(ApplyMerge(*other, PlanMerge(*other, *mineAgain, withBase ? baseDatabase.get() : nullptr)),
                      MergeOutcome::Merged);
            ASSERT_EQ(PunchesOf(*other), expected.punches);
        }
        // These counts show that the seeds reach a used base, an offered but unused base, and
        // conflicts, so a change to the random cases cannot quietly drop one of them.
        usedBase += expected.baseUsed;
        unusedBase += withBase && !expected.baseUsed;
        withConflicts += expected.conflicts > 0;
    }
    // The cases reach each way of merging.
    EXPECT_GT(usedBase, 0u);
    EXPECT_GT(unusedBase, 0u);
    EXPECT_GT(withConflicts, 0u);
}

} // namespace
} // namespace hb
