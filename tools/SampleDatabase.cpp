// The sample club database: the editable definitions (league layout, town and club words, given
// names and surnames, staff, formations, news templates), the compiler that turns them into the
// database pack's entries, and the check that reads the pack back.
#include "tools/SampleDatabase.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "game/club/DatabaseFormat.h"
#include "tools/SampleTexts.h"

namespace tools {

namespace {

using namespace game::club;

// ---- Editable definitions ----

// The league layout: country, teams, first team id, badge byte, level. Countries 0-4 have two
// divisions, 5-7 one; team ids run in league order so that each country's ids are consecutive.
const std::vector<SampleLeague> kLeagues = {
    {0, 20, 0, 0, kFirstDivision},      {0, 24, 20, 44, kSecondDivision},
    {1, 20, 44, 86, kFirstDivision},    {1, 22, 64, 128, kSecondDivision},
    {2, 20, 86, 168, kFirstDivision},   {2, 22, 106, 0, kSecondDivision},
    {3, 20, 128, 0, kFirstDivision},    {3, 20, 148, 0, kSecondDivision},
    {4, 18, 168, 0, kFirstDivision},    {4, 18, 186, 0, kSecondDivision},
    {5, 16, 204, 204, kSingleDivision}, {6, 20, 220, 220, kSingleDivision},
    {7, 20, 240, 240, kSingleDivision},
};
// Text ids of the countries 0-7 (their players' nationality), the other regions foreign players
// come from, and the first league name.
constexpr std::int32_t kCountryTexts[] = {173, 174, 175, 176, 177, 342, 346, 345};
constexpr std::int32_t kForeignTexts[] = {349, 477, 478};
constexpr std::int32_t kFirstLeagueText = 178;

// Towns are a stem and an ending; clubs a town and a word that fits in 16 characters.
const std::vector<std::string> kTownStems = {
    "Ash",  "Bram", "Brock", "Carr", "Cold", "Dun",  "Elm",  "Fen",  "Glen",  "Gran",
    "Hart", "Holl", "Ivy",   "Kel",  "Kin",  "Lang", "Lark", "Mar",  "Mill",  "Mor",
    "Nor",  "Oak",  "Pen",   "Quar", "Red",  "Rook", "Salt", "Stan", "Thorn", "Tarn",
    "Ul",   "Vale", "Wick",  "Wil",  "Yar",  "Bel",  "Crow", "Fair", "Haw",   "Stour",
};
const std::vector<std::string> kTownEndings = {
    "ford",  "by",   "ton",  "wick", "bridge", "ham",  "mouth",
    "field", "dale", "wood", "ley",  "stead",  "burn", "port",
};
const std::vector<std::string> kClubWords = {
    "FC",    "City",    "Town",   "United",   "Rovers", "Athletic",  "Albion", "Wanderers",
    "Villa", "Rangers", "County", "Harriers", "Dynamo", "Athletico", "Park",   "Borough",
};
constexpr std::size_t kMaxTownLength = 10;
constexpr std::size_t kMaxTeamNameLength = 16;

const std::vector<std::string> kGivenNames = {
    "Adam", "Ben",  "Carl", "Dan",  "Eric", "Finn", "Gus",  "Hal",  "Ian",  "Jack",
    "Kurt", "Lee",  "Max",  "Ned",  "Owen", "Paul", "Quin", "Rob",  "Sam",  "Tom",
    "Ugo",  "Vic",  "Walt", "Xavi", "Yann", "Zak",  "Alf",  "Bram", "Cole", "Dirk",
    "Emil", "Fred", "Glen", "Hugo", "Ivo",  "Joel", "Karl", "Luc",  "Mick", "Nils",
};
const std::vector<std::string> kSurnames = {
    "Abbot",   "Barlow",  "Carrow",  "Dench",    "Elston",   "Fairley",  "Garside", "Hadden",   "Ingram",
    "Jessop",  "Kember",  "Lowther", "Mabbott",  "Nettles",  "Orrell",   "Pinder",  "Quarry",   "Rudge",
    "Sowerby", "Tolley",  "Umpleby", "Varley",   "Wragg",    "Yeadon",   "Ackroyd", "Blakey",   "Cromack",
    "Dobbin",  "Eagle",   "Fothers", "Gledhill", "Hirst",    "Illing",   "Jagger",  "Kitching", "Lumb",
    "Moxon",   "Nuttall", "Oddie",   "Petch",    "Ramsden",  "Senior",   "Thwaite", "Usher",    "Verity",
    "Walsh",   "Yates",   "Appleby", "Bentley",  "Crabtree", "Dyson",    "Exley",   "Firth",    "Gaunt",
    "Haigh",   "Iredale", "Jowett",  "Kaye",     "Laycock",  "Metcalf",  "Naylor",  "Oxley",    "Priest",
    "Rhodes",  "Shaw",    "Tetley",  "Uttley",   "Vickers",  "Whiteley", "Brook",   "Cawood",   "Denby",
};

// Players of a team by line: 3 goalkeepers, 7 defenders, 7 midfielders, 4 attackers (squadMasks
// orders them), each with a position mask of buildPositionText's bits (the defenders' line bits
// in the lowest byte).
const std::vector<std::int32_t> kDefenderMasks = {4, 4, 2, 8, 4 | 2, 4 | 8, 2 | 64};
const std::vector<std::int32_t> kMidfielderMasks = {256, 256 | 16, 128, 512, 1024, 256 | 1024, 128 | 512};
const std::vector<std::int32_t> kAttackerMasks = {8192, 8192 | 2048, 4096, 2048 | 1024};

// Skill ranges by level (first, second and single divisions) of a league's weakest club, and how
// far its strongest club's range stands above it: the other clubs spread evenly between, each
// league's in an order of its own, so that a league has its strong, middling and weak sides and
// the board's strength ranking of a league tells them apart. A country's two divisions overlap as
// real leagues do: its first division's clubs rate about 72 to 92 (the standings' strength of the
// first eleven), its second's about 62 to 82, so the best of the second are a match for the
// first's lower half. Chosen on the season's simulated results, in which a side rated 10 points
// stronger never loses and one 17 points stronger always wins: over three seasons of three careers
// 28 of 90 promoted clubs finished their first season up in the bottom three and 30 of 90
// relegated clubs took the top three of their first season down (67 and 71 of 90 with the second
// divisions twenty points lower, as before). Divisions twenty points apart that still overlapped
// would need a spread within a league of some 30 points, whose top clubs would take 95 points a
// season; a gap of 14 with a spread of 24 left 39 promoted clubs of 90 in the bottom three. The
// match itself tells the divisions apart less than the season does: see MatchTuning.h. The 40
// players without a team are youths.
struct Range {
    std::int32_t low;
    std::int32_t high;
};
constexpr Range kSkillsByLevel[] = {{58, 78}, {48, 68}, {55, 75}};
constexpr std::int32_t kClubLiftByLevel[] = {20, 20, 10};
// The clubs' order in their league comes from a generator of its own, so that the rest of the
// data set (names, ages, contracts) is drawn as it was before the clubs had one.
constexpr std::uint64_t kClubOrderSeed = 0x5EA5'0117ULL;
constexpr Range kYouthSkills = {30, 55};
constexpr std::int32_t kKeeperLift = 6;
constexpr std::int32_t kTopSkill = 99;
// Year codes (from 1960) of players aged 17-35 in 2009; the youths' age base 14-16 (15-17 years).
constexpr Range kBirthYearCodes = {14, 32};
constexpr Range kYouthAgeBase = {14, 16};
constexpr Range kContractYears = {10, 14};
constexpr Range kHeights = {165, 198};
constexpr Range kWeights = {62, 95};
constexpr Range kForm = {0, 10};
constexpr std::int32_t kAppearanceRows = 8;
constexpr std::int32_t kForeignInEvery = 8;

// Club values: reputation 60-250, wage budget (at most 32767) and funds / 10 by level. A club's
// monthly wage bill, as the first run works it out from its players' values, comes to 2,450-4,750
// in a first division, 1,750-3,950 in a second and 2,250-3,550 in a single one: each budget starts
// above the bill of its level's dearest squad, so that every club can keep its players on.
constexpr Range kReputationByLevel[] = {{150, 250}, {60, 160}, {100, 200}};
constexpr Range kWageBudgetByLevel[] = {{5000, 9500}, {4500, 6000}, {4000, 6500}};
constexpr Range kFundsByLevel[] = {{2000, 9000}, {300, 2500}, {800, 5000}};

// Staff: coach wages (shown times 12), scout wages, skills and grades.
constexpr Range kCoachWages = {5, 60};
constexpr Range kScoutWages = {3, 30};
constexpr Range kScoutSkills = {0, 4};
constexpr Range kScoutGrades = {0, 5};
constexpr Range kScoutSecondGrades = {0, 4};

// Formations: eight families of defenders, midfielders and attackers, three variants each.
struct Family {
    std::int32_t defenders;
    std::int32_t midfielders;
    std::int32_t attackers;
};
const std::vector<Family> kFamilies = {{4, 4, 2}, {4, 3, 3}, {3, 5, 2}, {4, 5, 1},
                                       {5, 3, 2}, {3, 4, 3}, {5, 4, 1}, {4, 2, 4}};
constexpr std::int32_t kVariants = 3;
// Columns of a line of n players (index n - 1).
const std::vector<std::vector<std::int32_t>> kLineColumns = {
    {2}, {1, 3}, {1, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};
constexpr std::int32_t kDefenceRow = 0;
constexpr std::int32_t kMidfieldRow = 2;
constexpr std::int32_t kAttackRow = 4;
constexpr std::int32_t kDefensiveLine = -12;
constexpr std::int32_t kAttackingLine = 8;
// A player's zone box by the row of his slot: how far he may go from his home cell back,
// forward, to -y and to +y (cells). Midfielders cover the most ground; attackers drop back less.
const std::vector<std::vector<std::int32_t>> kZoneBoxByRow = {
    {3, 8, 4, 4}, {3, 8, 4, 4}, {10, 10, 5, 5}, {10, 10, 5, 5}, {8, 4, 5, 5}};

// Development: growth by age 16..40, shifted by class 0 (most) to 5 (least), within -5..5.
constexpr std::int32_t kGrowthByAge[kDevelopmentStride] = {5, 5,  4,  4,  3,  3,  2,  2,  1,  1,  1,  0, 0,
                                                           0, -1, -1, -2, -2, -3, -3, -4, -4, -5, -5, -5};
constexpr std::int32_t kGrowthByClass[kDevelopmentClasses] = {1, 1, 0, 0, -1, -1};
constexpr std::int32_t kMaxGrowth = 5;

// News templates: a fact set (the facts that must hold, every other fact clear), the value the
// news generator reads (1 and 5 once a match report, 2 one of four report slots), the kind (1 any
// competition, 2 the league, 3 all but the one-off match, 4 the two cups) and a text whose %N%
// stand for constant string N, the tokens the message text replaces. Every set is one the news
// generator remembers: the fixed sets of the news types 108, 113, 115-119, the table news after a
// league day (109) and the match report (110).
struct NewsTemplate {
    std::vector<std::int32_t> facts;
    std::uint8_t value;
    std::uint8_t kind;
    const char* text;
};
const std::vector<NewsTemplate> kNewsTemplates = {
    {{16, 17, 50}, 0, 1, "%216% arrives at %239% to a warm welcome."},
    {{5, 16, 20, 24}, 0, 1, "%239% look ahead to the next round."},
    {{5, 16, 20, 24, 25}, 0, 1, "%239% are drawn at home in the next round."},
    {{5, 16, 20, 24, 26}, 0, 1, "%239% face a long trip in the next round."},
    {{16, 22, 24}, 0, 1, "The offer of %265% from %236% for %202% is turned down."},
    {{5, 16, 21, 24, 51}, 0, 1, "Your offer for %216% is accepted: sign him to complete the deal."},
    {{5, 16, 21, 24, 52}, 0, 1, "%239% agree terms with a new signing."},
    {{1, 16, 17}, 0, 1, "Squad news from %239%."},
    {{23, 24, 56}, 0, 1, "The board of %239% warns that money is running short."},
    {{0, 5, 14}, 0, 2, "%239% are within two points of the places above in the %267%."},
    {{0, 5, 15}, 0, 2, "%239% stay just clear of the bottom three."},
    {{0, 5, 13}, 0, 2, "%239% are drawn into the fight against the drop."},
    {{0, 5, 7, 36}, 3, 2, "%239% trail %236% despite the stronger squad."},
    {{0, 5, 7, 33}, 0, 2, "Five games without a win: %239% must beat %236%."},
    {{0, 3, 4, 5, 6, 9, 35, 36}, 0, 1, "%239% are still waiting for a win."},
    {{0, 2, 5, 6, 36}, 0, 1, "%239% take their winning run to %236%."},
    {{1, 2, 5, 39, 40}, 1, 1, "A single goal from %202% beats %236%."},
    {{1, 2, 5, 39, 40, 48}, 1, 1, "%239% edge past %236% with few chances."},
    {{1, 2, 5, 38}, 5, 1, "%239% crush %236%."},
    {{1, 2, 5, 38, 49}, 2, 1, "%236% score a late consolation against %239%."},
    {{1, 2, 5, 16, 19}, 2, 1, "%202% is the man of the match for %240%."},
    {{1, 2, 5, 44}, 2, 1, "%202% keeps making the difference for %239%."},
    {{1, 2, 5, 47}, 2, 3, "%239% shoot on sight against %236%."},
    {{1, 2, 5, 48}, 2, 1, "%239% win without creating much."},
    {{1, 2, 5, 49}, 2, 1, "%236% score once but still lose."},
    {{1, 2, 5, 34}, 5, 1, "%239% beat the stronger %236%."},
    {{1, 2, 5, 35}, 0, 4, "A cup win over an equal %236%."},
    {{1, 2, 5, 42}, 3, 1, "%239% keep the ball away from %236% all match."},
    {{1, 2, 5, 35, 39}, 0, 1, "A close win over %236%, a side of the same class."},
    {{1, 2, 5, 56}, 0, 1, "A win, but the board of %239% worries about money."},
    {{1, 2, 5, 58}, 1, 2, "%239% reach their target in the %267%."},
    {{1, 2, 5, 31}, 0, 2, "Five wins in a row for %239%."},
    {{1, 4, 5, 42}, 2, 1, "%239% have the ball but only draw with %236%."},
    {{1, 4, 5, 34}, 1, 1, "%239% hold the stronger %236% to a draw."},
    {{1, 4, 5, 34, 49}, 0, 1, "%239% come back to draw with %236%."},
    {{1, 4, 5, 46}, 0, 1, "%236% miss chance after chance and only draw."},
    {{1, 4, 5, 48}, 5, 1, "Few chances and a draw for %239%."},
    {{1, 4, 5, 48, 49}, 2, 1, "A quiet draw between %239% and %236%."},
    {{1, 4, 5, 36}, 1, 3, "%239% drop points against the weaker %236%."},
    {{1, 4, 5, 47}, 0, 1, "%239% shoot often but cannot beat %236%."},
    {{1, 4, 5, 54, 55}, 0, 1, "A draw at the end of a long night for %239%."},
    {{1, 3, 5, 54, 55}, 0, 1, "%239% lose to %236%."},
    {{1, 3, 5, 39}, 2, 1, "A defeat for %239% against %236%."},
    {{1, 3, 5, 39, 41}, 5, 1, "%236% score three or more against %239%."},
    {{1, 3, 5, 45}, 1, 1, "%239% hardly threaten the goal of %236%."},
    {{1, 3, 5, 34, 45}, 2, 1, "The stronger %236% are too good for %239%."},
    {{1, 3, 5, 49}, 0, 1, "A one-goal defeat for %239%."},
    {{1, 3, 5, 48, 49}, 0, 1, "%239% lose by a single goal and make few chances."},
    {{1, 3, 5, 7}, 0, 2, "%239% fall further behind %236% in the %267%."},
    {{1, 3, 5, 48}, 2, 1, "%239% create little and lose."},
    {{1, 3, 5, 36}, 1, 1, "%239% lose to the weaker %236%."},
    {{1, 3, 5, 46}, 0, 1, "%236% shoot at will against %239%."},
    {{1, 3, 5, 43}, 0, 1, "%236% keep the ball from %239%."},
    {{1, 3, 5, 43, 45}, 0, 1, "%239% barely see the ball against %236%."},
    {{1, 8}, 0, 2, "%239% are among the top three of the %267%."},
    {{1, 3, 5, 39, 46}, 0, 1, "%239% lose a match %236% dominated."},
    // A second template of the loss set with another value: the value of a set with several
    // templates is drawn among them.
    {{1, 3, 5, 54, 55}, 3, 1, "%236% beat %239%."},
};
constexpr std::int32_t kHighestFact = 58;

// Match table block: two sections of 16 bytes and 8 shorts, all 0.
constexpr std::int32_t kMatchSectionBytes = 16;
constexpr std::int32_t kMatchSectionShorts = 8;

// ---- The compiler ----

// A small deterministic generator: the same seed gives the same database on every machine.
class SampleRandom {
public:
    explicit SampleRandom(const std::uint64_t seed) : state(seed) {}
    std::int32_t range(const Range r) { return range(r.low, r.high); }
    std::int32_t range(const std::int32_t low, const std::int32_t high) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto span = static_cast<std::uint64_t>(high - low + 1);
        return low + static_cast<std::int32_t>((state >> 33) % span);
    }
    template <typename T> const T& pick(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(range(0, static_cast<std::int32_t>(values.size()) - 1))];
    }

private:
    std::uint64_t state;
};

std::string narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

std::string textOf(const std::int32_t id) {
    return narrow(sampleTexts()[static_cast<std::size_t>(id)]);
}

void putShort(Bytes& bytes, const std::size_t at, const std::int32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value);
}

