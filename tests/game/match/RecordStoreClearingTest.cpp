// clearRecordStore on record stores in a temporary game folder: every record goes, in one
// transaction, and the store reopens empty; a failed deletion keeps them all; an empty store loses
// nothing; a missing store leaves its exception pending.
#include "game/match/RecordStoreClearing.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "runtime/Exceptions.h"
#include "runtime/String.h"
#include "tests/profile/RecordStoreTestSupport.h"
#include "tests/runtime/LogCapture.h"
#include "tests/support/FailingVfs.h"

namespace profile {
namespace {

class RecordStoreClearingTest : public RecordStoreFixture {
protected:
    // Wraps a C string as a runtime String for the clearing call.
    static runtime::String* name(const char* text) { return runtime::newStringFromCString(text); }
};

TEST_F(RecordStoreClearingTest, EveryRecordGoesAndTheStoreReopensEmpty) {
    // Four records of 10, 20, 30 and 40 bytes each. Deleting id 2 and adding one more leaves a
    // gap, so the clear must handle ids that are not contiguous.
    RecordStore* store = open("saved");
    for (std::uint8_t i = 1; i <= 4; ++i) {
        add(store, Bytes(i * 10U, i));
    }
    store->deleteRecord(2);
    add(store, Bytes{5, 5, 5});
    ASSERT_EQ(idsOf(store), std::vector<jint>({1, 3, 4, 5}));
    // The store is closed first, so clearRecordStore opens it by name itself.
    store->closeRecordStore();
    ASSERT_FALSE(runtime::exceptionPending());

    game::match::clearRecordStore(name("saved"));
    ASSERT_FALSE(runtime::exceptionPending());
    EXPECT_TRUE(rows().hasStore("saved"));
    EXPECT_TRUE(rows().ids("saved").empty());
    EXPECT_EQ(rows().lastId("saved"), 5); // its ids are never handed out again

    RecordStore* reopened = open("saved", false);
    ASSERT_FALSE(runtime::exceptionPending());
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(idsOf(reopened).empty());
    EXPECT_EQ(reopened->getSize(), 0);
    // Ids keep counting from the last id, 5, so the first new record after the clear gets 6.
    EXPECT_EQ(add(reopened, {1}), 6);
}

TEST_F(RecordStoreClearingTest, AFailedDeletionKeepsEveryRecord) {
    RecordStore* store = open("kept");
    for (std::uint8_t i = 1; i <= 3; ++i) {
        add(store, Bytes{i});
    }
    // A snapshot of every stored row, compared after the failure to show that the deletion is
    // all-or-nothing.
    const auto before = rows().everything();
    {
        // While vfs is in scope, file writes fail with SQLITE_FULL, and the clear leaves a
        // RecordStoreException pending. The scope ends before the store is reopened.
        testing_support::FailingVfs vfs;
        vfs.failFrom(1, SQLITE_FULL);
        game::match::clearRecordStore(name("kept"));
        EXPECT_EQ(takePending().first, runtime::kRecordStoreException);
    }
    EXPECT_EQ(rows().everything(), before);
    EXPECT_EQ(idsOf(open("kept", false)), (std::vector<jint>{1, 2, 3}));
}

TEST_F(RecordStoreClearingTest, AnEmptyStoreIsOpenedAndLeftEmpty) {
    RecordStore* store = open("blank");
    store->closeRecordStore();
    game::match::clearRecordStore(name("blank"));
    EXPECT_FALSE(runtime::exceptionPending());
    EXPECT_TRUE(rows().hasStore("blank"));
    EXPECT_TRUE(idsOf(open("blank", false)).empty());
    EXPECT_FALSE(runtime::exceptionPending());
}

TEST_F(RecordStoreClearingTest, AMissingStoreLeavesItsExceptionPendingAndCreatesNothing) {
    game::match::clearRecordStore(name("absent"));
    const auto [classId, message] = takePending();
    EXPECT_EQ(classId, runtime::kRecordStoreNotFoundException);
    // The not-found message names the store's file, rms_absent.rms, and no store row is created
    // for it.
    EXPECT_NE(message.find("rms_absent.rms"), std::string::npos) << message;
    EXPECT_FALSE(rows().hasStore("absent"));
}

} // namespace
} // namespace profile
