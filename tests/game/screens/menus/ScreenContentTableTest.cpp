// Every screen a player opens shows its own content: one row per screen, opened from the club's
// home screen through the real menus (the home list's entry, then each hub's row touched where its
// label is drawn), read from the screen trace as a player reads it: the heading must say what the
// screen is, and its first rows must hold the words that screen is for, each row's value one of
// that row's own list. A page that shows another page's content, a heading that names another
// page or a value from another row's list fails its row. The expected words are what the screen
// is for (the texts the data contract gives it), not what it happens to draw.
//
// The rows share one career of the sample club 3 (a screen is left back to the home screen by its
// right soft key); the statistics tables and the round's results are read again once the first
// league round has been played.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "game/club/ValueLabel.h"
#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "profile/Image.h"
#include "profile/ScreenLint.h"
#include "profile/ScreenTrace.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"

namespace game::menus::screen_content_table_test {
namespace {

using profile::TraceItem;
using runtime::jint;

constexpr jint kHome = 134;
constexpr int kOpenFrames = 60;
constexpr int kSettleFrames = 6;

// A row of a screen's list: its label and the values it may show (none: any value).
struct ListRow {
    const char* label;
    std::vector<const char*> values;
};

struct ScreenRow {
    const char* screen;
    // The labels a player touches from the home screen: the home list's entry first.
    std::vector<const char*> path;
    const char* heading;             // what the heading must read
    std::vector<const char*> words;  // drawn, each a whole text of the screen
    std::vector<ListRow> rows;       // its first list rows with their own value lists
    std::vector<const char*> absent; // words of other screens that must not show
    bool headingMayGoOn = false;     // the heading may say more after those words
};

std::string folded(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string listed(const std::vector<const char*>& words) {
    std::string out;
    for (const char* word : words) {
        out += std::string(out.empty() ? "" : ", ") + word;
    }
    return out;
}

// The mentalities, the team's marking, its passing and how often it plays long balls: the team
// settings' first rows; the player's own rows add "Auto", which leaves the choice to the team's.
const std::vector<const char*> kMentalities = {"Very defensive", "Defensive", "Normal", "Attacking",
                                               "Very attacking"};
const std::vector<const char*> kMarking = {"Zonal", "Normal", "Man to man"};
const std::vector<const char*> kPassing = {"Auto", "Short", "Long", "Direct"};
const std::vector<const char*> kFrequencies = {"Auto",  "Never",      "Rarely", "Sometimes",
                                               "Often", "Very often", "Always"};

std::vector<const char*> plus(std::vector<const char*> values, const std::vector<const char*>& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// The team hub's pages (before a match), the league hub's pages and the club hub's statistics.
const std::vector<ScreenRow> kScreens = {
    {"team hub",
     {"Team"},
     "Team",
     {"Line-up", "Team settings", "Player settings", "Calendar"},
     {},
     {"Instructions", "Substitutes"}},
    {"team settings",
     {"Team", "Team settings"},
     "Team settings",
     {},
     {{"Mentality", kMentalities},
      {"Marking", kMarking},
      {"Passing", kPassing},
      {"Long balls", kFrequencies},
      {"Teamwork", {"Low", "Normal", "High"}},
      {"Technique", {"Simple", "Flair"}},
      {"Aggression", {"Soft", "Normal", "Hard"}}},
     {"Injured", "Suspended", "Strength", "Team", "Press", "Defence line"}},
    {"player settings",
     {"Team", "Player settings"},
     "Player settings",
     {},
     {{"Player", {}},
      {"Mentality", plus(kMentalities, {"Auto"})},
      {"Marking", plus(kMarking, {"Auto"})},
      {"Passing", plus(kPassing, {"Normal"})},
      {"Long shots", {"Auto", "Never", "Often", "Sometimes"}},
      {"Tackling", {"Auto", "More", "Less"}}},
     {"Morale", "Left side", "Attack", "Injured", "Strength"}},
    {"league hub",
     {"League"},
     "League",
     {"Standings", "Top scorers", "Most assists", "Best ratings", "Latest results", "Rules"},
     {},
     {"Home table", "Away table", "Form table", "Fixtures"}},
    {"standings", {"League", "Standings"}, "Standings", {"W", "D", "L", "GF", "GD", "Pts"}, {}, {}},
    {"top scorers",
     {"League", "Top scorers"},
     "Top scorers",
     {"Name", "Team", "Goals"},
     {},
     {"Assists", "Rating"}},
    {"most assists",
     {"League", "Most assists"},
     "Most assists",
     {"Name", "Team", "Assists"},
     {},
     {"Goals", "Rating"}},
    {"best ratings",
     {"League", "Best ratings"},
     "Best ratings",
     {"Name", "Team", "Rating"},
     {},
     {"Goals", "Assists"}},
    {"latest results", {"League", "Latest results"}, "Latest results", {}, {}, {}},
    {"rules", {"League", "Rules"}, "Rules", {}, {}, {"Home games only: how each club does on its"}},
    // The club grid is headed by the league whose clubs it shows.
    {"other clubs", {"Transfers", "Other clubs"}, "Northmark Premier", {"Club", "Funds"}, {}, {"Continental cup"}},
    {"club's match statistics",
     {"Club", "Match statistics"},
     "Match statistics",
     {"Home", "Away", "Total"},
     {},
     {"Club records"}},
};

class ScreenContentTableTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        profile::screenTrace().start([this](const profile::TraceFrame& f) { shown = f; }, false);
    }
    void TearDown() override {
        profile::screenTrace().stop();
        SampleGameHarness::TearDown();
    }

    // The texts of the last frame on the screen, in the order drawn.
    std::vector<const TraceItem*> texts() const {
        std::vector<const TraceItem*> out;
        for (const TraceItem& item : shown.items) {
            if (item.kind == TraceItem::Kind::Text && item.onScreen && !item.chars.empty()) {
                out.push_back(&item);
            }
        }
        return out;
    }
    const TraceItem* textReading(const std::string& words) const {
        for (const TraceItem* item : texts()) {
            if (folded(item->chars) == folded(words)) {
                return item;
            }
        }
        return nullptr;
    }
    // The heading: the text centred on the screen above the first rows (in the top bar, between
    // the badge and the date, over the league screens' grid of competitions).
    const TraceItem* heading() const {
        const TraceItem* top = nullptr;
        for (const TraceItem* item : texts()) {
            const int centre = item->rect.x + item->rect.w / 2;
            if (std::abs(centre - 240) <= 6 && item->rect.y < 140 &&
                (top == nullptr || item->rect.y < top->rect.y)) {
                top = item;
            }
        }
        return top;
    }
    // The text drawn right of a row's label on its line, if any.
    const TraceItem* valueOf(const TraceItem& label) const {
        for (const TraceItem* item : texts()) {
            if (item != &label && std::abs(item->rect.y - label.rect.y) <= 4 &&
                item->rect.x > label.rect.right()) {
                return item;
            }
        }
        return nullptr;
    }
    // Sprite frames smaller than a bar that a text shares pixels with: what a heading must stand
    // clear of (the competition grid's flags, say).
    std::vector<const TraceItem*> spritesUnder(const TraceItem& text) const {
        std::vector<const TraceItem*> out;
        for (const TraceItem& item : shown.items) {
            const profile::TraceRect both = item.rect.intersection(text.rect);
            if (item.kind == TraceItem::Kind::Sprite && item.onScreen && item.rect.w < 400 && both.w > 1 &&
                both.h > 1) {
                out.push_back(&item);
            }
        }
        return out;
    }

    // No sprite frame lies on a text of the screen (the screen lint's check).
    void expectNoSpriteOverText() const {
        for (const profile::LintFinding& found : profile::lintFrame(shown, {.spritesOverTexts = true})) {
            EXPECT_NE(found.kind, "sprite-over-text") << found.describe();
        }
    }

    bool runUntil(const std::function<bool()>& done, const int limit = kOpenFrames) {
        for (int i = 0; i < limit && !done(); ++i) {
            harness.runFrames(1);
        }
        return done();
    }
    void tapOn(const TraceItem& item) {
        harness.tap(harness.framesRun(), item.rect.x + item.rect.w / 2, item.rect.y + item.rect.h / 2);
    }
    // A touch on the text that reads `label` as a player touches a row; true once the screen
    // changed state.
    bool touch(const std::string& label) {
        const TraceItem* const item = textReading(label);
        if (item == nullptr) {
            return false;
        }
        const jint before = statics()->menuState;
        tapOn(*item);
        const bool changed = runUntil([before] { return statics()->menuState != before; });
        harness.runFrames(kSettleFrames);
        return changed;
    }
    // The home screen's list view, down to the entry that reads `label`, touched.
    bool openHomeEntry(const std::string& label) {
        GameStatics* const s = statics();
        if (s->homeEntriesShown == 0) {
            pressKey(SDLK_F2);
            harness.runFrames(kSettleFrames);
        }
        for (int k = 0; k < 12 && textReading(label) == nullptr; ++k) {
            pressKey(SDLK_DOWN);
            harness.runFrames(kSettleFrames);
        }
        return touch(label);
    }
    // Back to the home screen by the right soft key, as often as the screens nest.
    bool backHome() {
        GameStatics* const s = statics();
        for (int k = 0; k < 6 && s->menuState != kHome; ++k) {
            pressKey(SDLK_F2);
            runUntil([] { return statics()->menuState == kHome; }, 20);
        }
        harness.runFrames(kSettleFrames);
        return s->menuState == kHome;
    }

    // The transfer hub's first scout for hire chosen and his hiring answered Yes by a touch, up to
    // the notice of his hiring; the hub's state and the hire list's.
    void hireAScout(jint& hub, jint& hiring) {
        GameStatics* const s = statics();
        ASSERT_TRUE(openHomeEntry("Transfers"));
        hub = s->menuState;
        ASSERT_TRUE(touch("Hire scouts"));
        hiring = s->menuState;
        pressKey(SDLK_RETURN);
        ASSERT_TRUE(runUntil([this] { return textReading("Yes") != nullptr; })) << "the hiring question";
        tapOn(*textReading("Yes"));
        harness.runFrames(kSettleFrames);
        ASSERT_TRUE(runUntil([this] { return textReading("Notice") != nullptr; }))
            << "the notice of his hiring";
    }

    // A career of the sample club 3 at its home screen on the season's first day; the boot only
    // leads to the screens under test, so the collector's stress waits through it.
    void startAtHome() {
        {
            const testing_support::StressMode paused(false);
            startCareer(3);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(runUntil([] { return statics()->menuState == kHome; }));
        }
        harness.runFrames(kSettleFrames);
    }

    // Opens the row's screen from the home screen and checks what it shows.
    void expectScreen(const ScreenRow& row) {
        SCOPED_TRACE(row.screen);
        ASSERT_EQ(statics()->menuState, kHome);
        bool first = true;
        for (const char* label : row.path) {
            const bool opened = first ? openHomeEntry(label) : touch(label);
            first = false;
            if (!opened) {
                ADD_FAILURE() << "no row \"" << label << "\" opened a screen (state " << statics()->menuState
                              << ")";
                EXPECT_TRUE(backHome()) << "state " << statics()->menuState;
                return;
            }
        }
        const TraceItem* const head = heading();
        if (row.heading == nullptr) {
            // A page whose header holds its column headings instead.
        } else if (head == nullptr) {
            ADD_FAILURE() << "no heading; the screen should be headed \"" << row.heading << "\"";
        } else {
            const std::string read = folded(head->chars);
            const std::string wanted = folded(row.heading);
            EXPECT_TRUE(read == wanted || (row.headingMayGoOn && read.rfind(wanted + " ", 0) == 0))
                << "the heading reads \"" << head->chars << "\", not \"" << row.heading << "\"";
            for (const TraceItem* under : spritesUnder(*head)) {
                ADD_FAILURE() << "the heading \"" << head->chars << "\" is drawn over sprite frame "
                              << under->frame << " at (" << under->rect.x << "," << under->rect.y << ")";
            }
        }
        for (const char* word : row.words) {
            EXPECT_NE(textReading(word), nullptr) << "\"" << word << "\" is not on the screen";
        }
        for (const ListRow& list : row.rows) {
            const TraceItem* const label = textReading(list.label);
            if (label == nullptr) {
                ADD_FAILURE() << "no row \"" << list.label << "\"";
                continue;
            }
            const TraceItem* const value = valueOf(*label);
            if (value == nullptr) {
                ADD_FAILURE() << "row \"" << list.label << "\" shows no value";
                continue;
            }
            const bool own = list.values.empty() ||
                             std::any_of(list.values.begin(), list.values.end(),
                                         [&](const char* v) { return folded(v) == folded(value->chars); });
            EXPECT_TRUE(own) << "row \"" << list.label << "\" shows \"" << value->chars << "\", not one of "
                             << listed(list.values);
        }
        for (const char* word : row.absent) {
            EXPECT_EQ(textReading(word), nullptr) << "\"" << word << "\" belongs to another screen";
        }
        expectNoSpriteOverText();
        EXPECT_TRUE(backHome()) << "state " << statics()->menuState;
    }

    profile::TraceFrame shown;
};

// Every other hub's entries: each opens the page its label names, headed by that label (an entry's
// text is also the heading of the screen it opens), or by a heading that starts with it ("Season
// results").
const std::vector<std::pair<const char*, std::vector<const char*>>> kHubs = {
    {"Club", {"Season", "League", "Honours", "Profile", "Match statistics", "Club history", "Ranking"}},
    {"Money", {"Money", "Funds forecast", "Tickets and upgrades"}},
    {"Training", {"Hire a coach", "Coaches", "Facilities"}},
};

TEST_F(ScreenContentTableTest, EveryHubEntryIsHeadedByItsLabel) {
    startAtHome();
    for (const auto& [hub, entries] : kHubs) {
        for (const char* entry : entries) {
            expectScreen({entry, {hub, entry}, entry, {}, {}, {}, true});
            ASSERT_EQ(statics()->menuState, kHome) << "after " << entry;
        }
    }
    // The training page's header holds the columns of its squad list, not a title.
    expectScreen({"training", {"Training", "Training"}, nullptr, {"Name", "Focus", "Value"}, {}, {}});
}

// The gold stars drawn in a band of the back buffer (x from, to; y top, bottom): runs of columns
// holding a gold pixel, each run one star.
int starsIn(const int fromX, const int toX, const int top, const int bottom) {
    const profile::Image& frame = *statics()->backBufferImage;
    int stars = 0;
    bool inStar = false;
    for (int x = fromX; x < toX; ++x) {
        bool gold = false;
        for (int y = top; y < bottom && !gold; ++y) {
            const std::uint16_t p = frame.row16(y)[x];
            gold = (p >> 11) >= 24 && ((p >> 5) & 63) >= 32 && (p & 31) <= 12;
        }
        stars += gold && !inStar ? 1 : 0;
        inStar = gold;
    }
    return stars;
}

// CLUB -> RANKING: each club's stars say how strong it is in its league. They compared the wage
// budget with thresholds every budget passed, so every club, the weakest too, had five.
TEST_F(ScreenContentTableTest, TheRankingsStarsTellStrongClubsFromWeakOnes) {
    startAtHome();
    testing::rankClubsAsANewCareer(3);
    ASSERT_TRUE(openHomeEntry("Club"));
    ASSERT_TRUE(touch("Ranking"));
    harness.runFrames(kSettleFrames);
    const TraceItem* const column = textReading("Ranking");
    ASSERT_NE(column, nullptr);
    std::vector<int> stars;
    std::string read;
    // Eleven rows, 40 pixels apart under the column headings.
    for (int r = 0; r < 11; ++r) {
        const int top = 128 + 40 * r;
        stars.push_back(starsIn(column->rect.x - 60, column->rect.right() + 60, top, top + 24));
        read += " " + std::to_string(stars.back());
    }
    SCOPED_TRACE("stars by row:" + read);
    EXPECT_GE(stars.front(), 4) << "the strongest club ranked first";
    EXPECT_LT(*std::min_element(stars.begin(), stars.end()), stars.front())
        << "a weaker club on the page shows fewer stars than the strongest";
    for (const int n : stars) {
        EXPECT_TRUE(n >= 1 && n <= 5);
    }
    EXPECT_TRUE(backHome()) << "state " << statics()->menuState;
}

// The countries a staff member may come from, as a player reads them.
const std::vector<const char*> kCountries = {"Northmark", "Eastvale", "Southmere", "Westland",
                                             "Highfold",  "Lowmarsh", "Redwater",  "Greycliff"};

bool isCountry(const std::string& text) {
    return std::any_of(kCountries.begin(), kCountries.end(),
                       [&](const char* country) { return folded(country) == folded(text); });
}

// TRAINING: each entry's hint says what that entry does (they read Search by category,
// Transfers, Scouting and Finances). HIRE A COACH lists the coaches under column headings clear
// of the header's line (y 94-95), each with his nation's name, not two letters of it, and each
// one's categories on the screen; a coach hired there shows his nation's name on COACHES too.
TEST_F(ScreenContentTableTest, TheTrainingHubAndItsCoachPagesSayWhatTheyAreFor) {
    startAtHome();
    GameStatics* const s = statics();
    // The new career's draw of the coaches on offer, which the harness's career leaves out; the
    // first place goes to the coach who trains the most categories.
    club::drawCoachCandidates();
    jint widest = 0;
    int most = 0;
    for (jint coach = 0; coach < 36; ++coach) {
        int categories = 0;
        for (jint k = 0; k < 11; ++k) {
            categories += (*s->setUpRecords)[18 * coach + 7 + k] == 1 ? 1 : 0;
        }
        if (categories > most) {
            most = categories;
            widest = coach;
        }
    }
    ASSERT_GT(most, 4) << "a coach of the sample trains five categories or more";
    for (jint i = 1; i < 4; ++i) {
        if ((*s->setUpChoices)[i] == widest) {
            (*s->setUpChoices)[i] = (*s->setUpChoices)[0];
        }
    }
    (*s->setUpChoices)[0] = widest;
    ASSERT_TRUE(openHomeEntry("Training"));
    const jint hub = s->menuState;
    const std::vector<std::pair<const char*, const char*>> hints = {
        {"Hire a coach", "Coaches you can hire"},
        {"Training", "training focus"},
        {"Coaches", "Your coaches"},
        {"Facilities", "Upgrade the training ground"}};
    for (jint entry = 0; entry < static_cast<jint>(hints.size()); ++entry) {
        SCOPED_TRACE(hints[static_cast<std::size_t>(entry)].first);
        for (int k = 0; k < 6 && s->menuSelection != entry; ++k) {
            pressKey(SDLK_DOWN);
            harness.runFrames(kSettleFrames);
        }
        ASSERT_EQ(s->menuSelection, entry);
        ASSERT_EQ(s->menuState, hub);
        // The hint pops up a while after the key; its lines read as one text.
        std::string read;
        for (int frame = 0; frame < 150; ++frame) {
            harness.runFrames(1);
            for (const TraceItem* item : texts()) {
                if (read.find(item->chars) == std::string::npos) {
                    read += " " + item->chars;
                }
            }
        }
        EXPECT_NE(folded(read).find(folded(hints[static_cast<std::size_t>(entry)].second)), std::string::npos)
            << read;
        for (const char* other : {"Search by category", "Scouting", "Finances"}) {
            EXPECT_EQ(folded(read).find(folded(other)), std::string::npos) << read;
        }
    }

    ASSERT_TRUE(touch("Hire a coach"));
    const jint hiring = s->menuState;
    const TraceItem* const nation = textReading("Nation");
    ASSERT_NE(nation, nullptr) << "the Nation column";
    for (const char* column : {"Name", "Nation", "Wage"}) {
        const TraceItem* const heading = textReading(column);
        ASSERT_NE(heading, nullptr) << column;
        EXPECT_GE(heading->rect.y, 98) << column << " touches the header's line from y " << heading->rect.y;
    }
    int nations = 0;
    for (const TraceItem* item : texts()) {
        const int centre = item->rect.x + item->rect.w / 2;
        if (item != nation && std::abs(centre - (nation->rect.x + nation->rect.w / 2)) <= 4 &&
            item->rect.y > nation->rect.bottom() && item->rect.y < 340) {
            EXPECT_TRUE(isCountry(item->chars)) << "the Nation column reads \"" << item->chars << "\"";
            ++nations;
        }
    }
    EXPECT_GE(nations, 2) << "the coaches on offer";
    // Each candidate's categories stand on the screen, however many he has (a fifth was drawn
    // past its right edge).
    for (int candidate = 0; candidate < nations; ++candidate) {
        for (const TraceItem* item : texts()) {
            EXPECT_TRUE(profile::kTraceScreen.contains(item->rect))
                << "candidate " << candidate << ": \"" << item->chars << "\" at x " << item->rect.x;
        }
        pressKey(SDLK_DOWN);
        harness.runFrames(kSettleFrames);
    }
    for (int k = 0; k < 6 && s->menuSelection != 0; ++k) {
        pressKey(SDLK_DOWN);
        harness.runFrames(kSettleFrames);
    }

    // The first coach hired, answered Yes by a touch; his notice closed.
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(runUntil([this] { return textReading("Yes") != nullptr; })) << "the hire question";
    tapOn(*textReading("Yes"));
    harness.runFrames(kSettleFrames);
    for (int k = 0; k < 40 && textReading("Notice") == nullptr; ++k) {
        harness.runFrames(1);
    }
    for (int k = 0; k < 3 && textReading("Notice") != nullptr; ++k) {
        pressKey(SDLK_RETURN);
        harness.runFrames(kSettleFrames);
    }
    ASSERT_EQ(s->menuState, hiring);
    pressKey(SDLK_F2);
    ASSERT_TRUE(runUntil([&] { return s->menuState == hub; }, 20)) << "state " << s->menuState;
    harness.runFrames(kSettleFrames);
    ASSERT_TRUE(touch("Coaches"));
    const TraceItem* line = nullptr;
    for (const TraceItem* item : texts()) {
        if (folded(item->chars).rfind("NATION ", 0) == 0) {
            line = item;
        }
    }
    ASSERT_NE(line, nullptr) << "the hired coach's nation";
    EXPECT_TRUE(isCountry(line->chars.substr(7))) << "\"" << line->chars << "\"";
    // Chosen, he may be dismissed: the question says so (it asked about the starting line-up),
    // and No keeps him.
    const jint coaches = s->menuState;
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(runUntil([this] { return textReading("No") != nullptr; })) << "the dismissal question";
    EXPECT_NE(textReading("Dismiss this coach?"), nullptr);
    tapOn(*textReading("No"));
    ASSERT_TRUE(runUntil([this] { return textReading("No") == nullptr; }));
    harness.runFrames(kSettleFrames);
    EXPECT_EQ(s->squadListCount, 1) << "No keeps him";
    // The back key's label touched leaves for the hub (a touch there counted as a touch on the
    // highlighted row: the first did nothing, the second asked to dismiss him).
    for (int k = 0; k < 2 && s->menuState == coaches; ++k) {
        const TraceItem* const back = textReading("Back");
        ASSERT_NE(back, nullptr);
        tapOn(*back);
        runUntil([&] { return s->menuState != coaches || textReading("No") != nullptr; }, 20);
        EXPECT_EQ(textReading("Dismiss this coach?"), nullptr) << "touch " << k + 1 << " on Back";
        EXPECT_EQ(k == 0 ? s->menuState : hub, hub) << "the first touch on Back";
    }
    EXPECT_EQ(s->menuState, hub);
    EXPECT_TRUE(backHome()) << "state " << s->menuState;
}

// The transfer hub's lists are left by the back key to the hub, with a list or with the notice
// an empty list shows (whose OK answered fire alone); the shortlist's back key opened the staff
// member's menu (Give a task, Dismiss) for nobody.
TEST_F(ScreenContentTableTest, TheTransferHubsListsGoBackToTheHub) {
    startAtHome();
    GameStatics* const s = statics();
    const auto backToTheHub = [&](const char* entry, const char* shows) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(openHomeEntry("Transfers"));
        const jint hub = s->menuState;
        ASSERT_TRUE(touch(entry));
        const std::vector<const TraceItem*> drawn = texts();
        EXPECT_TRUE(std::any_of(
            drawn.begin(), drawn.end(),
            [&](const TraceItem* item) { return folded(item->chars).rfind(folded(shows), 0) == 0; }))
            << "\"" << shows << "\" is not on the page";
        pressKey(SDLK_F2);
        bool staffMenu = false;
        runUntil([&] {
            staffMenu = staffMenu || s->menuState == 0x80000;
            return s->menuState == hub;
        });
        EXPECT_FALSE(staffMenu) << "the staff member's menu opened";
        EXPECT_EQ(s->menuState, hub);
        harness.runFrames(kSettleFrames);
        EXPECT_TRUE(backHome()) << "state " << s->menuState;
    };
    backToTheHub("Status", "No deals under way.");
    backToTheHub("Shortlist", "No players to show.");
    // A player of another club on the shortlist, as the shortlist question marks him (record
    // byte 4, bit 7): the page lists him.
    const jint player = 21 * 9 + 2;
    const jint at = 37 * player + 4;
    ASSERT_TRUE(s->playerRecords->inBounds(at));
    (*s->playerRecords)[at] = static_cast<runtime::jbyte>((*s->playerRecords)[at] | 0x80);
    const std::string name = testing_support::textOf(club::nameOf(player, club::kPlayerName));
    backToTheHub("Shortlist", name.substr(0, name.find(' ')).c_str());
}

// A scout hired through the transfer hub and opened from its Staff page: his menu is headed
// Staff (it read Competitions) and offers his two actions; his task's settings are headed Give a
// task.
TEST_F(ScreenContentTableTest, AStaffMembersPagesAreHeadedForTheStaff) {
    startAtHome();
    GameStatics* const s = statics();
    jint hub = 0;
    jint hiring = 0;
    hireAScout(hub, hiring);
    ASSERT_FALSE(HasFatalFailure());
    // The notice names him in his role (it read "Released" on his hiring), closed by its OK.
    const std::vector<const TraceItem*> drawn = texts();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [](const TraceItem* item) { return item->chars.rfind("Scout: ", 0) == 0; }));
    for (int k = 0; k < 3 && textReading("Notice") != nullptr; ++k) {
        pressKey(SDLK_RETURN);
        harness.runFrames(kSettleFrames);
    }
    ASSERT_EQ(s->menuState, hiring);
    for (int k = 0; k < 3 && s->menuState == hiring; ++k) {
        pressKey(SDLK_F2);
        runUntil([&] { return s->menuState == hub; }, 20);
    }
    ASSERT_EQ(s->menuState, hub);
    harness.runFrames(kSettleFrames);
    ASSERT_TRUE(touch("Staff"));
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(runUntil([s] { return s->menuState == 0x80000; })) << "state " << s->menuState;
    harness.runFrames(kSettleFrames);
    ASSERT_NE(heading(), nullptr);
    EXPECT_EQ(folded(heading()->chars), "STAFF");
    EXPECT_NE(textReading("Give a task"), nullptr);
    EXPECT_NE(textReading("Dismiss"), nullptr);
    ASSERT_TRUE(touch("Give a task"));
    ASSERT_NE(heading(), nullptr);
    EXPECT_EQ(folded(heading()->chars), "GIVE A TASK");
    EXPECT_TRUE(backHome()) << "state " << s->menuState;
}

