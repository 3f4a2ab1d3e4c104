// The player search on the generated sample data: a table of search forms, each checked against a
// filter written here from the record bytes (the same players in the same order), the user's club
// and retired players never listed, and the 5500-result cap over a database grown past it; beside
// it the squad lists' comparison of two players by each column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseLookups.h"
#include "game/core/CurrencyRatio.h"
#include "game/core/GameStatics.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/screens/info/inbox/PlayerSearch.h"
#include "game/season/PlayerComparison.h"
#include "runtime/Arrays.h"
#include "runtime/String.h"
#include "tests/game/screens/info/PlayerSearchOracle.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/CaseSize.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/StressMode.h"

namespace game::info::player_search_test {
namespace {

using runtime::jint;

using search_oracle::expectedResults;
using search_oracle::intAt;
using search_oracle::kInfoBytes;
using search_oracle::kRecordBytes;
using search_oracle::SearchForm;

// The club loadNewGame starts the career with; its players are never listed.
constexpr jint kTeam = 5;

// The written-out filter, with the collector's stress paused: only the search is under test.
std::vector<jint> expectedOf(const SearchForm& form) {
    // The guard keeps the collector's stress off until it goes out of scope after the oracle
    // returns.
    const testing_support::StressMode paused(false);
    return expectedResults(form);
}

// Twelve empty texts are created first, so the entries the search reads but the form leaves unset
// are empty strings. Entries 0, 6, 7, 10 and 11 then take the name and the price and rating
// bounds. The form fields go into differently named statics (priceMode into searchRatingMode,
// ratingMode into searchSkillMode, status into searchValueLimit, contractYear into
// searchBirthYear); keep these pairings together.
void fillForm(const SearchForm& form) {
    GameStatics* const s = statics();
    s->loadingTextTable = runtime::newObjectArray(12);
    for (jint i = 0; i < 12; ++i) {
        (*s->loadingTextTable)[i] = runtime::newStringFromCString("");
    }
    const std::pair<jint, const std::string*> texts[] = {{0, &form.name},
                                                         {6, &form.priceLow},
                                                         {7, &form.priceHigh},
                                                         {10, &form.ratingLow},
                                                         {11, &form.ratingHigh}};
    for (const auto& [entry, text] : texts) {
        (*s->loadingTextTable)[entry] = runtime::newStringFromCString(text->c_str());
    }
    s->searchAgeMode = form.ageMode;
    s->searchAgeLow = form.ageLow;
    s->searchAgeHigh = form.ageHigh;
    s->searchPosition = form.position;
    s->searchRatingMode = form.priceMode;
    s->searchSkillMode = form.ratingMode;
    s->searchValueLimit = form.status;
    s->searchBirthYear = form.contractYear;
}

// Only the first squadListCount entries count; the rest of squadList is not part of the result.
std::vector<jint> listed() {
    const GameStatics* const s = statics();
    std::vector<jint> players;
    for (jint k = 0; k < s->squadListCount; ++k) {
        players.push_back((*s->squadList)[k]);
    }
    return players;
}

// Starts from the default form, with every filter open, and applies the lambda. The lambdas chain
// their assignments with the comma operator.
template <typename Change> SearchForm form(const char* what, Change change) {
    SearchForm made;
    made.what = what;
    change(made);
    return made;
}

class PlayerSearchFilterTest : public testing::SampleGameHarness {};

TEST_F(PlayerSearchFilterTest, EachFormListsTheSamePlayersAsTheFilterWrittenFromTheRecords) {
    loadNewGame(kTeam);
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    // A fixed season year fixes the ages and the relative contract years the forms select on.
    s->seasonYear = 2009;
    using F = SearchForm;
    // Age bounds are stored less 15, so ageLow 7 and ageHigh 11 mean 22..26. A one-character text
    // such as "9" bounds nothing, which leaves the high price bound open.
    const SearchForm forms[] = {
        form("all open", [](F&) {}),
        form("a one-letter name bounds nothing", [](F& f) { f.name = "Z"; }),
        form("a name part", [](F& f) { f.name = "AN"; }),
        form("a name nobody has", [](F& f) { f.name = "QQXQ", f.listsSome = false; }),
        form("age at least 30", [](F& f) { f.ageLow = 15; }),
        form("age at most 20", [](F& f) { f.ageMode = 1, f.ageLow = 5; }),
        form("age between 22 and 26", [](F& f) { f.ageMode = 2, f.ageLow = 7, f.ageHigh = 11; }),
        form("a position bit", [](F& f) { f.position = 3; }),
        form("price at least", [](F& f) { f.priceLow = "5000"; }),
        form("price at most", [](F& f) { f.priceMode = 1, f.priceLow = "3000"; }),
        form("price between", [](F& f) { f.priceMode = 2, f.priceLow = "2000", f.priceHigh = "9000"; }),
        form("price between, the high bound open",
             [](F& f) { f.priceMode = 2, f.priceLow = "4000", f.priceHigh = "9"; }),
        form("rating at least 60", [](F& f) { f.ratingLow = "60"; }),
        form("rating at most a one-digit bound", [](F& f) { f.ratingMode = 1, f.ratingLow = "7"; }),
        form("rating between", [](F& f) { f.ratingMode = 2, f.ratingLow = "50", f.ratingHigh = "65"; }),
        form("free players only", [](F& f) { f.status = 3; }),
        form("status bit 1", [](F& f) { f.status = 1; }),
        form("status 0", [](F& f) { f.status = 0; }),
        form("status bit 2", [](F& f) { f.status = 2; }),
        form("contract ending next year", [](F& f) { f.contractYear = 2; }),
        form("age, position and rating together",
             [](F& f) { f.ageMode = 2, f.ageLow = 5, f.ageHigh = 15, f.position = 3, f.ratingLow = "55"; }),
    };
    // A few players without a club and with status nibbles 1-3: the sample data has none.
    for (jint i = 40; i < 400; i += 9) {
        (*s->playerRecords)[i * kRecordBytes + 31] = static_cast<runtime::jbyte>(1 + (i / 9) % 3);
        // Every ninth player from 40 gets status nibble 1 + (i / 9) % 3; for example, player 40
        // gets nibble 2. Even-numbered ones outside the user's club also get club bytes 0xFFFF,
        // which the oracle treats as clubless and the free-players form selects.
        if (i % 2 == 0 && club::getPlayerField17(i) != s->userTeam) {
            (*s->playerRecords)[i * kRecordBytes + 17] = -1;
            (*s->playerRecords)[i * kRecordBytes + 18] = -1;
        }
    }
    // Every form walks the whole database: under stress a spread of them runs, the rest paused.
    constexpr int kForms = static_cast<int>(std::size(forms));
    constexpr testing_support::CaseSize kRun{kForms, kForms, 4};
    // Runs take forms from the front of the table; each step's stress mode comes from stressedStep
    // for that index.
    const int run = testing_support::sizeForThisBuild("forms", kRun);
    for (int k = 0; k < run; ++k) {
        const testing_support::StressMode mode(testing_support::stressedStep(kRun, k));
        const SearchForm& form = forms[k];
        SCOPED_TRACE(form.what);
        fillForm(form);
        // A nonzero scroll beforehand shows that the search resets it to 0.
        s->rowScroll = 7;
        core::informationScreenServices().runPlayerSearch();
        const std::vector<jint> expected = expectedOf(form);
        EXPECT_EQ(listed(), expected);
        EXPECT_EQ(form.listsSome, !expected.empty());
        EXPECT_EQ(s->rowScroll, 0);
        // When the list has room, the entry after the last result is -1.
        if (s->squadListCount < s->squadList->length) {
            EXPECT_EQ((*s->squadList)[s->squadListCount], -1);
        }
        for (const jint player : listed()) {
            EXPECT_NE(club::getPlayerField17(player), s->userTeam);
        }
    }
}

// Player 0 gets status byte 254 (-2) and no club, so only the retired check can keep it out of the
// results.
TEST_F(PlayerSearchFilterTest, RetiredPlayersAreNotListedAndTheListStopsAt5500) {
    loadNewGame(kTeam);
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    fillForm(SearchForm{});
    (*s->playerRecords)[0 * kRecordBytes + 16] = -2;
    (*s->playerRecords)[0 * kRecordBytes + 17] = -1;
    (*s->playerRecords)[0 * kRecordBytes + 18] = -1;
    runPlayerSearch();
    ASSERT_GT(s->squadListCount, 0);
    EXPECT_NE((*s->squadList)[0], 0) << "a retired player";

    // The database grown past 5500 players of other clubs, the originals repeated.
    const jint original = s->playerCount - 40;
    const jint grown = 6200;
    runtime::ByteArray* const records = runtime::newByteArray((grown + 40) * kRecordBytes);
    runtime::ByteArray* const info = runtime::newByteArray((grown + 40) * kInfoBytes);
    for (jint i = 0; i < grown + 40; ++i) {
        const jint from = 1 + i % (original - 1);
        for (jint b = 0; b < kRecordBytes; ++b) {
            (*records)[i * kRecordBytes + b] = (*s->playerRecords)[from * kRecordBytes + b];
        }
        for (jint b = 0; b < kInfoBytes; ++b) {
            (*info)[i * kInfoBytes + b] = (*s->playerInfoRecords)[from * kInfoBytes + b];
        }
        (*records)[i * kRecordBytes + 16] = 0;
        (*records)[i * kRecordBytes + 17] = -1;
        (*records)[i * kRecordBytes + 18] = -1;
    }
    s->playerRecords = records;
    s->playerInfoRecords = info;
    s->playerCount = grown + 40;
    runPlayerSearch();
    // The search stops at kMostSearchResults, which the next check ties to the oracle's 5500.
    EXPECT_EQ(s->squadListCount, kMostSearchResults);
    const std::vector<jint> expected = expectedOf(SearchForm{});
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kMostSearchResults));
    EXPECT_EQ(listed(), expected);
}

