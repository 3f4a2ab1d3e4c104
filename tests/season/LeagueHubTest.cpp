// The league hub's STANDINGS and LATEST RESULTS on a career continued from its saved folder, as
// the audit of the hub played it: on the national cup's day before the league's first round and
// again after that round, opened from the home screen as a player opens them (the home screen's
// league entry, the hub's rows chosen with the cursor keys and fire) and read from the screen
// trace as a player reads them. The round's page lists every fixture (with its score once
// played), the table puts beside each club the figures its results give it, whatever page was
// opened before, and the table's down key stops at the page that shows the last club.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/GameStatics.h"
#include "headless/FrontEndScript.h"
#include "headless/SeasonDriver.h"
#include "headless/TemporaryRoot.h"
#include "profile/ScreenTrace.h"
#include "tests/support/StressMode.h"

namespace game::headless::league_hub {
namespace {

using profile::TraceItem;

constexpr std::uint32_t kSeed = 2010;
constexpr jint kTeam = 3;
constexpr std::uint64_t kPreparedDays = 4;
constexpr jint kHome = 134;
constexpr jint kLeagueEntry = 8;
constexpr jint kLeagueHub = 2055;
constexpr jint kStandings = 0x400000;
constexpr jint kLatestResults = 0x400004;
constexpr jint kStandingsRow = 0;
constexpr jint kLatestResultsRow = 4;
constexpr jint kSettleFrames = 20;
// Below the competitions' grid and the headings: the lines of the table's rows, and of the
// results under the round's name.
constexpr int kRowsTop = 300;
constexpr int kResultsTop = 190;
constexpr int kMostPages = 6;
constexpr jint kResultsPage = 7; // the fixtures the round's page lists at once
constexpr jint kGuideAtClub = 3; // the first-season guide's step before the first match
constexpr jint kFirstStatisticsRow = 1; // top scorers, most assists, best ratings
constexpr jint kStatisticsTables = 3;
constexpr jint kStatisticsTop = 290; // the statistics tables' rows, below their headings
constexpr int kSpace = 6;            // pixels of a space in the screens' font

std::string folded(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

bool isNumber(const std::string& text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > start &&
           std::all_of(text.begin() + static_cast<long>(start), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// A club's line of the table as the player reads it: the name and the six figures.
struct TableRow {
    std::string name;
    std::vector<int> figures; // won, drawn, lost, goals for, goal difference, points
};

// A result as the round's page lists it: the clubs' short names and their goals.
struct Result {
    std::string home;
    int homeGoals = 0;
    int awayGoals = 0;
    std::string away;
};

std::string describe(const std::map<int, TableRow>& table) {
    std::string out;
    for (const auto& [position, row] : table) {
        out += std::to_string(position) + " " + row.name;
        for (const int f : row.figures) {
            out += " " + std::to_string(f);
        }
        out += "\n";
    }
    return out;
}

// Whether the page's short name (the first word, cut to seven letters and a dot) names the club.
bool shortNameOf(const std::string& shortName, const std::string& name) {
    const std::string word = name.substr(0, name.find(' '));
    if (!shortName.empty() && shortName.back() == '.') {
        return word.rfind(shortName.substr(0, shortName.size() - 1), 0) == 0;
    }
    return word == shortName;
}

// A result of the round as the table counts it: won, drawn, lost, goals for, difference, points.
std::vector<int> figuresOf(const int scored, const int conceded) {
    const int won = scored > conceded ? 1 : 0;
    const int drawn = scored == conceded ? 1 : 0;
    return {won, drawn, 1 - won - drawn, scored, scored - conceded, 3 * won + drawn};
}

class LeagueHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        profile::screenTrace().start([this](const profile::TraceFrame& f) { shown = f; }, false);
    }
    void TearDown() override { profile::screenTrace().stop(); }

    std::vector<TraceItem> texts() const {
        std::vector<TraceItem> out;
        for (const TraceItem& item : shown.items) {
            if (item.kind == TraceItem::Kind::Text && item.onScreen && !item.chars.empty()) {
                out.push_back(item);
            }
        }
        return out;
    }
    bool reads(const std::string& words) const {
        const std::vector<TraceItem> all = texts();
        return std::any_of(all.begin(), all.end(),
                           [&words](const TraceItem& item) { return folded(item.chars) == folded(words); });
    }
    // The lines of the screen below y, each its texts left to right.
    std::vector<std::vector<TraceItem>> itemLinesBelow(const int top) const {
        std::map<int, std::vector<TraceItem>> lines;
        for (const TraceItem& item : texts()) {
            if (item.rect.y >= top) {
                lines[item.rect.y].push_back(item);
            }
        }
        std::vector<std::vector<TraceItem>> out;
        for (auto& [y, items] : lines) {
            std::sort(items.begin(), items.end(),
                      [](const TraceItem& a, const TraceItem& b) { return a.rect.x < b.rect.x; });
            out.push_back(items);
        }
        return out;
    }
    std::vector<std::vector<std::string>> linesBelow(const int top) const {
        std::vector<std::vector<std::string>> out;
        for (const std::vector<TraceItem>& items : itemLinesBelow(top)) {
            std::vector<std::string> line;
            for (const TraceItem& item : items) {
                line.push_back(folded(item.chars));
            }
            out.push_back(line);
        }
        return out;
    }
    // No text of the page runs into the next one on its line: a space at least between them.
    void expectTextsApart(const int top, const std::string& page) const {
        for (const std::vector<TraceItem>& line : itemLinesBelow(top)) {
            for (std::size_t k = 1; k < line.size(); ++k) {
                const TraceItem& a = line[k - 1];
                const TraceItem& b = line[k];
                EXPECT_GE(b.rect.x - (a.rect.x + a.rect.w), kSpace)
                    << page << " reads \"" << a.chars << b.chars << "\"";
            }
        }
    }
    // A club's name in the table stays two spaces clear of the first figure column even once its
    // figure has two digits (twice the width of the one shown, centred where it stands).
    void expectNamesClearOfTheFigures() const {
        for (const std::vector<TraceItem>& line : itemLinesBelow(kRowsTop)) {
            if (line.size() != 8 || !isNumber(line[2].chars)) {
                continue;
            }
            const TraceItem& name = line[1];
            const TraceItem& figure = line[2];
            const int twoFiguresLeft = figure.rect.x + (figure.rect.w + 1) / 2 -
                                       (figure.chars.size() == 1 ? figure.rect.w : figure.rect.w / 2);
            EXPECT_LE(name.rect.x + name.rect.w + 2 * kSpace, twoFiguresLeft)
                << "STANDINGS reads \"" << name.chars << " " << figure.chars << "\"";
        }
    }

    bool chooseHubRow(const jint row, const jint state) {
        for (int i = 0; i < 10 && statics()->menuSelection != row; ++i) {
            script->pressKey(SDLK_DOWN);
        }
        script->pressKey(SDLK_RETURN);
        const bool opened = script->runUntilState(state);
        script->frames(kSettleFrames);
        return opened;
    }
    bool openLeagueHub() {
        script->tapHomeEntry(kLeagueEntry);
        for (int i = 0; i < 200 && statics()->menuState != kLeagueHub; ++i) {
            if (statics()->noticeActive != 0 || statics()->popupActive != 0) {
                script->pressKey(SDLK_RETURN);
            }
            script->frames(1);
        }
        script->frames(kSettleFrames);
        return statics()->menuState == kLeagueHub;
    }
    void backToHub() {
        script->pressKey(SDLK_F2);
        script->runUntilState(kLeagueHub);
        script->frames(kSettleFrames);
    }
    void backHome() {
        script->pressKey(SDLK_F2);
        script->runUntilState(kHome);
        script->frames(kSettleFrames);
    }
    // The table's rows on the screen, by position.
    std::map<int, TableRow> tableRows() const {
        std::map<int, TableRow> rows;
        for (const std::vector<std::string>& line : linesBelow(kRowsTop)) {
            if (line.size() == 8 && isNumber(line[0]) &&
                std::all_of(line.begin() + 2, line.end(), [](const std::string& t) { return isNumber(t); })) {
                TableRow row{line[1], {}};
                for (std::size_t k = 2; k < line.size(); ++k) {
                    row.figures.push_back(std::stoi(line[k]));
                }
                rows[std::stoi(line[0])] = row;
            }
        }
        return rows;
    }
    // The whole table, read page by page with the down key until the page no longer moves.
    std::map<int, TableRow> readTable() {
        std::map<int, TableRow> table = tableRows();
        for (int press = 0; press < kMostPages; ++press) {
            const jint first = statics()->tableFirstRow;
            script->pressKey(SDLK_DOWN);
            script->frames(kSettleFrames);
            if (statics()->tableFirstRow == first) {
                break;
            }
            const std::map<int, TableRow> page = tableRows();
            EXPECT_FALSE(page.empty()) << "the headings over no rows after a down key";
            table.insert(page.begin(), page.end());
        }
        lastPage = tableRows();
        return table;
    }
    // The round's results on the screen.
    std::vector<Result> results() const {
        std::vector<Result> out;
        for (const std::vector<std::string>& line : linesBelow(kResultsTop)) {
            if (line.size() == 5 && isNumber(line[1]) && line[2] == "-" && isNumber(line[3])) {
                out.push_back({line[0], std::stoi(line[1]), std::stoi(line[3]), line[4]});
            }
        }
        return out;
    }
    // The round's results on every page the down key turns to.
    std::vector<Result> readResults() {
        std::vector<Result> all = results();
        for (int press = 0; press < kMostPages; ++press) {
            script->pressKey(SDLK_DOWN);
            script->frames(kSettleFrames);
            for (const Result& r : results()) {
                const bool known =
                    std::any_of(all.begin(), all.end(), [&r](const Result& k) { return k.home == r.home; });
                if (!known) {
                    all.push_back(r);
                }
            }
        }
        return all;
    }

    // The round's fixtures still to be played: the clubs' short names either side of VS.
    jint fixturesAhead() const {
        jint count = 0;
        for (const std::vector<std::string>& line : linesBelow(kResultsTop)) {
            count += line.size() == 3 && line[1] == "VS" ? 1 : 0;
        }
        return count;
    }

    // The career as the audit had it: prepared for kPreparedDays days with the matches settled by
    // dice into a programs folder, then continued from that folder. The days the driver plays
    // (the preparation's, and those to each screen under test) are read by nobody: their frames go
    // unpainted, their drawing checked and logged as ever; the screens read are painted by the
    // script's frames after them.
    void continuePreparedCareer() {
        {
            const testing_support::StressMode paused(false);
            SeasonDriver prepared({.seed = kSeed,
                                   .team = kTeam,
                                   .dayLimit = kPreparedDays,
                                   .settleByDice = true,
                                   .framesUnread = true,
                                   .programsFolder = folder.path()});
            const SeasonResult result = prepared.play();
            ASSERT_EQ(result.stop, SeasonStop::DayLimit) << describeStop(result);
        }
        driver = std::make_unique<SeasonDriver>(SeasonOptions{
            .seed = kSeed, .team = kTeam, .framesUnread = true, .programsFolder = folder.path()});
        script = std::make_unique<testing::FrontEndScript>(driver->harness());
        const testing_support::StressMode paused(false);
        ASSERT_TRUE(driver->continueCareer()) << driver->failure();
    }
    // Played on, the matches played through by the engine, to the home screen at rest once `done`.
    void playUntilHome(const std::function<bool()>& done) {
        driver->stopBefore = [done] {
            const GameStatics* const s = statics();
            return s->menuState == kHome && s->noticeActive == 0 && s->popupActive == 0 &&
                   s->homeCursorMoving == 0 && done();
        };
        // The days only lead to the screens under test: the collector's stress waits through them.
        const testing_support::StressMode paused(false);
        const SeasonResult result = driver->play();
        ASSERT_EQ(result.stop, SeasonStop::Requested) << describeStop(result);
        script->frames(kSettleFrames);
    }

    // The standings read from the hub: every club of the league once, down to the last club, the
    // down key stopping at the page that shows it, and each club's figures those of its results
    // in `played` (none before the league's first round).
    std::map<int, TableRow> expectStandingsOf(const std::vector<Result>& played) {
        const jint clubs = (*statics()->leagueSizes)[statics()->userLeague];
        EXPECT_TRUE(chooseHubRow(kStandingsRow, kStandings));
        expectNamesClearOfTheFigures();
        expectTextsApart(kRowsTop, "STANDINGS");
        const std::map<int, TableRow> table = readTable();
        EXPECT_EQ(static_cast<jint>(table.size()), clubs) << describe(table);
        EXPECT_FALSE(lastPage.empty()) << "the last page shows no rows";
        if (!lastPage.empty()) {
            EXPECT_EQ(lastPage.rbegin()->first, clubs) << "the last page ends with the last club";
            EXPECT_EQ(static_cast<jint>(lastPage.size()), clubs - statics()->tableFirstRow);
        }
        for (const auto& [position, row] : table) {
            std::vector<int> expected(6, 0);
            int named = 0;
            for (const Result& r : played) {
                for (const auto& [club, scored, conceded] : {std::tuple{r.home, r.homeGoals, r.awayGoals},
                                                             std::tuple{r.away, r.awayGoals, r.homeGoals}}) {
                    if (shortNameOf(club, row.name)) {
                        ++named;
                        const std::vector<int> figures = figuresOf(scored, conceded);
                        for (std::size_t k = 0; k < figures.size(); ++k) {
                            expected[k] += figures[k];
                        }
                    }
                }
            }
            EXPECT_EQ(named, played.empty() ? 0 : 1) << row.name << " in the round's results";
            EXPECT_EQ(row.figures, expected) << position << " " << row.name << "\n" << describe(table);
        }
        backToHub();
        return table;
    }

    testing_support::TemporaryRoot folder;
    std::unique_ptr<SeasonDriver> driver;
    std::unique_ptr<testing::FrontEndScript> script;
    profile::TraceFrame shown;
    std::map<int, TableRow> lastPage;
};

// On the national cup's day before the league's first round (where the audit found other clubs'
// names beside the cup's figures, and the first round without fixtures), then after that round.
TEST_F(LeagueHubTest, TheTableAndTheRoundsShowTheLeagueBeforeAndAfterItsFirstRound) {
    continuePreparedCareer();
    ASSERT_FALSE(HasFatalFailure());
    const jint clubs = (*statics()->leagueSizes)[statics()->userLeague];
    // Once the first match has moved the guide on to the league.
    playUntilHome([] { return statics()->guideStep > kGuideAtClub; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(statics()->roundFlagLeague, 0) << "the league has not begun";
    ASSERT_TRUE(openLeagueHub());
    ASSERT_TRUE(chooseHubRow(kLatestResultsRow, kLatestResults));
    EXPECT_TRUE(reads("Matchday 1"));
    EXPECT_EQ(fixturesAhead(), kResultsPage) << "the first round's fixtures";
    backToHub();
    const std::map<int, TableRow> before = expectStandingsOf({});
    ASSERT_TRUE(chooseHubRow(kLatestResultsRow, kLatestResults));
    script->pressKey(SDLK_RIGHT);
    script->frames(kSettleFrames);
    EXPECT_TRUE(reads("Matchday 2"));
    EXPECT_EQ(fixturesAhead(), kResultsPage) << "the second round's fixtures";
    backToHub();
    EXPECT_EQ(describe(expectStandingsOf({})), describe(before)) << "the table after the rounds";
    backHome();

    // After the first round: its results, every fixture with its score, and the table they make,
    // again after the next round was looked at.
    playUntilHome([] { return statics()->roundFlagLeague != 0; });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(openLeagueHub());
    ASSERT_TRUE(chooseHubRow(kLatestResultsRow, kLatestResults));
    EXPECT_TRUE(reads("Matchday 1"));
    expectTextsApart(kResultsTop, "LATEST RESULTS");
    const std::vector<Result> round = readResults();
    EXPECT_EQ(static_cast<jint>(round.size()), clubs / 2) << "the round's fixtures";
    backToHub();
    // The players' tables after the round: the clubs' names stay clear of the figures.
    for (jint table = 0; table < kStatisticsTables; ++table) {
        ASSERT_TRUE(chooseHubRow(kFirstStatisticsRow + table, kStandings + kFirstStatisticsRow + table));
        EXPECT_GT(linesBelow(kStatisticsTop).size(), 1u) << "the table " << table << " lists its players";
        expectTextsApart(kStatisticsTop, "statistics table " + std::to_string(table));
        backToHub();
    }
    const std::map<int, TableRow> after = expectStandingsOf(round);
    ASSERT_TRUE(chooseHubRow(kLatestResultsRow, kLatestResults));
    script->pressKey(SDLK_RIGHT);
    script->frames(kSettleFrames);
    EXPECT_TRUE(reads("Matchday 2"));
    backToHub();
    EXPECT_EQ(describe(expectStandingsOf(round)), describe(after));
}

} // namespace
} // namespace game::headless::league_hub