void putInt(Bytes& bytes, const std::size_t at, const std::int32_t value) {
    putShort(bytes, at, value >> 16);
    putShort(bytes, at + 2, value);
}

std::int32_t shortAt(const Bytes& bytes, const std::size_t at) {
    return (bytes[at] << 8) | bytes[at + 1];
}

std::size_t place(const std::int32_t value) {
    return static_cast<std::size_t>(value);
}

// The name bytes (entry 2): each distinct name stored once.
class NamePool {
public:
    // Stores name (once) and writes its reference at at of table.
    void reference(Bytes& table, const std::size_t at, const std::string& name) {
        auto found = offsets.find(name);
        if (found == offsets.end()) {
            found = offsets.emplace(name, static_cast<std::int32_t>(bytes.size())).first;
            bytes.insert(bytes.end(), name.begin(), name.end());
            if (bytes.size() > static_cast<std::size_t>(kMaxNameOffset) + 1) {
                throw std::length_error("the database names need more than 64 KiB");
            }
        }
        putShort(table, at, found->second);
        table[at + 2] = static_cast<std::uint8_t>(name.size());
    }
    const Bytes& all() const { return bytes; }

private:
    Bytes bytes;
    std::map<std::string, std::int32_t> offsets;
};

// Names made of the records that follow a table of fixed records (coaches, scouts, news).
class TrailingNames {
public:
    explicit TrailingNames(const std::size_t recordBytes) : table(recordBytes) {}
    void reference(const std::size_t at, const std::string& name) {
        putShort(table, at, static_cast<std::int32_t>(names.size()));
        table[at + 2] = static_cast<std::uint8_t>(name.size());
        names.insert(names.end(), name.begin(), name.end());
    }
    Bytes& records() { return table; }
    Bytes finished() const {
        Bytes all = table;
        all.insert(all.end(), names.begin(), names.end());
        return all;
    }

private:
    Bytes table;
    Bytes names;
};