// The group a position mask sorts by: the first set bit in the order 13, 6-12, 1-5, 0.
jint mainPosition(const jint mask) {
    for (const jint group : {13, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 0}) {
        if ((mask >> group & 1) != 0) {
            return group;
        }
    }
    return -1;
}

// Column 0 is true when a's name is not before b's. Columns 1 to 4 compare age, main position,
// skill mean and the value at byte 33. Columns 5 and -1 always compare as 0. Pairing a with itself
// makes every column false except the name.
TEST_F(PlayerSearchFilterTest, EachColumnComparesPlayersAsTheSquadListSortsThemAndEveryCallCounts) {
    loadNewGame(kTeam);
    ASSERT_FALSE(HasFatalFailure());
    GameStatics* const s = statics();
    core::InformationScreenServices& screens = core::informationScreenServices();
    const jint counted = s->compareCount;
    jint calls = 0;
    // Each call adds one to compareCount, so the total must rise by exactly the number of calls
    // made here.
    for (jint a = 0; a < 400; a += 7) {
        for (const jint b : {a + 1, a + 3, a}) {
            SCOPED_TRACE(::testing::Message() << "players " << a << " and " << b);
            const std::string nameA = testing_support::textOf(club::nameOf(a, club::kPlayerName));
            const std::string nameB = testing_support::textOf(club::nameOf(b, club::kPlayerName));
            const bool expected[] = {
                nameA.compare(nameB) >= 0,
                club::getPlayerAge(a) < club::getPlayerAge(b),
                mainPosition(intAt(s->playerInfoRecords, a * kInfoBytes + 11)) <
                    mainPosition(intAt(s->playerInfoRecords, b * kInfoBytes + 11)),
                season::getPlayerSkillMean(a) < season::getPlayerSkillMean(b),
                intAt(s->playerRecords, a * kRecordBytes + 33) <
                    intAt(s->playerRecords, b * kRecordBytes + 33),
                false,
                false,
            };
            const jint columns[] = {0, 1, 2, 3, 4, 5, -1};
            for (jint k = 0; k < 7; ++k) {
                EXPECT_EQ(screens.comparePlayers(a, b, columns[k]) != 0, expected[k])
                    << "column " << columns[k];
                ++calls;
            }
        }
    }
    EXPECT_EQ(s->compareCount, counted + calls);
}

} // namespace
} // namespace game::info::player_search_test
