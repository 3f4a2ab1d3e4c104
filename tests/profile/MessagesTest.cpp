// The program's own selection of the host messages.
#include "profile/Messages.h"

#include <gtest/gtest.h>

#include <string>

namespace profile {
namespace {

TEST(ProgramMessagesTest, TheProgramsSelectionServesItsLookups) {
    selectMessageLanguage(12);
    EXPECT_EQ(std::u16string(getLocalizedMessage(platform::kMessageNoticeCaption)), u"Avertissement");
    EXPECT_EQ(std::u16string(getLocalizedMessage(6)), u"NULL");
}

} // namespace
} // namespace profile
