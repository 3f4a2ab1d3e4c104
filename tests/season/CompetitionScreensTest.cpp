// The competition screens on a career some weeks into its first season, headless on the sample
// data with a pinned seed: the season driver plays the days (the collector's stress mode paused,
// as a season of frames would take hours collecting at every allocation) and stops on the home
// screen after a day of a competition; from there the results' table page (state 137) and the
// league hub's screens, with the player's keys and touches in the run's own mode, show the league
// table, a continental group, the national cup's bracket, the competition browser, a league
// round's results and the fixture calendar, each compared pixel for pixel with its golden frame
// in tests/fixtures/info/. Then the browser opens every league, and the table the standings
// painter draws of it (its texts recorded) holds the league's own clubs, adds up and is played
// up to today; another country's cup after its first round and the kind-4 pair are loaded as the
// browser loads them.
//
// After a deliberate change of what these screens draw, rewrite the goldens with
//   TARNWICK_UPDATE_GOLDENS=1 build/release/tests/season_tests --gtest_filter='CompetitionScreens*'
// and look at the rewritten images before committing them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/LittleEndian.h"
#include "game/core/services/MenuStateServices.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/info/competitions/CompetitionBrowser.h"
#include "game/screens/info/competitions/StandingsTable.h"
#include "game/season/LeagueTables.h"
#include "headless/FrontEndScript.h"
#include "headless/SeasonDriver.h"
#include "headless/TemporaryRoot.h"
#include "profile/ScreenLint.h"
#include "profile/ScreenTrace.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/ScreenRecorder.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/StressMode.h"

namespace game::headless::competition_screens {
namespace {

using Script = testing::FrontEndScript;

constexpr std::uint32_t kSeed = 1977;
constexpr jint kTeam = 3;
constexpr jint kLeagues = 13;
constexpr jint kCountries = 8;
constexpr jint kLeagueKind = 1;
constexpr jint kCupKind = 2;
constexpr jint kContinentalKind = 3;
constexpr jint kHome = 134;
constexpr jint kResults = 137;
constexpr jint kLeagueHub = 2055;
constexpr jint kCalendar = 2051;
constexpr jint kReport = 0x400004;
constexpr jint kAllEntries = 0x400005;
// The browser's grid in the full state: the continental entry after the leagues, then the
// national cups and the kind-4 entry.
constexpr jint kFirstCupEntry = kLeagues + 1;
constexpr jint kFourthKindEntry = kFirstCupEntry + kCountries;
// The calendar slot from which the national cups have played their first round.
constexpr jint kFirstCupRoundSlot = 9;
// The season's last month, and its statistics on its last day.
constexpr jint kJune = 11;
constexpr jint kStatistics = 69;

GameStatics* s() {
    return statics();
}

jint slotToday() {
    return s()->monthIndex * 8 + s()->matchDayIndex;
}

// Plays the days (the collector's stress mode paused) until the home screen after a day of
// competition kind, from the calendar slot `fromSlot` on; true when the driver stopped there.
bool playToHomeAfter(SeasonDriver& driver, const jint kind, const jint fromSlot) {
    const testing_support::StressMode paused(false);
    driver.stopBefore = [kind, fromSlot] {
        return s()->menuState == kHome && s()->competitionType == kind && slotToday() >= fromSlot;
    };
    const SeasonResult result = driver.play();
    driver.stopBefore = nullptr;
    EXPECT_EQ(result.stop, SeasonStop::Requested) << describeStop(result);
    return result.stop == SeasonStop::Requested;
}

void enter(const jint state) {
    core::menuStateServices().setMenuState(state);
}

// Acts on the league hub's entry as the player's confirmation does on the last frame of its delay.
void chooseHubEntry(Script& script, const jint entry) {
    enter(kLeagueHub);
    s()->menuSelection = entry;
    s()->hubDelay = 1;
    script.frames(1);
}

// A finger put down on entry e of the browser's grid and lifted there in the next frame, once the
// screen takes touches.
void tapEntry(profile::headless::HostHarness& harness, Script& script, const jint entry) {
    const int x = 24 + 54 * (entry % 8) + 27;
    const int y = 70 + 58 * (entry / 8) + 29;
    for (int i = 0; i < Script::kFrameLimit && s()->framesInState <= 3; ++i) {
        script.frames(1);
    }
    harness.press(harness.framesRun(), x, y);
    harness.release(harness.framesRun() + 1, x, y);
    script.frames(2);
}

// The table screen of the results (state 137) on its second page, as select turns it. That page
// shows the statistics while a statistics kind is set, and nothing clears the kind the season
// report's pages leave: it is cleared here, so that the page shows the competition's table.
void openResultsTable(Script& script) {
    s()->statsTableKind = 0;
    enter(kResults);
    s()->resultsPage = 0;
    script.pressKey(SDLK_RETURN);
}

// The calendar slot from which the goldens' first stop is taken: the first home screen of a league
// day after the fourth league day.
constexpr jint kLeagueStopSlot = 21;

TEST(CompetitionScreensTest, TheScreensOfACareerSomeWeeksIntoItsSeason) {
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .settleByDice = true, .framesUnread = true});
    profile::headless::HostHarness& harness = driver.harness();
    Script script(harness);
    ASSERT_TRUE(playToHomeAfter(driver, kLeagueKind, kLeagueStopSlot));
    GameStatics* const g = s();
    ASSERT_GE(slotToday(), kLeagueStopSlot);

