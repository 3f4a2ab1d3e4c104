// Inbox message texts on the sample data's texts and news templates: one record of each family of
// types against its finished text (every token replaced) and the clubs it links to, which follow
// whether a replacement named the club.
#include "game/screens/info/inbox/MessageTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/club/DatabaseLookups.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/info/shared/MoneyTexts.h"
#include "game/season/LeagueTables.h"
#include "game/season/ScreenDataRoutines.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/StressMode.h"

namespace game::info::message_texts_test {
namespace {

using testing_support::textOf;

// The user's club, whose names the expected texts wrap with own(); kOther and kThird are the other
// clubs the records name, and kNone is the expected link when a text links no club.
constexpr jint kUser = 3;
constexpr jint kOther = 20;
constexpr jint kThird = 21;
constexpr jint kNone = -1;

// A club's team name as plain text, read through the same lookup the message builder draws on.
std::string name(const jint club) {
    return textOf(club::nameOf(club, club::kTeamName));
}

std::string own() {
    // The user's club as the expected texts mark it: the name between "{y" and a closing
    // backquote.
    return "{y" + name(kUser) + "`";
}

std::string other(const jint club) {
    // Any other club's name as the expected texts mark it, with "{x" in place of "{y".
    return "{x" + name(club) + "`";
}

std::string player(const jint p) {
    return textOf(club::nameOf(p, club::kPlayerName));
}

// Every case starts from a new game for club 3 with no menu open and the user's league known.
class MessageTextsTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        // The same bring-up for every case, with the collector's stress paused; the case runs in
        // the run's mode.
        const testing_support::StressMode paused(false);
        // Brings up the new game with kUser as the user's club; the records and names below read
        // from it.
        startMenusOnNewGame(kUser);
        // A fatal failure inside the bring-up only ends that helper, so SetUp stops here instead
        // of running cases on a half-built game.
        ASSERT_FALSE(HasFatalFailure());
        statics()->menuState = 0;
        // Case 109 reads this league back to pick the league name its text expects.
        statics()->userLeague = season::leagueOfTeam(kUser);
    }
};

// A record of 0xFF bytes (a fresh pool record) with the given fields: {offset, size, value}.
runtime::ByteArray* record(const std::vector<std::vector<jint>>& fields) {
    // Fields not written stay 0xFF, so a 2-byte field left out reads the same as one written as
    // 0xFFFF.
    runtime::ByteArray* const r = runtime::newByteArray(27);
    std::fill_n(r->data(), r->length, runtime::jbyte{-1});
    for (const auto& f : fields) {
        // Writes the value big-endian over f[1] bytes: {23, 2, 20} puts 20 >> 8 = 0 in byte 23 and
        // 20 in byte 24.
        for (jint k = 0; k < f[1]; ++k) {
            (*r)[f[0] + k] = runtime::i2b(f[2] >> (8 * (f[1] - 1 - k)));
        }
    }
    return r;
}