// The scout hiring's notice closed by a touch on its OK: the hire list goes back to the hub by the
// back key (the touch closed the box while the question's arrow still slid, and the keys stayed
// frozen for a slide no box finished).
TEST_F(ScreenContentTableTest, TheHireListGoesBackAfterItsNoticeIsTouched) {
    startAtHome();
    GameStatics* const s = statics();
    jint hub = 0;
    jint hiring = 0;
    hireAScout(hub, hiring);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(textReading("OK"), nullptr);
    tapOn(*textReading("OK"));
    harness.runFrames(kSettleFrames);
    EXPECT_EQ(textReading("Notice"), nullptr) << "the OK closes the notice";
    ASSERT_EQ(s->menuState, hiring);
    pressKey(SDLK_F2);
    EXPECT_TRUE(runUntil([&] { return s->menuState == hub; }, 20)) << "state " << s->menuState;
    EXPECT_TRUE(backHome()) << "state " << s->menuState;
}

// Another club's squad, opened by touching its league's and its own badge on the club grid, is
// headed Squad under the club's name. Its shortlist question answered by a touch on Yes adds the
// player and keeps the page (the touch also opened the first row's player), and the back key then
// leaves it for the grid (the badge's touch stayed taken and opened the squad again).
TEST_F(ScreenContentTableTest, AnotherClubsSquadIsLeftByTheBackKeyAfterItsQuestion) {
    startAtHome();
    GameStatics* const s = statics();
    ASSERT_TRUE(openHomeEntry("Transfers"));
    const jint hub = s->menuState;
    ASSERT_TRUE(touch("Other clubs"));
    const jint grid = s->menuState;
    // The badges have no label: the first league's cell, then the second club's, touched twice.
    harness.tap(harness.framesRun(), 68, 190);
    harness.runFrames(20);
    harness.tap(harness.framesRun(), 120, 139);
    harness.runFrames(kSettleFrames);
    harness.tap(harness.framesRun(), 120, 139);
    ASSERT_TRUE(runUntil([&] { return s->menuState != grid; })) << "the club's squad";
    harness.runFrames(kSettleFrames);
    const jint page = s->menuState;
    const jint club = s->viewedTeam;
    ASSERT_NE(heading(), nullptr);
    EXPECT_EQ(folded(heading()->chars), "SQUAD");
    EXPECT_NE(textReading(testing_support::textOf(club::nameOf(club, club::kTeamName))), nullptr)
        << "the club is named in the header";

    // The action row's second button asks about the highlighted player, the first row's.
    const TraceItem* shortlist = nullptr;
    for (const TraceItem& item : shown.items) {
        if (item.kind == TraceItem::Kind::Sprite && item.onScreen && item.rect.y > 560 && item.rect.y < 620 &&
            (shortlist == nullptr || item.rect.x > shortlist->rect.x)) {
            shortlist = &item;
        }
    }
    ASSERT_NE(shortlist, nullptr) << "the action buttons";
    tapOn(*shortlist);
    ASSERT_TRUE(runUntil([this] { return textReading("Add him to your shortlist?") != nullptr; }));
    const jint before = s->shortlistCount;
    tapOn(*textReading("Yes"));
    ASSERT_TRUE(runUntil([this] { return textReading("Add him to your shortlist?") == nullptr; }));
    harness.runFrames(kSettleFrames);
    EXPECT_EQ(s->shortlistCount, before + 1) << "he is on the shortlist";
    EXPECT_EQ(s->menuState, page) << "the answer keeps the page";
    pressKey(SDLK_F2);
    EXPECT_TRUE(runUntil([&] { return s->menuState == grid; }, 20)) << "state " << s->menuState;
    harness.runFrames(kSettleFrames);
    EXPECT_EQ(s->menuState, grid) << "the grid stays";
    // The club grid goes back to the league grid, that to the hub.
    for (int k = 0; k < 3 && s->menuState == grid; ++k) {
        pressKey(SDLK_F2);
        runUntil([&] { return s->menuState == hub; }, 20);
    }
    EXPECT_EQ(s->menuState, hub);
    EXPECT_TRUE(backHome()) << "state " << s->menuState;
}