    // The league's table: the results' second page, its user's badge shown, then hidden five
    // frames on, then the next page of eight rows.
    openResultsTable(script);
    ASSERT_EQ(g->resultsPage, 1);
    ASSERT_EQ(g->competitionType, kLeagueKind);
    ASSERT_GE(g->userCompetitionSlot, 0);
    // The headless host runs frames without the game loop that counts them: the count is set as
    // the loop would leave it, on a frame of the badge shown and five frames on.
    g->frameCount = 12;
    script.frames(1);
    testing::expectBackBufferGolden("info/league_table.png");
    g->frameCount += 5;
    script.frames(1);
    testing::expectBackBufferGolden("info/league_table_blink.png");
    script.pressKey(SDLK_DOWN);
    EXPECT_EQ(g->tableFirstRow, 8);
    testing::expectBackBufferGolden("info/league_table_scrolled.png");

    // The next continental day: its groups' table, cycled on to group C.
    enter(kHome);
    ASSERT_TRUE(playToHomeAfter(driver, kContinentalKind, kLeagueStopSlot));
    openResultsTable(script);
    ASSERT_EQ(g->resultsPage, 1);
    for (int press = 0; press < 8 && g->userGroup != 2; ++press) {
        script.pressKey(SDLK_RIGHT);
    }
    ASSERT_EQ(g->userGroup, 2);
    script.frames(1);
    testing::expectBackBufferGolden("info/continental_group.png");

    // The competitions' overview of the national cup (the day's kind the screens show is set by
    // hand: the day advance keeps none yet), its entry touched on the browser: the bracket of
    // sixteen drawn after the early rounds.
    g->currentFixtureKind = kCupKind;
    chooseHubEntry(script, 0);
    ASSERT_EQ(g->menuState, 0x400000);
    const jint userCountry = info::countryOfLeague(g->userLeague);
    tapEntry(harness, script, kFirstCupEntry + userCountry);
    EXPECT_EQ(g->lastTableCompetition, kCupKind);
    script.frames(1);
    testing::expectBackBufferGolden("info/national_cup_bracket.png");

    // The full browser, three entries on to the right.
    chooseHubEntry(script, 5);
    ASSERT_EQ(g->menuState, kAllEntries);
    script.frames(1);
    const jint first = g->menuSelection;
    for (int press = 0; press < 3; ++press) {
        script.pressKey(SDLK_RIGHT);
    }
    EXPECT_EQ(g->menuSelection, first + 3);
    script.frames(1);
    testing::expectBackBufferGolden("info/competition_browser.png");

    // The league round's results: the report's league entry touched (after another one, so that
    // it loads) opens its round view, which steps both ways.
    g->currentFixtureKind = kLeagueKind;
    chooseHubEntry(script, 4);
    ASSERT_EQ(g->menuState, kReport);
    tapEntry(harness, script, 1);
    tapEntry(harness, script, 0);
    EXPECT_EQ(g->roundViewState, 1);
    script.frames(1);
    testing::expectBackBufferGolden("info/round_results.png");