std::vector<SampleTeam> makeTeams(SampleRandom& random) {
    std::vector<std::string> towns;
    for (const std::string& stem : kTownStems) {
        for (const std::string& ending : kTownEndings) {
            if (stem.size() + ending.size() <= kMaxTownLength) {
                towns.push_back(stem + ending);
            }
        }
    }
    // A fixed shuffle, so each run hands out the same towns.
    for (std::size_t i = towns.size() - 1; i > 0; --i) {
        std::swap(towns[i], towns[place(random.range(0, static_cast<std::int32_t>(i)))]);
    }
    std::vector<SampleTeam> teams;
    for (std::size_t l = 0; l < kLeagues.size(); ++l) {
        for (std::int32_t i = 0; i < kLeagues[l].teams; ++i) {
            SampleTeam team;
            const std::string& town = towns.at(teams.size());
            std::vector<std::string> fitting;
            for (const std::string& word : kClubWords) {
                if (town.size() + 1 + word.size() <= kMaxTeamNameLength) {
                    fitting.push_back(word);
                }
            }
            team.name = town + " " + random.pick(fitting);
            team.shortName = town;
            team.code = town.substr(0, 3);
            std::transform(team.code.begin(), team.code.end(), team.code.begin(),
                           [](const char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
            team.league = static_cast<std::int32_t>(l);
            teams.push_back(team);
        }
    }
    return teams;
}

std::string personName(SampleRandom& random) {
    return random.pick(kGivenNames) + " " + random.pick(kSurnames);
}

// A staff member's name that no other staff member has: a name drawn twice keeps its given name
// and takes the next free surname (no further draw, so the rest of the data stays as it was).
std::string staffName(SampleRandom& random, std::set<std::string>& taken) {
    const std::string drawn = personName(random);
    const std::string given = drawn.substr(0, drawn.find(' '));
    const auto first = std::find(kSurnames.begin(), kSurnames.end(), drawn.substr(given.size() + 1));
    std::string name = drawn;
    for (std::size_t k = 1; taken.contains(name) && k < kSurnames.size(); ++k) {
        const auto at = static_cast<std::size_t>(first - kSurnames.begin());
        name = given + " " + kSurnames[(at + k) % kSurnames.size()];
    }
    taken.insert(name);
    return name;
}

// Entry 0 and the teams' names in the pool.
Bytes teamInformation(const std::vector<SampleTeam>& teams, NamePool& names, SampleRandom& random) {
    Bytes table(place(teamInfoBytes(kMaxTeams)));
    for (std::size_t l = 0; l < kLeagues.size(); ++l) {
        const std::size_t entry = place(kLeagueEntryBytes) * l;
        names.reference(table, entry + place(kLeagueNameOffset),
                        textOf(kFirstLeagueText + static_cast<std::int32_t>(l)));
        table[entry + place(kLeagueBadgeFirstId)] = static_cast<std::uint8_t>(kLeagues[l].badgeFirstId);
        table[entry + place(kLeagueTeamCount)] = static_cast<std::uint8_t>(kLeagues[l].teams);
    }
    for (std::size_t t = 0; t < teams.size(); ++t) {
        const SampleLeague& league = kLeagues[place(teams[t].league)];
        const std::size_t base = place(kTeamStride) * t;
        names.reference(table, base + place(kTeamNameBase), teams[t].name);
        std::copy(teams[t].code.begin(), teams[t].code.end(),
                  table.begin() + static_cast<std::ptrdiff_t>(base + place(kTeamCodeBase)));
        table[base + place(kTeamReputationBase)] =
            static_cast<std::uint8_t>(random.range(kReputationByLevel[league.level]));
        putShort(table, base + place(kTeamValuesBase), random.range(kWageBudgetByLevel[league.level]));
        putShort(table, base + place(kTeamValuesBase) + 2, random.range(kFundsByLevel[league.level]));
        for (std::int32_t k = 0; k < kTeamKitLength; ++k) {
            table[base + place(kTeamKitBase + k)] = static_cast<std::uint8_t>(random.range(0, 255));
        }
        table[base + place(kTeamFormationBase)] =
            static_cast<std::uint8_t>(random.range(0, kFormationCount - 1));
        table[base + place(kTeamSheetNibbleBase)] = 0;
        // One rival in the same league; the other linked places are empty.
        const std::int32_t rival =
            league.firstTeam + (static_cast<std::int32_t>(t) - league.firstTeam + 1) % league.teams;
        putShort(table, base + place(kTeamLinkedBase), rival);
        for (std::int32_t k = 1; k < kTeamLinkedCount; ++k) {
            putShort(table, base + place(kTeamLinkedBase + 2 * k), 0xFFFF);
        }
    }
    return table;
}

std::vector<std::int32_t> formationSlots(const Family& family, std::int32_t variant);

// The position group of a formation slot (row x 5 + column), as the line-up choice reads it:
// the back row's left, centre and right; the wing-backs and holding midfielders; the midfield's
// rows; the forwards.
std::int32_t positionGroupOfSlot(const std::int32_t formationSlot) {
    constexpr std::int32_t kGroupByColumn[][kFormationColumns] = {
        {2, 1, 1, 1, 3}, {4, 6, 6, 6, 5}, {8, 7, 7, 7, 9}, {11, 10, 10, 10, 12}, {13, 13, 13, 13, 13}};
    return kGroupByColumn[place(formationSlot / kFormationColumns)][place(formationSlot % kFormationColumns)];
}

// A squad in the data contract's order, for a club playing `formation`: slot 0 a goalkeeper,
// slots 1-10 the ten outfield players of the formation's places (defenders, midfielders,
// attackers in the formation's order, each playing his place's position), slot 11 the
// second goalkeeper, then the other defenders, midfielders and attackers, the third goalkeeper
// last. Each entry is the position mask of the player in that slot.
std::vector<std::int32_t> squadMasks(const std::int32_t formation) {
    const Family& family = kFamilies[place(formation / kVariants)];
    const std::vector<std::int32_t> places = formationSlots(family, formation % kVariants);
    std::vector<std::int32_t> masks;
    masks.push_back(kGoalkeeperMask);
    std::size_t used[3] = {};
    const std::vector<std::int32_t>* const lines[] = {&kDefenderMasks, &kMidfielderMasks, &kAttackerMasks};
    const std::int32_t counts[] = {family.defenders, family.midfielders, family.attackers};
    std::size_t placeIndex = 0;
    for (std::size_t line = 0; line < 3; ++line) {
        for (std::int32_t k = 0; k < counts[line]; ++k) {
            // The place's position alone: a second position could draw him to an earlier place
            // and leave his own to a goalkeeper.
            masks.push_back(1 << positionGroupOfSlot(places[placeIndex++]));
            ++used[line];
        }
    }
    masks.push_back(kGoalkeeperMask);
    for (std::size_t line = 0; line < 3; ++line) {
        while (used[line] < lines[line]->size()) {
            masks.push_back((*lines[line])[used[line]++]);
        }
    }
    masks.push_back(kGoalkeeperMask);
    return masks;
}

// Each club's lift over its league's weakest: the league's clubs in a drawn order, spread evenly
// from 0 to their level's lift.
std::vector<std::int32_t> clubLifts(const std::vector<SampleTeam>& teams) {
    SampleRandom order(kClubOrderSeed);
    std::vector<std::int32_t> lifts(teams.size(), 0);
    for (std::size_t l = 0; l < kLeagues.size(); ++l) {
        const SampleLeague& league = kLeagues[l];
        std::vector<std::int32_t> places(place(league.teams));
        for (std::int32_t i = 0; i < league.teams; ++i) {
            places[place(i)] = i;
        }
        for (std::int32_t i = league.teams - 1; i > 0; --i) {
            std::swap(places[place(i)], places[place(order.range(0, i))]);
        }
        const std::int32_t lift = kClubLiftByLevel[league.level];
        for (std::int32_t i = 0; i < league.teams; ++i) {
            lifts[place(league.firstTeam + i)] =
                (2 * lift * places[place(i)] + league.teams - 1) / (2 * (league.teams - 1));
        }
    }
    return lifts;
}

// Entry 1 and the players' names in the pool; teamInfo (entry 0) gives each club's formation.
Bytes playerInformation(std::vector<SamplePlayer>& players, const std::vector<SampleTeam>& teams,
                        const Bytes& teamInfo, NamePool& names, SampleRandom& random) {
    const std::int32_t teamPlayers = kPlayersPerTeam * kMaxTeams;
    const std::int32_t total = teamPlayers + kFreePlayers;
    const std::vector<std::int32_t> lifts = clubLifts(teams);
    Bytes table(place(kPlayerInfoBytes * total));
    for (std::int32_t i = 0; i < total; ++i) {
        const std::size_t e = place(kPlayerInfoBytes * i);
        const bool youth = i >= teamPlayers;
        const std::int32_t team = youth ? -1 : i / kPlayersPerTeam;
        const std::int32_t country =
            youth ? random.range(0, 7) : kLeagues[place(teams[place(team)].league)].country;
        SamplePlayer player;
        player.team = team;
        player.name = personName(random);
        player.nationality = i % kForeignInEvery == kForeignInEvery - 1
                                 ? textOf(kForeignTexts[place(random.range(0, 2))])
                                 : textOf(kCountryTexts[place(country)]);
        names.reference(table, e + place(kPlayerNameOffset), player.name);
        names.reference(table, e + place(kPlayerNationalityOffset), player.nationality);
        const std::int32_t year = youth ? random.range(kYouthAgeBase) : random.range(kBirthYearCodes);
        const std::int32_t month = random.range(1, 12);
        const std::int32_t day = random.range(1, 28);
        putShort(table, e + place(kPlayerBirthWord),
                 (year << kBirthYearShift) | (month << kBirthMonthShift) | day);
        table[e + place(kPlayerContractYear)] = static_cast<std::uint8_t>(random.range(kContractYears));
        const std::int32_t slot = i % kPlayersPerTeam;
        // The youths have no club: they take the masks of a squad's slots in turn.
        const std::int32_t formation =
            youth ? 0 : teamInfo[place(kTeamStride) * place(team) + place(kTeamFormationBase)];
        putInt(table, e + place(kPlayerPositionMask), squadMasks(formation)[place(slot)]);
        const std::int32_t lift = youth ? 0 : lifts[place(team)];
        const Range weakest =
            youth ? kYouthSkills : kSkillsByLevel[kLeagues[place(teams[place(team)].league)].level];
        const Range level = {weakest.low + lift, weakest.high + lift};
        // Goalkeepers stand above their level: from the top quarter of its range to a few points
        // beyond it.
        const bool keeper = squadMasks(formation)[place(slot)] == kGoalkeeperMask;
        const Range skills =
            keeper ? Range{level.high - (level.high - level.low) / 4, std::min(level.high + kKeeperLift, kTopSkill)}
                   : level;
        for (std::int32_t k = 0; k < kPlayerSkillCount; ++k) {
            table[e + place(kPlayerSkills + k)] = static_cast<std::uint8_t>(random.range(skills));
        }
        // Appearance codes keep bits 0 and 1 clear: they double as the first skill flags.
        table[e + place(kPlayerAppearance)] =
            static_cast<std::uint8_t>(random.range(0, kAppearanceRows - 1) << 2);
        table[e + place(kPlayerHeight)] = static_cast<std::uint8_t>(random.range(kHeights));
        table[e + place(kPlayerWeight)] = static_cast<std::uint8_t>(random.range(kWeights));
        table[e + place(kPlayerForm)] = static_cast<std::uint8_t>(random.range(kForm));
        players.push_back(player);
    }
    return table;
}

Bytes teamNameTable(const std::vector<SampleTeam>& teams) {
    TrailingNames table(place(kTeamNameDirectoryBytes));
    for (std::size_t t = 0; t < teams.size(); ++t) {
        table.reference(place(kTeamNameEntryBytes) * t, teams[t].shortName);
    }
    return table.finished();
}

// The two-letter code a staff list shows beside "Nation": the first letters of a country, the
// staff member's place in the list choosing it (no draw, so the rest of the data stays as it was).
std::string nationCode(const std::int32_t i) {
    constexpr std::int32_t countries = static_cast<std::int32_t>(std::size(kCountryTexts));
    const std::string country = textOf(kCountryTexts[place(i % countries)]);
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(country[0]))),
            static_cast<char>(std::toupper(static_cast<unsigned char>(country[1])))};
}