TEST_F(ScreenContentTableTest, EveryScreenShowsItsOwnContent) {
    startAtHome();
    for (const ScreenRow& row : kScreens) {
        expectScreen(row);
        ASSERT_EQ(statics()->menuState, kHome) << "after " << row.screen;
    }
}

// Back home from any page, the home's left soft key says NEXT DAY as it did before, and runs the
// days: the labels a page left behind (its BACK, no left label) hid it while F1 still went on.
TEST_F(ScreenContentTableTest, TheHomesLeftKeyKeepsItsLabelAfterEveryPage) {
    startAtHome();
    GameStatics* const s = statics();
    ASSERT_NE(textReading("Next day"), nullptr) << "the home offers no next day to begin with";
    const std::vector<std::vector<const char*>> paths = {
        {"Team", "Tactics"}, {"Team", "Team settings"}, {"Team", "Player settings"}, {"League", "Standings"}};
    for (const std::vector<const char*>& path : paths) {
        SCOPED_TRACE(path.back());
        ASSERT_TRUE(openHomeEntry(path.front()));
        ASSERT_TRUE(touch(path.back()));
        ASSERT_TRUE(backHome()) << "state " << s->menuState;
        EXPECT_NE(textReading("Next day"), nullptr) << "list view";
        pressKey(SDLK_F2); // the right soft key: the placed view
        harness.runFrames(kSettleFrames);
        EXPECT_NE(textReading("Next day"), nullptr) << "placed view";
    }
    pressKey(SDLK_F1);
    EXPECT_TRUE(runUntil([s] { return s->menuState != kHome; })) << "the labelled key did not go on";
}