    // The fixture calendar of this month and, two presses right, of the month after next.
    enter(kCalendar);
    script.frames(1);
    // Every word of it readable: the chosen fixture's caption clear of the page's heading. Its
    // columns are each week's two match days, where home and away fixtures both stand: they are
    // not headed HOME and AWAY.
    std::vector<std::string> overlaps;
    std::vector<std::string> words;
    profile::screenTrace().start(
        [&overlaps, &words](const profile::TraceFrame& f) {
            for (const profile::LintFinding& found : profile::lintFrame(f, {})) {
                if (found.kind == "overlap") {
                    overlaps.push_back(found.describe());
                }
            }
            for (const profile::TraceItem& item : f.items) {
                if (item.kind == profile::TraceItem::Kind::Text) {
                    words.push_back(item.chars);
                }
            }
        },
        false);
    script.frames(1);
    profile::screenTrace().stop();
    EXPECT_TRUE(overlaps.empty()) << overlaps.front();
    for (const char* venue : {"Home", "Away"}) {
        EXPECT_EQ(std::count(words.begin(), words.end(), venue), 0) << "a column headed " << venue;
    }
    for (const char* day : {"1st", "2nd"}) {
        EXPECT_EQ(std::count(words.begin(), words.end(), day), 1) << "no column headed " << day;
    }
    const jint month = g->scheduleMonth;
    EXPECT_EQ(month, g->monthIndex);
    testing::expectBackBufferGolden("info/fixture_calendar.png");
    script.pressKey(SDLK_RIGHT);
    script.pressKey(SDLK_RIGHT);
    EXPECT_EQ(g->scheduleMonth, month + 2);
    script.frames(1);
    testing::expectBackBufferGolden("info/fixture_calendar_two_months_on.png");
}

// The end-to-end stop: the home screen after the seventh league day; in the sanitized runs
// (with and without the collector's stress mode) after the first, which also follows the
// national cups' first round.
constexpr jint kTableStopSlot = testing_support::kSanitizedBuild ? 13 : 27;

// The names the standings show for the n clubs from first: each club by its whole name, or by
// its short name where the column cannot hold the whole one (as painted shows it).
std::multiset<std::string> clubNamesOf(const jint first, const jint n,
                                       const std::multiset<std::string>& painted) {
    std::multiset<std::string> clubs;
    for (jint c = first; c < first + n; ++c) {
        const std::string whole = testing_support::textOf(club::nameOf(c, club::kTeamName));
        clubs.insert(painted.count(whole) != 0 ? whole
                                               : testing_support::textOf(resources::getTeamNameFromTable(c)));
    }
    return clubs;
}

// One row of a painted table, from the texts drawn at its y.
struct PaintedRow {
    jint position = 0;
    std::string name;
    jint numbers[6] = {}; // won, drawn, lost, goals scored, goal difference, points
};

// The rows of the texts the standings painter drew (recorded as "text '<t>' @x,y a<a> p<p>"),
// keyed by the row's y: the name, the position and the six numbers at their columns.
std::map<jint, PaintedRow> paintedRows(const std::vector<std::string>& texts, const jint firstRowY) {
    using game::info::kStandingsNameX;
    using game::info::kStandingsNumberX;
    using game::info::kStandingsPositionX;
    std::map<jint, PaintedRow> rows;
    for (const std::string& call : texts) {
        const auto open = call.find('\'');
        const auto close = call.rfind('\'');
        const auto at = call.find('@', close);
        const auto comma = call.find(',', at);
        if (open == std::string::npos || close == open || at == std::string::npos || comma == std::string::npos) {
            continue;
        }
        const std::string text = call.substr(open + 1, close - open - 1);
        const jint x = std::stoi(call.substr(at + 1, comma - at - 1));
        const jint y = std::stoi(call.substr(comma + 1));
        if (y < firstRowY) {
            continue; // the title and the headings
        }
        PaintedRow& row = rows[y];
        if (x == kStandingsNameX) {
            row.name = text;
        } else if (x == kStandingsPositionX) {
            row.position = std::stoi(text);
        } else {
            const auto column = std::find(std::begin(kStandingsNumberX), std::end(kStandingsNumberX), x) -
                                std::begin(kStandingsNumberX);
            if (column < 6) {
                row.numbers[column] = std::stoi(text);
            }
        }
    }
    return rows;
}

// The whole table of league the standings painter draws, page by page as the table screen's
// paging shows it (eight rows from tableFirstRow).
std::vector<PaintedRow> paintLeagueTable(testing::ScreenRecorder& recorder, const jint n) {
    constexpr jint kShift = 84; // the table screen's; doubled for more than four clubs
    constexpr jint kFirstRowY = 324 - 2 * kShift;
    std::vector<PaintedRow> table;
    for (jint first = 0; first < n; first += 8) {
        s()->tableFirstRow = first;
        recorder.take();
        info::paintStandingsTable(info::kLeagueTable, 1, 0, kShift);
        for (const auto& [y, row] : paintedRows(recorder.takeTexts(), kFirstRowY)) {
            table.push_back(row);
        }
    }
    s()->tableFirstRow = 0;
    return table;
}

// The browser's selection moved onto entry as a key move leaves it, and its frame run: it loads
// the entry's competition.
void openEntry(const jint entry) {
    s()->menuState = kAllEntries;
    s()->menuSelection = entry;
    s()->standingsRebuildPending = 1;
    info::updateCompetitionBrowser();
}

