// The club database behind the interfaces the earlier layers call: the defaults answer with the
// club database's own routines and the information screens' interface with the built routines.
#include <gtest/gtest.h>

#include <string>

#include "game/core/services/ClubDatabaseServices.h"
#include "game/core/services/ClubServices.h"
#include "game/core/services/InformationScreenServices.h"
#include "game/season/PlayerComparison.h"
#include "tests/game/club/ClubFixture.h"

namespace game::club {
namespace {

// Adds nothing to the club fixture; the test needs only its database helpers.
class ClubServicesTest : public testing::ClubFixture {};

TEST_F(ClubServicesTest, TheDefaultsAnswerWithTheClubDatabase) {
    makeDatabase(2, 30, 30);
    // Both service interfaces read and write the same statics, so the counters below show what
    // each call changed.
    GameStatics* const s = statics();
    s->seasonYear = 2010;
    setPlayerByte(5, 16, -1);
    // Packs 20 above bit 9, 1 from bit 5 and 1 in the low bits; with season year 2010, both
    // interfaces must report age 30.
    setBirthWord(5, (20 << 9) | (1 << 5) | 1);
    EXPECT_EQ(core::clubServices().getPlayerAge(5), 30);
    // The same answer from the club services and the database services shows that the default club
    // services go through the database's own routine.
    EXPECT_EQ(core::clubDatabaseServices().getPlayerAge(5), 30);
    setBudget(1, 40000);
    EXPECT_EQ(core::clubServices().getTeamWageRoom(1), 40000);
    addToSquad(1, 5);
    // Sets bytes 4 to 11 of player 5 to 64 and byte 15 to 99 after he joins team 1; the expected
    // strength 8 comes from the database routine.
    for (jint k = 0; k < 8; ++k) {
        setPlayerByte(5, 4 + k, 64);
    }
    setPlayerByte(5, 15, 99);
    EXPECT_EQ(core::clubServices().getTeamStrength(1, 1), 8);

    const jint before = s->inboxCount;
    core::clubServices().postInboxMessage(40, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(s->inboxCount, before + 1);
    // A 27-byte record of kind 41, stored through the database services, also lands in the inbox:
    // one more message than after the post above.
    auto* record = runtime::newByteArray(27);
    (*record)[0] = 41;
    core::clubDatabaseServices().storeRecentRecord(record);
    EXPECT_EQ(s->inboxCount, before + 2);

    // The information screens answer with their routines.
    core::InformationScreenServices& screens = core::informationScreenServices();
    // These overwrite three of the eight bytes that were set to 64 above; the mean of 75 is what
    // the built routine returns.
    setPlayerByte(5, 4, 80);
    setPlayerByte(5, 5, 60);
    setPlayerByte(5, 9, 70);
    EXPECT_EQ(screens.getPlayerSkillMean(5), 75);
    const jint counted = s->compareCount;
    EXPECT_EQ(screens.comparePlayers(5, 6, season::kRatingColumn), 0);
    EXPECT_EQ(screens.comparePlayers(6, 5, season::kRatingColumn), 1);
    EXPECT_EQ(screens.comparePlayers(6, 5, 9), 0);
    // Each comparison counts once, whatever its column or its result.
    EXPECT_EQ(s->compareCount, counted + 3);
    screens.deleteMessage(0);
    // Deleting message 0 takes the inbox back to one message above the count before the post.
    EXPECT_EQ(s->inboxCount, before + 1);
    EXPECT_EQ(screens.transferPlayer(5, 1, 0, 1, 100, 10, 2), 1) << "the fixture's small club cannot sell";
    EXPECT_EQ(screens.cycleValueByKeys(1, 16, 3, 5, 1), 3);
    EXPECT_EQ(screens.listRowAtPointerSimple(0, 0, 10, 10, 10, 3, 1), -1);
}

} // namespace
} // namespace game::club