// TEAM -> TACTICS: the player list stands inside the board's framed panel, its first row (the
// goalkeeper) too, and a touch on a row's name picks that row.
TEST_F(ScreenContentTableTest, TheTacticsListStandsInsideItsPanel) {
    startAtHome();
    ASSERT_TRUE(openHomeEntry("Team"));
    ASSERT_TRUE(touch("Tactics"));
    // The panel: the widest sprite frame narrower than the screen.
    const TraceItem* panel = nullptr;
    for (const TraceItem& item : shown.items) {
        if (item.kind == TraceItem::Kind::Sprite && item.onScreen && item.rect.w < 480 && item.rect.h > 200 &&
            (panel == nullptr || item.rect.w > panel->rect.w)) {
            panel = &item;
        }
    }
    ASSERT_NE(panel, nullptr) << "no framed panel";
    std::vector<TraceItem> rows;
    for (const TraceItem* text : texts()) {
        if (text->rect.x < panel->rect.x + panel->rect.w / 2 && text->rect.y > 90 && text->rect.y < 700) {
            rows.push_back(*text);
        }
    }
    ASSERT_GE(rows.size(), 11U) << "the eleven players' rows";
    for (const TraceItem& row : rows) {
        EXPECT_TRUE(panel->rect.contains(row.rect))
            << "\"" << row.chars << "\" at y " << row.rect.y << " outside the panel from y " << panel->rect.y;
    }
    EXPECT_EQ(rows.front().chars, "GK") << "the goalkeeper's row first";
    // A touch on the third row's name (each row draws its position, then its name) picks it.
    const TraceItem third = rows[5];
    tapOn(third);
    harness.runFrames(kSettleFrames);
    EXPECT_EQ(statics()->selectedRow, 2) << "touched \"" << third.chars << "\"";
    EXPECT_TRUE(backHome()) << "state " << statics()->menuState;
}