Bytes coaches(SampleRandom& random, std::set<std::string>& staffNames) {
    TrailingNames table(place(kCoachCount * kCoachRecordBytes));
    for (std::int32_t i = 0; i < kCoachCount; ++i) {
        const std::size_t r = place(kCoachRecordBytes * i);
        const std::string name = staffName(random, staffNames);
        table.reference(r, name);
        const std::string code = nationCode(i);
        std::copy(code.begin(), code.end(),
                  table.records().begin() + static_cast<std::ptrdiff_t>(r + place(kCoachCodeOffset)));
        table.records()[r + place(kCoachWageOffset)] = static_cast<std::uint8_t>(random.range(kCoachWages));
        // Every coach leads one kind of training at least.
        const std::int32_t lead = random.range(0, kCoachFlagCount - 1);
        for (std::int32_t f = 0; f < kCoachFlagCount; ++f) {
            table.records()[r + place(kCoachFlagsOffset + f)] =
                static_cast<std::uint8_t>(f == lead || random.range(0, 3) == 0 ? 1 : 0);
        }
    }
    return table.finished();
}

Bytes scouts(SampleRandom& random, std::set<std::string>& staffNames) {
    TrailingNames table(place(kScoutCount * kScoutRecordBytes));
    for (std::int32_t i = 0; i < kScoutCount; ++i) {
        const std::size_t r = place(kScoutRecordBytes * i);
        const std::string name = staffName(random, staffNames);
        table.reference(r, name);
        Bytes& records = table.records();
        records[r + place(kScoutWageOffset)] = static_cast<std::uint8_t>(random.range(kScoutWages));
        records[r + place(kScoutSkillOffset)] = static_cast<std::uint8_t>(random.range(kScoutSkills));
        records[r + place(kScoutGradeOffset)] = static_cast<std::uint8_t>(random.range(kScoutGrades));
        records[r + place(kScoutSecondGradeOffset)] =
            static_cast<std::uint8_t>(random.range(kScoutSecondGrades));
        const std::string code = nationCode(i);
        std::copy(code.begin(), code.end(),
                  records.begin() + static_cast<std::ptrdiff_t>(r + place(kScoutCodeOffset)));
    }
    return table.finished();
}

