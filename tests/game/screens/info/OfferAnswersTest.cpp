// Offer scores and bid answers on the sample data: the price bands of an offer against the
// player's value, the contract terms and their flag bonuses, and the computer's answer to a bid
// record with the news it posts, through a double of the services that scripts the score.
#include "game/screens/info/inbox/OfferAnswers.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/club/ClubRecords.h"
#include "game/club/DatabaseFormat.h"
#include "game/club/DatabaseLookups.h"
#include "game/club/PlayerValue.h"
#include "game/core/GameStatics.h"
#include "game/core/TextPackage.h"
#include "game/screens/info/inbox/Transfers.h"
#include "game/season/LeagueTables.h"
#include "tests/game/support/SampleGameHarness.h"
#include "tests/game/support/ScriptedClubDatabase.h"
#include "tests/game/support/ScriptedInformationScreens.h"
#include "tests/support/StressMode.h"

namespace game::info::offer_answers_test {
namespace {

using Call = testing::ScriptedInformationScreens::Call;

constexpr jint kUser = 3;
constexpr jint kSeller = 12;
constexpr jint kBuyer = 14;

GameStatics* s() {
    return statics();
}

class OfferAnswersTest : public testing::SampleGameHarness {
protected:
    void SetUp() override {
        SampleGameHarness::SetUp();
        // The same bring-up for every case, with the collector's stress paused; the case runs in
        // the run's mode.
        const testing_support::StressMode paused(false);
        startMenusOnNewGame(kUser);
        ASSERT_FALSE(HasFatalFailure());
        s()->menuState = 0;
        player = club::getTeamPlayerId(kSeller, 0);
    }
    // A bid record: club A at 1-2, the player at 3-4, the amount at 5-8, the mode at 10, the fee
    // at 11-14, the answer at 15, the years at 17, club B at 23-24.
    runtime::ByteArray* bid(const jint clubA, const jint clubB, const jint mode, const jint answer,
                            const jint fee = 250000) const {
        runtime::ByteArray* const record = runtime::newByteArray(27);
        const jint fields[][3] = {{1, 2, clubA}, {3, 2, player}, {5, 4, 7000}, {11, 4, fee}, {23, 2, clubB}};
        for (const auto& f : fields) {
            for (jint k = 0; k < f[1]; ++k) {
                (*record)[f[0] + k] = runtime::i2b(f[2] >> (8 * (f[1] - 1 - k)));
            }
        }
        (*record)[10] = runtime::i2b(mode);
        (*record)[15] = runtime::i2b(answer);
        (*record)[17] = 3;
        return record;
    }
    jint player = 0;
};

TEST_F(OfferAnswersTest, APriceOfferScoresByItsRatioToTheValueOnTopOfTheWillingness) {
    const jint value = club::getPlayerValue(player, 1);
    ASSERT_GE(value, 100);
    const jint base = transferInterest(player, kBuyer, kSeller, 2);
    struct Case {
        jint ratio, bonus;
    };
    for (const Case c : {Case{24, 0}, Case{25, 0}, Case{62, 14}, Case{99, 29}, Case{100, 30}, Case{199, 39},
                         Case{200, 40}, Case{900, 40}}) {
        // The smallest offer whose ratio is c.ratio.
        const jint offer = static_cast<jint>((static_cast<long long>(c.ratio) * value + 99) / 100);
        EXPECT_EQ(negotiationScore(player, offer, 2, kBuyer, kSeller, 0, 0), base + c.bonus) << c.ratio;
    }
    EXPECT_EQ(negotiationScore(player, 30'000'000, 2, kBuyer, kSeller, 0, 0), base + 40)
        << "formed in 64 bits: no wrap to a negative ratio";
    // A transfer fee is weighed against the market value: the value itself scores 30, a fifth of
    // it nothing.
    const jint market = club::getPlayerField33(player);
    ASSERT_GT(market, value);
    EXPECT_EQ(negotiationScore(player, market, 2, kBuyer, kSeller, 0, kFeeOffer), base + 30);
    EXPECT_EQ(negotiationScore(player, market / 5, 2, kBuyer, kSeller, 0, kFeeOffer), base);
    EXPECT_EQ(negotiationScore(player, 30'000'000, 2, 0x10000 | kBuyer, 0x20000 | kSeller, 0, 0), base + 40)
        << "only the low 16 bits of the clubs count";
    // A player of no value (an age of 0 makes one) counts as the top ratio, not as a division by 0.
    const testing::ScriptedClubDatabase ageless;
    ASSERT_EQ(club::getPlayerValue(player, 1), 0);
    EXPECT_EQ(negotiationScore(player, 1000, 2, kBuyer, kSeller, 0, 0), base + 40);
}

TEST_F(OfferAnswersTest, AContractOfferScoresLeaguesCountryStrengthAndFlags) {
    GameStatics* const block = s();
    const jint parity = season::isOddLeagueTeam(kBuyer) - season::isOddLeagueTeam(kSeller);
    const jint d = std::clamp(club::getTeamStrength(kBuyer, 0) - club::getTeamStrength(kSeller, 0), -5, 5);
    const jint plain = (parity + 4) * 20 + (isFromClubCountry(player, kBuyer) ? 20 : 0) + (d + 5) * 5;
    struct Case {
        jint flags, bonus;
    };
    for (const Case c : {Case{0, 0}, Case{1, 10}, Case{2, 20}, Case{3, 10}}) {
        EXPECT_EQ(negotiationScore(player, -1, -1, kBuyer, kSeller, 1, c.flags), plain + c.bonus) << c.flags;
    }
    block->infoValueIndex = 4;
    const jint toUser = negotiationScore(player, -1, -1, kUser, kSeller, 1, 0);
    block->infoValueIndex = 1;
    EXPECT_EQ(negotiationScore(player, -1, -1, kUser, kSeller, 1, 0), toUser - 30);
}

// The buying club's country decides the nationality bonus: +5 to the willingness (and so to a
// price offer's score) and +20 to a contract offer's, against the same player and clubs.
TEST_F(OfferAnswersTest, TheNationalityBonusCountsFiveForWillingnessAndTwentyForAContract) {
    runtime::IntArray* const texts = s()->leagueNameTexts;
    ASSERT_NE(texts, nullptr);
    runtime::String* const nationality = club::nameOf(player, club::kNationalityName);
    jint same = -1;
    jint other = -1;
    for (jint k = 0; k < texts->length; ++k) {
        const bool equal = nationality->equals(core::getText((*texts)[k])) != 0;
        (equal ? same : other) = (*texts)[k];
    }
    ASSERT_GE(same, 0) << "the player's country has a league";
    ASSERT_GE(other, 0);
    struct Scores {
        jint willingness, price, contract;
    };
    // Every league named as the one country, so the buyer's league is the player's or not.
    const auto scoresWithCountry = [&](const jint text) {
        std::fill_n(texts->data(), texts->length, text);
        return Scores{transferInterest(player, kBuyer, kSeller, 2),
                      negotiationScore(player, 1, 2, kBuyer, kSeller, 0, 0),
                      negotiationScore(player, -1, -1, kBuyer, kSeller, 1, 0)};
    };
    const Scores foreign = scoresWithCountry(other);
    EXPECT_FALSE(isFromClubCountry(player, kBuyer));
    const Scores home = scoresWithCountry(same);
    EXPECT_TRUE(isFromClubCountry(player, kBuyer));
    EXPECT_EQ(home.willingness, foreign.willingness + 5);
    EXPECT_EQ(home.price, foreign.price + 5);
    EXPECT_EQ(home.contract, foreign.contract + 20);
}

TEST_F(OfferAnswersTest, TheAnswerTableOfPriceBidsAndContractOffers) {
    struct Case {
        const char* what;
        jint mode, before, score, month, answer;
        bool declinedNews;
    };
    const Case cases[] = {
        {"a first bid of 55 is accepted", 1, 255, 55, 0, 1, false},
        {"a first bid of 54 wavers", 1, 255, 54, 0, 2, false},
        {"a first bid of 49 is declined", 1, 255, 49, 0, 0, true},
        {"after a wavering answer 52 is declined", 1, 2, 52, 0, 0, true},
        {"a contract offer of 99 is declined", 2, 255, 99, 0, 0, true},
        {"a contract offer of 100 is accepted", 2, 255, 100, 0, 1, false},
        // A closed month refuses, and says so, but leaves the player's transfer state alone.
        {"month 2 closes the answer", 1, 255, 70, 2, 0, true},
        {"month 7 closes the answer", 2, 255, 120, 7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScriptedInformationScreens screens;
        screens.score = c.score;
        s()->monthIndex = c.month;
        runtime::ByteArray* const record = bid(kUser, kBuyer, c.mode, c.before);
        const jint stateBefore = club::playerByte(player, 31);
        EXPECT_EQ(answerBid(record), c.answer);
        EXPECT_EQ((*record)[15], c.answer);
        ASSERT_FALSE(screens.calls.empty());
        EXPECT_EQ(screens.calls.front().name, "negotiationScore");
        // Both kinds rate the move to the bidder (bytes 1-2) from the player's club (23-24); a
        // price bid's fee is weighed against the market value.
        ASSERT_GE(screens.calls.front().args.size(), 7u);
        EXPECT_EQ(screens.calls.front().args[3], kUser) << "the club he would join";
        EXPECT_EQ(screens.calls.front().args[4], kBuyer) << "the club he would leave";
        if (c.mode == 1) {
            EXPECT_EQ(screens.calls.front().args[6], kFeeOffer);
        }
        std::vector<Call> news;
        for (const Call& call : screens.calls) {
            if (call.name == "postSeasonNews") {
                news.push_back(call);
            }
        }
        if (c.answer == 1) {
            ASSERT_EQ(news.size(), 1u);
            EXPECT_EQ(news[0], (Call{"postSeasonNews",
                                     {116, kBuyer, player, -1, -1, -1, 1, c.mode, 7000, 250000, 3}}));
        } else if (c.declinedNews) {
            ASSERT_EQ(news.size(), 1u);
            EXPECT_EQ(news[0],
                      (Call{"postSeasonNews", {115, kUser, -1, -1, player, -1, -1, -1, 250000, -1, -1}}));
            const bool closed = c.month == 2 || c.month == 7;
            EXPECT_EQ(club::playerByte(player, 31), closed ? stateBefore : (stateBefore & 15) | 0x30)
                << "the transfer state";
        } else {
            EXPECT_TRUE(news.empty());
            EXPECT_EQ(club::playerByte(player, 31), stateBefore);
        }
    }
}

// The seller named his asking price: a bid that meets it, that the bidder can pay and that finds
// a place in his squad is accepted whatever the score; short of any of these the score decides.
TEST_F(OfferAnswersTest, ABidOfTheAskingPriceIsAcceptedWhenTheBidderCanPayAndHasRoom) {
    GameStatics* const block = s();
    const jint ask = club::sellerAskingPrice(player);
    ASSERT_GE(ask, club::getPlayerField33(player));
    ASSERT_LE(ask, club::getPlayerField33(player) * 13 / 10 + 1);
    EXPECT_EQ(club::sellerAskingPrice(player), ask) << "the same price each time it is asked";
    struct Case {
        const char* what;
        jint fee, funds, score, month;
        bool fullSquad;
        jint answer;
    };
    const Case cases[] = {
        {"the asking price", ask, ask, 10, 0, false, 1},
        {"above it", ask + 1000, ask + 1000, 10, 0, false, 1},
        {"one below it: the score refuses", ask - 1, ask, 10, 0, false, 0},
        {"one below it: the score wavers", ask - 1, ask, 52, 0, false, 2},
        {"more than the funds", ask, ask - 1, 10, 0, false, 0},
        {"no place in the squad", ask, ask, 10, 0, true, 0},
        {"a closed month", ask, ask, 10, 2, false, 0},
    };
    const jint squad = club::countSquad(kUser);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScriptedInformationScreens screens;
        screens.score = c.score;
        block->monthIndex = c.month;
        block->userFundsIn = 0;
        block->userFundsOut = 0;
        block->userFundsBase = c.funds;
        ASSERT_EQ(club::getTeamFunds(kUser), c.funds);
        // A full squad: the bidder's free slots hold players for the case, and are emptied after it.
        std::vector<jint> filled;
        for (jint slot = 0; c.fullSquad && slot < club::kSquadSlots && club::countSquad(kUser) < 28; ++slot) {
            if ((club::getTeamPlayerId(kUser, slot) & 0xFFFF) == 0xFFFF) {
                (*block->teamRecords)[kUser * 64 + 2 * slot] = 0;
                (*block->teamRecords)[kUser * 64 + 2 * slot + 1] = runtime::i2b(slot);
                filled.push_back(slot);
            }
        }
        ASSERT_EQ(club::countSquad(kUser) >= 28, c.fullSquad);
        EXPECT_EQ(answerBid(bid(kUser, kSeller, 1, 255, c.fee)), c.answer);
        for (const jint slot : filled) {
            (*block->teamRecords)[kUser * 64 + 2 * slot] = runtime::i2b(0xFF);
            (*block->teamRecords)[kUser * 64 + 2 * slot + 1] = runtime::i2b(0xFF);
        }
        ASSERT_EQ(club::countSquad(kUser), squad);
    }
}

TEST_F(OfferAnswersTest, AfterAWaveringAnswerAStrongEnoughBidIsACoinToss) {
    testing::ScriptedInformationScreens screens;
    screens.score = 54;
    s()->monthIndex = 0;
    std::vector<jint> answers;
    for (int k = 0; k < 16; ++k) {
        answers.push_back(answerBid(bid(kBuyer, kSeller, 1, 2)));
    }
    EXPECT_NE(std::count(answers.begin(), answers.end(), 1), 0);
    EXPECT_NE(std::count(answers.begin(), answers.end(), 0), 0);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), 2), 0);
}

TEST_F(OfferAnswersTest, ADeclinedBidOfTheUserGivesItsAmountBack) {
    GameStatics* const block = s();
    testing::ScriptedInformationScreens screens;
    struct Case {
        jint score, month, clubA, shownAfter;
    };
    for (const Case c : {Case{10, 0, kUser, 7000}, Case{10, 7, kUser, 7000}, Case{60, 0, kUser, 0},
                         Case{10, 0, kSeller, 0}}) {
        block->userFundsShown = 0;
        block->monthIndex = c.month;
        screens.score = c.score;
        answerBid(bid(c.clubA, kBuyer, 1, 255));
        EXPECT_EQ(block->userFundsShown, c.shownAfter) << c.score << " " << c.month << " " << c.clubA;
    }
    // A record without club B is always a price bid.
    runtime::ByteArray* const record = bid(kUser, 0xFFFF, 2, 255);
    answerBid(record);
    EXPECT_EQ((*record)[10], 1);
}

} // namespace
} // namespace game::info::offer_answers_test