// Once the first league round has been played (the user's match by its result only), the
// statistics tables list the league's players: a row under the columns with a player, his club
// and his figure; the round's results name the round's clubs with their scores.
const std::vector<ScreenRow> kAfterTheFirstRound = {
    {"top scorers", {"League", "Top scorers"}, "Top scorers", {"Name", "Team", "Goals"}, {}, {}},
    {"most assists", {"League", "Most assists"}, "Most assists", {"Name", "Team", "Assists"}, {}, {}},
    {"best ratings", {"League", "Best ratings"}, "Best ratings", {"Name", "Team", "Rating"}, {}, {}},
};

// Under the table's column headings (the row of `column`), the first row's texts.
std::vector<std::string> firstRowUnder(const std::vector<const TraceItem*>& drawn, const TraceItem& column) {
    int rowY = 1 << 30;
    for (const TraceItem* item : drawn) {
        if (item->rect.y > column.rect.y + 8 && item->rect.y < rowY) {
            rowY = item->rect.y;
        }
    }
    std::vector<std::string> row;
    for (const TraceItem* item : drawn) {
        if (std::abs(item->rect.y - rowY) <= 4) {
            row.push_back(item->chars);
        }
    }
    return row;
}

TEST_F(ScreenContentTableTest, TheStatisticsTablesListThePlayersOnceTheLeagueHasPlayed) {
    {
        // The boot and the days before the first fixture only lead to the screens under test.
        const testing_support::StressMode paused(false);
        runToPreMatchMenu(3);
    }
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    harness.runFrames(kSettleFrames);
    // On the way, the pre-match menu's Opponent row: its page names the club the match is against
    // (in the header's bar, over the page's heading), and the back key returns to the menu.
    const TraceItem* const opponentRow = textReading("Opponent");
    ASSERT_NE(opponentRow, nullptr);
    const TraceItem opponentTouch = *opponentRow;
    for (int k = 0; k < 3 && s->menuState == 256; ++k) {
        tapOn(opponentTouch);
        harness.runFrames(12);
    }
    ASSERT_EQ(s->menuState, 262) << "the opponent's page";
    const std::string opponent = testing_support::textOf(club::nameOf(s->opponentTeam, club::kTeamName));
    const TraceItem* const named = textReading(opponent);
    ASSERT_NE(named, nullptr) << "the page does not name " << opponent;
    EXPECT_LT(named->rect.y, 40) << "in the header's bar";
    ASSERT_NE(heading(), nullptr);
    EXPECT_EQ(folded(heading()->chars), "OPPONENT");
    expectNoSpriteOverText();
    pressKey(SDLK_F2);
    ASSERT_TRUE(runUntil([s] { return s->menuState == 256; })) << "state " << s->menuState;
    harness.runFrames(kSettleFrames);
    // The match by its result only: the row, then its question's first answer.
    const TraceItem* const resultOnly = textReading("Result only");
    ASSERT_NE(resultOnly, nullptr);
    for (int k = 0; k < 3 && s->secondPopupActive == 0; ++k) {
        tapOn(*resultOnly);
        harness.runFrames(12);
    }
    ASSERT_NE(s->secondPopupActive, 0) << "the result-only question";
    const TraceItem* const yes = textReading("Yes");
    ASSERT_NE(yes, nullptr);
    const profile::TraceItem yesButton = *yes;
    for (int k = 0; k < 4 && s->menuState == 256 && s->topState == core::kTopStateMenus; ++k) {
        tapOn(yesButton);
        harness.runFrames(12);
    }
    // The result pages closed, the day's messages left, back at the home screen. These days only
    // lead to the screens under test (the day advance's own tests run them under the collector's
    // stress), so here the stress waits.
    {
        const testing_support::StressMode paused(false);
        for (int frame = 0; frame < 3000 && s->menuState != kHome; ++frame) {
            if (s->menuState == 265) {
                pressKey(SDLK_RETURN);
            } else if (s->menuState == 133 || s->menuState == 1030) {
                pressKey(SDLK_F2);
            }
            harness.runFrames(1);
        }
    }
    ASSERT_EQ(s->menuState, kHome);
    harness.runFrames(kSettleFrames);
    for (const ScreenRow& row : kAfterTheFirstRound) {
        SCOPED_TRACE(row.screen);
        ASSERT_TRUE(openHomeEntry(row.path[0]));
        ASSERT_TRUE(touch(row.path[1]));
        const TraceItem* const column = textReading(row.words.back());
        ASSERT_NE(column, nullptr) << "no column " << row.words.back();
        const std::vector<std::string> first = firstRowUnder(texts(), *column);
        EXPECT_GE(first.size(), 3U) << "no player listed under the columns";
        EXPECT_TRUE(backHome());
    }
    // Latest results: the first round's, every fixture shown with its score (two figures about
    // the dash, none below 0), after the round and still on the second round's day before it is
    // played (which is still to come, not the latest result).
    const auto expectFirstRoundResults = [this](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(openHomeEntry("League"));
        ASSERT_TRUE(touch("Latest results"));
        EXPECT_NE(textReading("Matchday 1"), nullptr) << "the latest round played is not shown";
        int dashes = 0;
        int scores = 0;
        for (const TraceItem* item : texts()) {
            dashes += item->chars == "-" ? 1 : 0;
            const bool figure =
                !item->chars.empty() && std::all_of(item->chars.begin(), item->chars.end(), [](char c) {
                    return std::isdigit(static_cast<unsigned char>(c)) != 0;
                });
            scores += figure && item->rect.x > 180 && item->rect.x < 280 ? 1 : 0;
            EXPECT_EQ(item->chars.rfind("-1", 0), std::string::npos) << "a score reads " << item->chars;
        }
        EXPECT_GE(dashes, 5) << "the round's fixtures";
        EXPECT_EQ(scores, 2 * dashes) << "a fixture without its score";
        EXPECT_TRUE(backHome());
    };
    expectFirstRoundResults("after the first round");
    runDaysToPreMatchMenu();
    ASSERT_EQ(s->menuState, 256);
    harness.runFrames(kSettleFrames);
    ASSERT_TRUE(backHome());
    expectFirstRoundResults("on the second round's day");
}