jint firstClubOf(const jint league) {
    jint first = 0;
    for (jint l = 0; l < league; ++l) {
        first += (*s()->leagueSizes)[l];
    }
    return first;
}

std::vector<jint> teamsOf(const runtime::ShortArray* const teams, const jint count) {
    std::vector<jint> out;
    for (jint i = 0; i < count; ++i) {
        out.push_back((*teams)[i]);
    }
    return out;
}

// Every league the browser opens shows, through the standings painter, a table of that league's
// own clubs that adds up and is played up to today: as many matches a club as the user's league
// has played where the leagues share its size.
TEST(CompetitionScreensTest, EveryLeagueTheBrowserOpensShowsItsStandingsPlayedUpToToday) {
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .settleByDice = true, .framesUnread = true});
    ASSERT_TRUE(playToHomeAfter(driver, kLeagueKind, kTableStopSlot));
    GameStatics* const g = s();
    testing::ScreenRecorder recorder;
    const jint userSize = (*g->leagueSizes)[g->userLeague];
    std::optional<jint> userPlayed;
    std::map<jint, jint> playedByLeague;
    for (jint league = 0; league < kLeagues; ++league) {
        SCOPED_TRACE("league " + std::to_string(league));
        openEntry(league);
        EXPECT_EQ(g->lastTableCompetition, kLeagueKind);
        EXPECT_EQ(g->chosenLeague, league);
        const bool own = league == g->userLeague;
        EXPECT_EQ(g->viewingOwnLeague, own ? 1 : 0);
        if (!own) {
            EXPECT_EQ(g->secondLeague, league);
            EXPECT_EQ(g->backgroundPosition, slotToday()) << "caught up to today";
        }
        const jint n = (*g->leagueSizes)[league];
        const std::vector<PaintedRow> table = paintLeagueTable(recorder, n);
        ASSERT_EQ(static_cast<jint>(table.size()), n);
        std::multiset<std::string> names;
        const jint first = firstClubOf(league);
        jint differences = 0;
        jint wins = 0;
        jint losses = 0;
        for (jint p = 0; p < n; ++p) {
            const PaintedRow& row = table[p];
            names.insert(row.name);
            EXPECT_EQ(row.position, p + 1);
            const jint won = row.numbers[0], drawn = row.numbers[1], lost = row.numbers[2];
            const jint points = row.numbers[5];
            EXPECT_EQ(points, 3 * won + drawn) << row.name;
            EXPECT_EQ(won + drawn + lost, table[0].numbers[0] + table[0].numbers[1] + table[0].numbers[2])
                << row.name << ": every club played as often";
            if (p > 0) {
                EXPECT_LE(points, table[p - 1].numbers[5]) << row.name << " ranked by points";
            }
            differences += row.numbers[4];
            wins += won;
            losses += lost;
        }
        EXPECT_EQ(names, clubNamesOf(first, n, names)) << "the league's own clubs";
        EXPECT_EQ(differences, 0);
        EXPECT_EQ(wins, losses);
        const jint played = table[0].numbers[0] + table[0].numbers[1] + table[0].numbers[2];
        EXPECT_GE(played, 1);
        playedByLeague[league] = played;
        if (own) {
            userPlayed = played;
        }
    }
    ASSERT_TRUE(userPlayed.has_value());
    for (const auto& [league, played] : playedByLeague) {
        if ((*g->leagueSizes)[league] == userSize) {
            EXPECT_EQ(played, *userPlayed) << "league " << league;
        }
    }
}