Bytes developmentTable() {
    Bytes table;
    for (std::int32_t c = 0; c < kDevelopmentClasses; ++c) {
        for (std::int32_t a = 0; a < kDevelopmentStride; ++a) {
            table.push_back(static_cast<std::uint8_t>(
                std::clamp(kGrowthByAge[a] + kGrowthByClass[c], -kMaxGrowth, kMaxGrowth)));
        }
    }
    return table;
}

Bytes matchTableBlock() {
    const std::int32_t first = 1 + kMatchSectionBytes;
    const std::int32_t second = 1 + 2 * kMatchSectionShorts;
    Bytes block(6);
    putShort(block, 0, 2);
    putShort(block, 2, first);
    putShort(block, 4, first + second);
    block.push_back(static_cast<std::uint8_t>(kMatchSectionBytes));
    block.insert(block.end(), place(kMatchSectionBytes), 0);
    block.push_back(static_cast<std::uint8_t>(kMatchSectionShorts));
    block.insert(block.end(), place(2 * kMatchSectionShorts), 0);
    return block;
}

// Formation slots of a family's variant: defenders, midfielders, attackers in column order.
// Variant 1 moves the wide players of defence and midfield a row up, variant 2 the centre of the
// midfield.
std::vector<std::int32_t> formationSlots(const Family& family, const std::int32_t variant) {
    std::vector<std::int32_t> slots;
    auto line = [&](const std::int32_t count, const std::int32_t row, const bool moves) {
        for (const std::int32_t column : kLineColumns[place(count - 1)]) {
            const bool wide = column == 0 || column == kFormationColumns - 1;
            const bool up =
                moves && ((variant == 1 && wide) || (variant == 2 && !wide && row == kMidfieldRow));
            slots.push_back((row + (up ? 1 : 0)) * kFormationColumns + column);
        }
    };
    line(family.defenders, kDefenceRow, true);
    line(family.midfielders, kMidfieldRow, true);
    line(family.attackers, kAttackRow, false);
    return slots;
}