TEST_F(MessageTextsTest, EachFamilyOfTypesFillsItsTemplateAndRecordsItsClubs) {
    // p is the first player of club 20 and q the second of club 21, so their names in the texts
    // come from the sample data.
    const jint p = club::getTeamPlayerId(kOther, 0);
    const jint q = club::getTeamPlayerId(kThird, 1);
    // Each case is a type, the record fields, the flag passed as buildMessageText's last argument,
    // the expected text and the two clubs the build should link.
    struct Case {
        const char* what;
        jint type;
        std::vector<std::vector<jint>> fields;
        jboolean fromByte;
        std::function<std::string()> text;
        jint ownTeam, otherTeam;
    };
    const Case cases[] = {
        {"below 100: the type's text and a club",
         50,
         {{23, 2, kOther}, {15, 1, 0x21}},
         0,
         [] { return own() + " go top of the league after the match with {y" + name(kOther) + "`."; },
         kUser,
         kNone},
        {"below 100: a count",
         54,
         {{10, 1, 12}},
         0,
         [] { return own() + " have now played 12 league matches."; },
         kUser,
         kNone},
        {"72 with subtype 2: the sale text",
         72,
         {{3, 2, p}, {5, 4, 250000}, {10, 1, 2}, {23, 2, kOther}, {25, 2, 0xFFFF}},
         0,
         [&] {
             // The sale amount goes in as 250000 and is expected formatted the way formatMoney
             // writes it.
             return own() + " have agreed to sell " + player(p) + " to " + other(kOther) + " for " +
                    textOf(formatMoney(250000)) + ".";
         },
         kUser,
         kOther},
        {"73 without a second club",
         73,
         {{3, 2, p}, {5, 4, 99000}, {10, 1, 1}, {23, 2, 0xFFFF}},
         0,
         [&] {
             return own() + " have agreed to let " + player(p) + " go for " + textOf(formatMoney(99000)) +
                    ".";
         },
         kUser,
         kNone},
        {"67 with its own text",
         67,
         {{1, 2, 635}, {3, 2, p}, {15, 1, 1}},
         0,
         [&] { return player(p) + " has signed a new contract with " + own() + "."; },
         kUser,
         kNone},
        {"89: a loan's end",
         89,
         {{1, 2, kUser}, {3, 2, p}, {23, 2, kThird}},
         0,
         [&] { return player(p) + " has left " + own() + " for " + other(kThird) + "."; },
         kUser,
         kThird},
        {"90, sub-kind 1: the club of bytes 3-4",
         90,
         {{3, 2, kOther}, {5, 2, q}, {23, 2, kThird}, {25, 2, 1}},
         0,
         [&] { return player(q) + " has left for " + other(kOther) + " in a deal agreed today."; },
         kOther,
         kThird},
        {"90, sub-kind 0: the club of bytes 23-24",
         90,
         {{3, 2, kOther}, {5, 2, q}, {23, 2, kThird}, {25, 2, 0}},
         0,
         [&] { return player(q) + " has joined " + other(kThird) + " in a deal agreed today."; },
         kOther,
         kThird},
        {"113 in its short form",
         113,
         {{5, 2, q}, {25, 2, 1}},
         0,
         [&] { return player(q) + " has joined " + own() + "."; },
         kUser,
         kNone},
        {"108: the own club named before the tail",
         108,
         {{1, 2, 0}, {3, 2, p}},
         0,
         [&] { return player(p) + " arrives at " + own() + " to a warm welcome."; },
         kNone,
         kNone},
        {"116 with the template index in byte 14",
         116,
         {{1, 2, 77}, {3, 2, p}, {14, 1, 0}},
         1,
         [&] { return player(p) + " arrives at " + own() + " to a warm welcome."; },
         kNone,
         kNone},
        {"109: the club of bytes 3-4 and the league",
         109,
         {{1, 2, 9}, {3, 2, kOther}},
         0,
         [] {
             const jint league = statics()->userLeague;
             // Leagues below 10 share a name in pairs and later ones step by one: league 4 gives
             // index 2, league 12 gives index 7.
             const jint index = league < 10 ? league / 2 : league - 5;
             return other(kOther) + " are within two points of the places above in the " +
                    textOf(core::getText((*statics()->leagueNameTexts)[index])) + ".";
         },
         kUser,
         kNone},
        {"the general tail: a club, money in tens and a player",
         115,
         {{1, 2, 4}, {5, 2, q}, {11, 2, 1234}, {23, 2, kOther}},
         0,
         [&] {
             // The two-byte amount at byte 11 is counted in tens, so 1234 in the record is
             // expected as the money for 12340.
             return "The offer of " + textOf(formatMoney(12340)) + " from " + other(kOther) + " for " + player(q) +
                    " is turned down.";
         },
         kNone,
         kOther},
    };
    GameStatics* const s = statics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Links from the previous case are cleared first, so the two checks below see only what
        // this case's build set.
        season::resetMessageLinks();
        EXPECT_EQ(textOf(buildMessageText(c.type, record(c.fields), 0, c.fromByte)), c.text());
        // The same template can link differently: 108 names the user's club yet expects no own
        // link.
        EXPECT_EQ(s->messageOwnTeam, c.ownTeam);
        EXPECT_EQ(s->messageOtherTeam, c.otherTeam);
    }
}

} // namespace
} // namespace game::info::message_texts_test