// After the national cups' first round another country's cup is played up to today and kept in
// its state slot, and the kind-4 entry loads the first country's pair.
TEST(CompetitionScreensTest, TheBrowserLoadsAnotherCountrysCupAndTheKindFourPair) {
    SeasonDriver driver({.seed = kSeed, .team = kTeam, .settleByDice = true, .framesUnread = true});
    ASSERT_TRUE(playToHomeAfter(driver, kLeagueKind, kFirstCupRoundSlot));
    GameStatics* const g = s();
    ASSERT_GE(slotToday(), kFirstCupRoundSlot);
    const jint country = (info::countryOfLeague(g->userLeague) + 1) % kCountries;
    runtime::ShortArray* const entrants = runtime::newShortArray(16);
    core::copyLayoutRow(entrants, country, 0);
    std::vector<jint> bracket;
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        openEntry(kFirstCupEntry + country);
        EXPECT_EQ(g->lastTableCompetition, kCupKind);
        EXPECT_EQ(g->viewingOwnLeague, 0);
        EXPECT_EQ(g->secondLeague, country);
        EXPECT_EQ(g->viewedLeague, country);
        EXPECT_EQ(g->competitionSize, 16);
        EXPECT_EQ(g->backgroundPosition, slotToday()) << "caught up to today";
        EXPECT_EQ((*g->stateRecordUsed)[13 + country], 1) << "kept in the country's slot";
        EXPECT_EQ(teamsOf(g->competitionTeams, 16), teamsOf(entrants, 16));
        std::vector<jint> places;
        for (jint i = 0; i < 32; ++i) {
            places.push_back((*g->cupBracket)[i]);
        }
        std::vector<jint> drawn(places.begin(), places.begin() + 16);
        std::sort(drawn.begin(), drawn.end());
        for (jint i = 0; i < 16; ++i) {
            EXPECT_EQ(drawn[i], i) << "the sixteen drawn";
        }
        if (load == 0) {
            bracket = places;
            openEntry(0); // another entry in between
        } else {
            EXPECT_EQ(places, bracket) << "the same cup again";
        }
    }

    openEntry(kFourthKindEntry);
    EXPECT_EQ(g->lastTableCompetition, 4);
    EXPECT_EQ(g->competitionSize, 2);
    EXPECT_EQ(teamsOf(g->competitionTeams, 2), teamsOf(g->countryPairTeams, 2));
}

// The user's league table the standings painter draws: every club has played all its matches, the
// points are 3W + D, and the rows are the league's own clubs. Empty with a message when it is not.
std::vector<std::string> finalTableFaults() {
    testing::ScreenRecorder recorder;
    GameStatics* const g = s();
    const jint n = (*g->leagueSizes)[g->userLeague];
    // The browser is left as it was entered, for the days that follow.
    const jint state = g->menuState;
    openEntry(g->userLeague);
    const std::vector<PaintedRow> table = paintLeagueTable(recorder, n);
    g->menuState = state;
    std::vector<std::string> faults;
    if (static_cast<jint>(table.size()) != n) {
        return {"the table shows " + std::to_string(table.size()) + " of " + std::to_string(n) + " rows"};
    }
    std::multiset<std::string> names;
    const jint first = firstClubOf(g->userLeague);
    for (const PaintedRow& row : table) {
        names.insert(row.name);
        const jint played = row.numbers[0] + row.numbers[1] + row.numbers[2];
        if (played != 2 * (n - 1) || row.numbers[5] != 3 * row.numbers[0] + row.numbers[1]) {
            faults.push_back(row.name + ": played " + std::to_string(played) + ", " + std::to_string(row.numbers[5]) +
                             " points");
        }
    }
    if (names != clubNamesOf(first, n, names)) {
        faults.push_back("not the league's own clubs");
    }
    return faults;
}

// From the season's last league day to the new season's first day the standings show the season
// just played: on June's first home screen, in the career saved there continued by a fresh driver,
// and after that career has played on to its own home screen in June and to the season's
// statistics on June's last day.
TEST(CompetitionScreensTest, TheFinalTableIsShownUntilTheNewSeason) {
    const testing_support::StressMode paused(false);
    testing_support::TemporaryRoot folder;
    const auto juneHome = [] { return s()->menuState == kHome && s()->monthIndex == kJune; };
    {
        SeasonDriver driver({.seed = kSeed,
                             .team = kTeam,
                             .settleByDice = true,
                             .framesUnread = true,
                             .programsFolder = folder.path()});
        driver.stopBefore = juneHome;
        const SeasonResult result = driver.play();
        ASSERT_EQ(result.stop, SeasonStop::Requested) << describeStop(result);
        EXPECT_EQ(finalTableFaults(), std::vector<std::string>{}) << "in June";
    }
    SeasonDriver reader({.seed = kSeed,
                         .team = kTeam,
                         .settleByDice = true,
                         .framesUnread = true,
                         .programsFolder = folder.path()});
    ASSERT_TRUE(reader.continueCareer()) << reader.failure();
    EXPECT_EQ(finalTableFaults(), std::vector<std::string>{}) << "continued";
    reader.stopBefore = juneHome;
    SeasonResult result = reader.play();
    ASSERT_EQ(result.stop, SeasonStop::Requested) << describeStop(result);
    EXPECT_EQ(finalTableFaults(), std::vector<std::string>{}) << "continued, in June";
    reader.stopBefore = [] { return s()->menuState == kStatistics; };
    result = reader.play();
    ASSERT_EQ(result.stop, SeasonStop::Requested) << describeStop(result);
    EXPECT_EQ(finalTableFaults(), std::vector<std::string>{}) << "at the season's statistics";
}

} // namespace
} // namespace game::headless::competition_screens