void formations(Bytes& table, Bytes& slotTable) {
    for (std::size_t f = 0; f < kFamilies.size(); ++f) {
        const Family& family = kFamilies[f];
        for (std::int32_t v = 0; v < kVariants; ++v) {
            Bytes record(place(kFormationRecordBytes));
            record[place(kFormationDefenders)] = static_cast<std::uint8_t>('0' + family.defenders);
            record[place(kFormationMidfielders)] = static_cast<std::uint8_t>('0' + family.midfielders);
            record[place(kFormationNameThird)] = static_cast<std::uint8_t>('0' + family.attackers);
            record[place(kFormationNameFourth)] = static_cast<std::uint8_t>('A' + v);
            const std::vector<std::int32_t> slots = formationSlots(family, v);
            for (std::size_t p = 0; p < slots.size(); ++p) {
                const std::size_t entry = place(kFormationPlayers) + place(kFormationPlayerBytes) * p;
                const std::vector<std::int32_t>& box = kZoneBoxByRow[place(slots[p] / kFormationColumns)];
                for (std::size_t k = 0; k < box.size(); ++k) {
                    record[entry + k] = static_cast<std::uint8_t>(box[k]);
                }
                slotTable.push_back(static_cast<std::uint8_t>(slots[p]));
            }
            record[place(kFormationDefensiveLine)] = static_cast<std::uint8_t>(kDefensiveLine + v);
            record[place(kFormationAttackingLine)] = static_cast<std::uint8_t>(kAttackingLine - v);
            table.insert(table.end(), record.begin(), record.end());
        }
    }
}