// The match's three views, stepped through by the right soft key in the user's first league
// match, watched: the pitch, the statistics panel and the radar, each under the match header (the
// competition's name and the score), each with the soft keys and the speed under the minute. The
// radar draws every player as a dot on a pitch of its own: the greater part of the pitch's
// rectangle (the goal lines 245 pixels above and below the centre spot at (221, 299), the
// touchlines 116 pixels either side) is grass, and a restart's text is the restart's.
struct MatchView {
    const char* view;
    jint mode;                      // matchViewMode
    std::vector<const char*> words; // drawn
    bool radarPitch;
};

const std::vector<MatchView> kMatchViews = {
    {"pitch", 2, {"League", "View", "Menu", "Speed"}, false},
    {"statistics",
     0,
     {"League", "Match statistics", "Shots", "On target", "Corners", "Possession", "View", "Menu", "Speed"},
     false},
    {"radar", 1, {"League", "View", "Menu", "Speed"}, true},
};

// The share of the radar pitch's points (a grid 8 pixels apart) that are grass: green above red
// and blue.
double grassShare() {
    const profile::Image& frame = *statics()->backBufferImage;
    int grass = 0;
    int points = 0;
    for (jint y = 299 - 240; y <= 299 + 240; y += 8) {
        for (jint x = 221 - 112; x <= 221 + 112; x += 8) {
            const std::uint16_t p = frame.row16(y)[x];
            const int r = (p >> 11) & 31;
            const int g = ((p >> 5) & 63) / 2;
            const int b = p & 31;
            grass += g > r && g > b ? 1 : 0;
            ++points;
        }
    }
    return static_cast<double>(grass) / points;
}

