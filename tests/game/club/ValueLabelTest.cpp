// Value labels (prefix, value, joiner and the suffix rules) and the four random choices that
// avoid the taken ones.
#include "game/club/ValueLabel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "runtime/Numbers.h"
#include "runtime/ObjectManager.h"
#include "runtime/Random.h"
#include "runtime/String.h"
#include "tests/support/GameRuntime.h"
#include "tests/support/RuntimeValues.h"

namespace game::club {

namespace {

using runtime::jint;

class ValueLabelTest : public testing_support::GameRuntimeTest {
protected:
    void SetUp() override {
        GameRuntimeTest::SetUp();
        // A package of 235 texts: "K" at 166, "$" at 167 and "M" at 234, the others empty.
        GameStatics* s = statics();
        runtime::IntArray* offsets = runtime::newIntArray(236);
        s->textOffsets = offsets;
        std::vector<std::uint8_t> bytes;
        for (jint id = 0; id < 235; ++id) {
            if (id == 166 || id == 167 || id == 234) {
                bytes.push_back(id == 166 ? 'K' : id == 167 ? '$' : 'M');
            }
            (*offsets)[id + 1] = static_cast<jint>(bytes.size());
        }
        s->textBytes = testing_support::byteArrayOf(bytes);
        s->textCount = 235;
        s->textCache = runtime::newObjectArray(235);
    }
    static std::string label(const char* value, const jint kind, const bool withSuffix) {
        return testing_support::textOf(
            formatValueLabel(runtime::newStringFromCString(value), kind, withSuffix ? 1 : 0));
    }
};

TEST_F(ValueLabelTest, TheSuffixFollowsTheKindAndTheValue) {
    // Constant string 96 joins the value and the suffix with a space.
    const struct {
        const char* value;
        jint kind;
        bool withSuffix;
        const char* label;
    } cases[] = {
        {"3", 1, true, "$3 K"},   {"0", 1, true, "$0 "},  {"-4", 1, true, "$-4 "},
        {"12", 2, true, "$12 M"}, {"0", 2, true, "$0 M"}, {"7", 0, true, "$7 "},
        {"7", 3, true, "$7 "},    {"3", 1, false, "$3 "}, {"3", 2, false, "$3 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(label(c.value, c.kind, c.withSuffix), c.label) << c.value << " kind " << c.kind;
    }
}

TEST_F(ValueLabelTest, FourDistinctChoicesAvoidTheTakenAndDismissedOnesAndAreCopiedIntoTheTable) {
    GameStatics* s = statics();
    runtime::ByteArray* table = s->selectionTable;
    for (jint round = 0; round < 50; ++round) {
        // Taken: four hired choices and three dismissed ones (the candidate list hides both) that
        // change each round.
        const std::vector<jint> hired = {round % 36, (round + 9) % 36, (round + 18) % 36, (round + 27) % 36};
        const std::vector<jint> dismissed = {(round + 4) % 36, (round + 13) % 36, (round + 22) % 36, -1};
        std::set<jint> taken(hired.begin(), hired.end());
        taken.insert(dismissed.begin(), dismissed.end());
        for (jint i = 0; i < 4; ++i) {
            (*table)[588 + i] = static_cast<runtime::jbyte>(hired[i]);
            (*table)[789 + i] = static_cast<runtime::jbyte>(dismissed[i]);
        }
        pickFourChoices();
        ASSERT_EQ(s->randomPickCount, 4);
        ASSERT_EQ(s->randomPicks->length, 4);
        std::set<jint> picks;
        for (jint k = 0; k < 4; ++k) {
            const jint c = (*s->randomPicks)[k];
            EXPECT_GE(c, 0);
            EXPECT_LT(c, 36);
            EXPECT_FALSE(taken.contains(c)) << c;
            EXPECT_EQ((*table)[796 + k], c);
            picks.insert(c);
        }
        EXPECT_EQ(picks.size(), 4u);
    }
}

TEST_F(ValueLabelTest, TheMostNegativeDrawIsDrawnAgain) {
    GameStatics* s = statics();
    // The seed whose next draw is -2^31: bits 16-47 of the state after one step.
    const runtime::jlong wanted = static_cast<runtime::jlong>(0x80000000u) << 16;
    // state' = state * m + 11 (mod 2^48): solve for the state before it.
    const runtime::jlong m = runtime::java_util_Random::kMultiplier;
    // The inverse of m modulo 2^48, by Newton's iteration.
    std::uint64_t inverse = 1;
    for (int i = 0; i < 6; ++i) {
        inverse *= 2 - static_cast<std::uint64_t>(m) * inverse;
    }
    const std::uint64_t before = ((static_cast<std::uint64_t>(wanted) - 11) * inverse) & ((1ULL << 48) - 1);
    s->gameRandom->seed = static_cast<runtime::jlong>(before);
    auto* probe = runtime::newObject<runtime::java_util_Random>(0);
    probe->seed = s->gameRandom->seed;
    ASSERT_EQ(probe->nextInt(), runtime::kIntMin);
    // The draws after it decide the four choices.
    std::vector<jint> expected;
    // The state 2^47 leads to itself plus 11, so the next draw is -2^31 too.
    while (expected.size() < 4) {
        const jint draw = runtime::Math::abs(probe->nextInt());
        const jint c = draw % 36;
        bool taken = draw < 0 || c <= 3; // bytes 588-591 below hold 0..3
        for (const jint e : expected) {
            taken = taken || e == c;
        }
        if (!taken) {
            expected.push_back(c);
        }
    }
    for (jint i = 0; i < 4; ++i) {
        (*s->selectionTable)[588 + i] = static_cast<runtime::jbyte>(i);
    }
    pickFourChoices();
    EXPECT_EQ(std::vector<jint>(s->randomPicks->data(), s->randomPicks->data() + 4), expected);
}

TEST_F(ValueLabelTest, WithoutATableTheChoicesAreStillMade) {
    GameStatics* s = statics();
    s->selectionTable = nullptr;
    pickFourChoices();
    EXPECT_EQ(s->randomPickCount, 4);
    std::set<jint> picks(s->randomPicks->data(), s->randomPicks->data() + 4);
    EXPECT_EQ(picks.size(), 4u);
    EXPECT_EQ(log.count("pickFourChoices: no selection table of 800 bytes to keep the choices in"), 1);
}

TEST_F(ValueLabelTest, TheCoachCandidatesAreTheDrawnChoicesAndComeBackFromTheTable) {
    GameStatics* s = statics();
    runtime::ByteArray* table = s->selectionTable;
    drawCoachCandidates();
    ASSERT_NE(s->setUpChoices.get(), nullptr);
    ASSERT_EQ(s->setUpChoices->length, 4);
    for (jint i = 0; i < 4; ++i) {
        EXPECT_EQ((*s->setUpChoices)[i], (*s->randomPicks)[i]);
    }
    // What a loaded table holds at 796-799: a draw comes back; anything no draw makes is dropped.
    const struct {
        std::vector<jint> bytes;
        bool kept;
    } cases[] = {
        {{4, 17, 35, 0}, true},  {{0, 0, 0, 0}, false},  {{-1, -1, -1, -1}, false},
        {{3, 9, 3, 12}, false},  {{5, 36, 7, 8}, false}, {{1, 2, -1, 4}, false},
    };
    for (const auto& c : cases) {
        for (jint i = 0; i < 4; ++i) {
            (*table)[796 + i] = static_cast<runtime::jbyte>(c.bytes[i]);
        }
        s->setUpChoices = runtime::newIntArray(4);
        restoreCoachCandidates();
        if (c.kept) {
            ASSERT_NE(s->setUpChoices.get(), nullptr);
            EXPECT_EQ(std::vector<jint>(s->setUpChoices->data(), s->setUpChoices->data() + 4), c.bytes);
        } else {
            EXPECT_EQ(s->setUpChoices.get(), nullptr) << c.bytes[0] << " " << c.bytes[1];
        }
    }
    EXPECT_EQ(log.count("restoreCoachCandidates: the saved career keeps no coach candidates"), 5);
}

} // namespace
} // namespace game::club