// A template's text with every %N% replaced by constant string N.
std::string templateText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '%' ? text.find('%', i + 1) : std::string::npos;
        if (close == std::string::npos) {
            out += text[i];
            continue;
        }
        out += narrow(sampleConstants()[place(std::stoi(text.substr(i + 1, close - i - 1)))].text);
        i = close;
    }
    return out;
}

// The designed templates, then again from the first to fill the table: a set with several
// templates posts the first one's text.
Bytes newsTemplates() {
    TrailingNames table(place(kNewsTemplateCount * kNewsTemplateStride));
    for (std::int32_t i = 0; i < kNewsTemplateCount; ++i) {
        const std::size_t r = place(kNewsTemplateStride * i);
        const NewsTemplate& news = kNewsTemplates[place(i) % kNewsTemplates.size()];
        table.reference(r + place(kNewsTemplateNameRef), templateText(news.text));
        Bytes& records = table.records();
        for (const std::int32_t fact : news.facts) {
            records[r + place(fact)] = 1;
        }
        records[r + place(kNewsTemplateKeyBytes)] = news.value;
        records[r + place(kNewsTemplateKeyBytes + 1)] = news.kind;
    }
    return table.finished();
}

SampleDatabase compile(const std::uint64_t seed) {
    SampleRandom random(seed);
    SampleDatabase database;
    database.teams = makeTeams(random);
    NamePool names;
    Bytes teamInfo = teamInformation(database.teams, names, random);
    Bytes playerInfo = playerInformation(database.players, database.teams, teamInfo, names, random);
    Bytes formationTable;
    Bytes slotTable;
    formations(formationTable, slotTable);
    std::set<std::string> staff;
    const std::vector<Bytes> contents = {
        teamInfo,
        playerInfo,
        names.all(),
        teamNameTable(database.teams),
        coaches(random, staff),
        developmentTable(),
        scouts(random, staff),
        matchTableBlock(),
        formationTable,
        slotTable,
        newsTemplates(),
        Bytes(1, 0),
    };
    for (const Bytes& content : contents) {
        database.entries.push_back({true, content, 0});
    }
    return database;
}

std::string packName() {
    return narrow(sampleConstants()[place(kDatabasePackConstant)].text);
}

// ---- The check ----

void checkTeams(const Bytes& teamInfo, const Bytes& nameBytes, std::vector<std::string>& problems) {
    if (teamInfo.size() < place(teamInfoBytes(kMaxTeams))) {
        problems.push_back("database: the team information table is cut short");
        return;
    }
    std::int32_t first = 0;
    for (std::int32_t l = 0; l < kLeagueCount; ++l) {
        const std::size_t entry = place(kLeagueEntryBytes * l);
        const SampleLeague& league = kLeagues[place(l)];
        if (teamInfo[entry + place(kLeagueTeamCount)] != league.teams || league.firstTeam != first) {
            problems.push_back("database: league " + std::to_string(l) +
                               " is not the block after the one before");
        }
        if (teamInfo[entry + place(kLeagueBadgeFirstId)] != league.badgeFirstId) {
            problems.push_back("database: league " + std::to_string(l) + " has the wrong badge id");
        }
        // The league schedule pairs every club each round: it needs an even count of at least two.
        const std::int32_t count = teamInfo[entry + place(kLeagueTeamCount)];
        if (count < 2 || count % 2 != 0) {
            problems.push_back("database: league " + std::to_string(l) + " has " + std::to_string(count) +
                               " teams; a league schedule needs an even number of at least 2");
        }
        first += teamInfo[entry + place(kLeagueTeamCount)];
    }
    if (first != kMaxTeams) {
        problems.push_back("database: " + std::to_string(first) + " teams, the game needs 260");
    }
    checkPairRounds(teamInfo, problems);
    for (std::int32_t t = 0; t < kMaxTeams; ++t) {
        const std::size_t base = place(kTeamStride * t);
        if (teamInfo[base + place(kTeamFormationBase)] >= kFormationCount) {
            problems.push_back("database: team " + std::to_string(t) + " has no formation");
        }
        const std::size_t offset = place(shortAt(teamInfo, base + place(kTeamNameBase)));
        const std::size_t length = teamInfo[base + place(kTeamNameBase) + 2];
        if (offset + length > nameBytes.size() || length > kMaxTeamNameLength || length == 0) {
            problems.push_back("database: team " + std::to_string(t) + " has no name that fits");
        }
    }
}

void checkPlayers(const Bytes& playerInfo, const Bytes& nameBytes, std::vector<std::string>& problems) {
    const std::int32_t total = kPlayersPerTeam * kMaxTeams + kFreePlayers;
    if (playerInfo.size() != place(kPlayerInfoBytes * total)) {
        problems.push_back("database: player information for " +
                           std::to_string(playerInfo.size() / kPlayerInfoBytes) +
                           " players, the game reads " + std::to_string(total));
        return;
    }
    std::set<std::string> nationalities;
    for (const std::int32_t id : kCountryTexts) {
        nationalities.insert(textOf(id));
    }
    for (const std::int32_t id : kForeignTexts) {
        nationalities.insert(textOf(id));
    }
    for (std::int32_t i = 0; i < total; ++i) {
        const std::size_t e = place(kPlayerInfoBytes * i);
        const std::size_t offset = place(shortAt(playerInfo, e + place(kPlayerNationalityOffset)));
        const std::size_t length = playerInfo[e + place(kPlayerNationalityOffset) + 2];
        if (offset + length > nameBytes.size() ||
            nationalities.count(
                std::string(nameBytes.begin() + static_cast<std::ptrdiff_t>(offset),
                            nameBytes.begin() + static_cast<std::ptrdiff_t>(offset + length))) == 0) {
            problems.push_back("database: player " + std::to_string(i) + " has a nationality no text names");
            return;
        }
        const std::int32_t ageBase = shortAt(playerInfo, e + place(kPlayerBirthWord)) >> kBirthYearShift;
        // A player without a team is 2 x (year - 2009) + base + 1 years old.
        if (i >= total - kFreePlayers && ageBase + 1 >= 18) {
            problems.push_back("database: player " + std::to_string(i) + " without a team is not under 18");
            return;
        }
    }
}