TEST_F(ScreenContentTableTest, TheMatchViewsShowWhatTheyAreFor) {
    {
        // The boot and the days before the first fixture only lead to the screens under test.
        const testing_support::StressMode paused(false);
        runToPreMatchMenu(3);
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(startFixtureFromPreMatchMenu());
    GameStatics* const s = statics();
    harness.runFrames(40);
    for (const MatchView& view : kMatchViews) {
        SCOPED_TRACE(view.view);
        for (int k = 0; k < 3 && s->matchViewMode != view.mode; ++k) {
            pressKey(SDLK_F2);
            harness.runFrames(4);
        }
        ASSERT_EQ(s->matchViewMode, view.mode);
        harness.runFrames(2);
        for (const char* word : view.words) {
            EXPECT_NE(textReading(word), nullptr) << "\"" << word << "\" is not on the screen";
        }
        EXPECT_EQ(textReading("Penalties"), nullptr) << "a penalty shoot-out's text in open play";
        expectNoSpriteOverText();
        if (view.radarPitch) {
            EXPECT_GT(grassShare(), 0.8) << "the radar's dots lie on a pitch";
        }
    }
    // The radar names a corner or a free kick while it is taken (the restart's text under the
    // header), and nothing else there.
    ASSERT_EQ(s->matchViewMode, 1);
    const auto restart = [s] { return s->matchPhase >= 5 && s->matchPhase <= 7; };
    ASSERT_TRUE(runUntil(restart, 6000)) << "no corner or free kick";
    harness.runFrames(1);
    const TraceItem* named = nullptr;
    for (const TraceItem* item : texts()) {
        if (item->rect.y >= 34 && item->rect.y < 60 && item->rect.x > 200) {
            named = item;
        }
    }
    ASSERT_NE(named, nullptr) << "no restart named under the header in phase " << s->matchPhase;
    const std::vector<const char*> restarts = {"Corner", "Free kick", "Free kicks"};
    EXPECT_TRUE(std::any_of(restarts.begin(), restarts.end(),
                            [&](const char* r) { return folded(r) == folded(named->chars); }))
        << "phase " << s->matchPhase << " is named \"" << named->chars << "\"";
}

} // namespace
} // namespace game::menus::screen_content_table_test
