// A new career started through the front end has its coaches: four candidates drawn at the
// start, the first coach taken from them with the training types his record enables, the other
// candidates listed for hire; a coach hired later, the candidates, the upgrades bought and the
// ground fund (the gate money that pays them) are part of the saved career that a fresh runtime
// continues, and a career saved before the upgrades and the fund were kept continues with a new
// career's upgrades and an empty fund.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/core/GameStatics.h"
#include "game/resources/SavedGame.h"
#include "game/screens/menus/squad/TeamStaffMenu.h"
#include "game/season/CompetitionRecords.h"
#include "headless/SeasonDriver.h"
#include "headless/StoreRows.h"
#include "headless/TemporaryRoot.h"
#include "tests/support/StressMode.h"

namespace game::headless::career_staff {
namespace {

constexpr std::uint32_t kSeed = 1977;
constexpr jint kTeam = 3;
constexpr jint kHiredSlots = 588;
constexpr jint kStaffSlots = 4;
constexpr jint kCoachRecordBytes = 18;
constexpr jint kCoachFlags = 7;
constexpr jint kTrainingTypes = 11;
constexpr jint kNoCoach = -1;

jint planByte(const jint at) {
    return (*statics()->selectionTable)[at];
}

std::vector<jint> candidates() {
    std::vector<jint> ids;
    const runtime::IntArray* const choices = statics()->setUpChoices;
    for (jint i = 0; choices != nullptr && i < choices->length; ++i) {
        ids.push_back((*choices)[i]);
    }
    return ids;
}

std::vector<jint> hired() {
    std::vector<jint> ids;
    for (jint k = 0; k < kStaffSlots; ++k) {
        if (planByte(kHiredSlots + k) != kNoCoach) {
            ids.push_back(planByte(kHiredSlots + k));
        }
    }
    return ids;
}

// The candidate list of the hiring screen.
std::vector<jint> listed() {
    season::collectFreeIds();
    const GameStatics* const s = statics();
    return {s->squadList->data(), s->squadList->data() + s->squadListCount};
}

// Every training type is available exactly when a hired coach's record enables it.
void expectTrainingOfTheCoaches() {
    const runtime::ByteArray* const records = statics()->setUpRecords;
    for (jint type = 0; type < kTrainingTypes; ++type) {
        bool enabled = false;
        for (const jint coach : hired()) {
            enabled = enabled || (*records)[coach * kCoachRecordBytes + kCoachFlags + type] == 1;
        }
        EXPECT_EQ(planByte(type), enabled ? 1 : 0) << "training type " << type;
    }
}

constexpr jint kBought = 2;
constexpr jint kNextPrice = 225000;
constexpr jint kStaffLevel = 1;
constexpr jint kFirstPrice = 100000;
constexpr jint kGateMoney = 6916;
constexpr jint kFundSpent = 1200;

testing_support::StoreRows stores(const std::filesystem::path& programs) {
    return testing_support::StoreRows(programs / "Brenvale" / "Tarnwick");
}

TEST(CareerStaffTest, ANewCareerHasACoachAndCandidatesAndAHireAndTheUpgradesAndGroundFundAreSaved) {
    TARNWICK_UNSTRESSED_CASE();
    testing_support::TemporaryRoot programs;
    const SeasonOptions options{
        .seed = kSeed, .team = kTeam, .dayLimit = 2, .framesUnread = true, .programsFolder = programs.path()};
    std::vector<jint> offered;
    jint second = kNoCoach;
    {
        SeasonDriver a(options);
        const SeasonResult start = a.play();
        ASSERT_EQ(start.stop, SeasonStop::DayLimit) << describeStop(start);
        offered = candidates();
        ASSERT_EQ(offered.size(), 4U);
        EXPECT_EQ(std::set<jint>(offered.begin(), offered.end()).size(), 4U) << "four different coaches";
        for (const jint coach : offered) {
            EXPECT_TRUE(coach >= 0 && coach < 36) << coach;
        }
        ASSERT_EQ(hired().size(), 1U) << "the career starts with one coach";
        const jint first = hired()[0];
        EXPECT_NE(std::find(offered.begin(), offered.end(), first), offered.end()) << "one of the candidates";
        expectTrainingOfTheCoaches();
        const std::vector<jint> list = listed();
        EXPECT_EQ(list.size(), 3U) << "the hired coach leaves the list";
        EXPECT_EQ(std::find(list.begin(), list.end(), first), list.end());
        ASSERT_FALSE(list.empty());
        second = list.front();
        menus::hireCoach(second);
        expectTrainingOfTheCoaches();
        EXPECT_EQ(listed().size(), 2U);
        EXPECT_EQ(statics()->upgradesBought, 0);
        EXPECT_EQ(statics()->upgradeCost, kFirstPrice);
        statics()->upgradesBought = kBought;
        statics()->upgradeCost = kNextPrice;
        statics()->upgradeLevelB = kStaffLevel;
        // The ground fund: the gate money taken and the money spent on upgrades.
        statics()->transferIncome = kGateMoney;
        statics()->transferBudget = kGateMoney;
        statics()->transferSpent = kFundSpent;
        ASSERT_TRUE(resources::saveOrLoadGame(1));
    }
    {
        SeasonDriver b(options);
        ASSERT_TRUE(b.continueCareer()) << b.failure();
        EXPECT_EQ(candidates(), offered) << "the candidates are part of the saved career";
        const std::vector<jint> kept = hired();
        ASSERT_EQ(kept.size(), 2U);
        EXPECT_EQ(kept[1], second) << "the hire is saved";
        expectTrainingOfTheCoaches();
        EXPECT_EQ(listed().size(), 2U);
        EXPECT_EQ(statics()->upgradesBought, kBought) << "the upgrades are saved";
        EXPECT_EQ(statics()->upgradeCost, kNextPrice);
        EXPECT_EQ(statics()->upgradeLevelB, kStaffLevel);
        EXPECT_EQ(statics()->transferIncome, kGateMoney) << "the ground fund is saved";
        EXPECT_EQ(statics()->transferBudget, kGateMoney);
        EXPECT_EQ(statics()->transferSpent, kFundSpent);
    }
    // A career saved before the upgrades and the ground fund were kept: their stores are not there.
    stores(programs.path()).removeStore("upgrades");
    stores(programs.path()).removeStore("groundfund");
    SeasonDriver c(options);
    ASSERT_TRUE(c.continueCareer()) << c.failure();
    EXPECT_EQ(hired().size(), 2U) << "the career itself is loaded";
    EXPECT_EQ(candidates(), offered);
    EXPECT_EQ(statics()->upgradesBought, 0);
    EXPECT_EQ(statics()->upgradeCost, kFirstPrice);
    EXPECT_EQ(statics()->upgradeLevelB, 0);
    EXPECT_TRUE(stores(programs.path()).hasRecord("upgrades")) << "a new career's upgrades are stored";
    EXPECT_EQ(statics()->transferIncome, 0) << "the fund starts empty, as such a save always loaded";
    EXPECT_EQ(statics()->transferSpent, 0);
    EXPECT_TRUE(stores(programs.path()).hasRecord("groundfund"));
}

} // namespace
} // namespace game::headless::career_staff