void checkFormations(const Bytes& table, const Bytes& slots, std::vector<std::string>& problems) {
    if (table.size() != place(kFormationCount * kFormationRecordBytes) ||
        slots.size() != place(kFormationCount * kFormationSlotBytes)) {
        problems.push_back("database: the formations are not 24 records and 24 slot rows");
        return;
    }
    for (std::int32_t f = 0; f < kFormationCount; ++f) {
        const std::size_t r = place(kFormationRecordBytes * f);
        const std::int32_t d = table[r + place(kFormationDefenders)] - '0';
        const std::int32_t m = table[r + place(kFormationMidfielders)] - '0';
        const std::int32_t a = kOutfieldPlayers - d - m;
        const std::set<std::uint8_t> distinct(
            slots.begin() + static_cast<std::ptrdiff_t>(kFormationSlotBytes * f),
            slots.begin() + static_cast<std::ptrdiff_t>(kFormationSlotBytes * (f + 1)));
        if (d < 1 || m < 1 || a < 1 || d > kMaxLinePlayers || m > kMaxLinePlayers || a > kMaxLinePlayers ||
            distinct.size() != place(kFormationSlotBytes) ||
            *distinct.rbegin() >= kFormationColumns * kFormationColumns) {
            problems.push_back("database: formation " + std::to_string(f) + " has invalid lines or slots");
        }
    }
}

} // namespace

const std::vector<SampleLeague>& sampleLeagues() {
    return kLeagues;
}

const SampleDatabase& sampleDatabase() {
    static const SampleDatabase database = compile(kSampleDatabaseSeed);
    return database;
}

SampleDatabase compileSampleDatabase(const std::uint64_t seed) {
    return compile(seed);
}

std::vector<ArchiveEntry> sampleDatabasePackEntries() {
    return packArchiveEntries(packName(), buildPackParts(sampleDatabase().entries),
                              "loadDatabaseTables, loadExtraTables, the club database");
}

// Every news template's key is one of the designed fact sets (facts 0-58, each byte 0 or 1): a key
// that no branch of the news generator remembers, or an all-zero one, would match nothing or
// every unfilled history entry.
void checkNewsTemplates(const Bytes& table, std::vector<std::string>& problems) {
    if (table.size() < place(kNewsTemplateCount * kNewsTemplateStride)) {
        problems.push_back("database: the news templates are cut short");
        return;
    }
    for (std::int32_t i = 0; i < kNewsTemplateCount; ++i) {
        const auto key = table.begin() + kNewsTemplateStride * i;
        std::vector<std::int32_t> facts;
        bool bytesOk = true;
        for (std::int32_t f = 0; f < kNewsTemplateKeyBytes; ++f) {
            const std::uint8_t b = key[f];
            bytesOk = bytesOk && b <= 1 && (b == 0 || f <= kHighestFact);
            if (b == 1) {
                facts.push_back(f);
            }
        }
        const bool designed =
            std::any_of(kNewsTemplates.begin(), kNewsTemplates.end(), [&](const NewsTemplate& news) {
                std::vector<std::int32_t> sorted = news.facts;
                std::sort(sorted.begin(), sorted.end());
                return sorted == facts;
            });
        if (!bytesOk || facts.empty() || !designed) {
            problems.push_back("database: news template " + std::to_string(i) +
                               " has a key the news generator never remembers");
        }
    }
}

void checkSampleDatabasePack(const Bytes& archive, const std::vector<DirectoryEntry>& directory,
                             std::vector<std::string>& problems) {
    std::vector<std::optional<Bytes>> entries;
    std::string problem;
    if (!readPackBack(archive, directory, packName(), entries, problem)) {
        problems.push_back(problem);
        return;
    }
    if (entries.size() < place(kDatabaseEntryCount)) {
        problems.push_back("database: " + std::to_string(entries.size()) + " entries, the game reads 12");
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) {
            problems.push_back("database: entry " + std::to_string(i) + " is empty");
            return;
        }
    }
    const Bytes& names = *entries[place(kNameBytesEntry)];
    checkTeams(*entries[place(kTeamInfoEntry)], names, problems);
    checkPlayers(*entries[place(kPlayerInfoEntry)], names, problems);
    checkFormations(*entries[place(kFormationEntry)], *entries[place(kFormationSlotsEntry)], problems);
    const Bytes& shortNames = *entries[place(kTeamNameTableEntry)];
    for (std::int32_t t = 0; t < kMaxTeams && shortNames.size() >= place(kTeamNameDirectoryBytes); ++t) {
        const std::size_t entry = place(kTeamNameEntryBytes * t);
        const std::size_t end =
            place(kTeamNameDirectoryBytes + shortAt(shortNames, entry) + shortNames[entry + 2]);
        if (shortNames[entry + 2] > kMaxTownLength || end > shortNames.size()) {
            problems.push_back("database: short name " + std::to_string(t) + " does not fit");
            return;
        }
    }
    if (entries[place(kDevelopmentEntry)]->size() < place(kDevelopmentClasses * kDevelopmentStride)) {
        problems.push_back("database: the development table is cut short");
    }
    checkNewsTemplates(*entries[place(kNewsTemplateEntry)], problems);
}

// A two-division country's second early cup step takes the top division from its entry limit on,
// the lower division's first clubs and half of the first step's.
void checkPairRounds(const Bytes& teamInfo, std::vector<std::string>& problems) {
    constexpr std::int32_t kPairedLeagues = 10;
    for (std::int32_t top = 0; top < kPairedLeagues; top += 2) {
        const std::int32_t low = top + 1;
        const std::int32_t topSize = teamInfo[place(kLeagueEntryBytes * top + kLeagueTeamCount)];
        const std::int32_t lowSize = teamInfo[place(kLeagueEntryBytes * low + kLeagueTeamCount)];
        const std::int32_t a0 = kCupEntryLimits[place(3 * low)];
        const std::int32_t b1 = kCupEntryLimits[place(3 * top + 1)];
        const std::int32_t count = (lowSize - a0) / 2 - b1 + topSize + a0;
        if (count > kPairRoundCapacity) {
            problems.push_back("database: the early cup of leagues " + std::to_string(top) + " and " +
                               std::to_string(low) + " would pair " + std::to_string(count) +
                               " clubs, the game holds 32");
        }
    }
}

} // namespace tools
