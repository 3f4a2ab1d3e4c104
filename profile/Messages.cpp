// The program's selection of the host messages.
#include "profile/Messages.h"

namespace profile {

namespace {

platform::HostMessages& programMessages() {
    static platform::HostMessages messages;
    return messages;
}

} // namespace

void selectMessageLanguage(const std::uint32_t primaryLanguageId) {
    programMessages().select(primaryLanguageId);
}

const char16_t* getLocalizedMessage(const std::uint32_t index) {
    return programMessages().get(index);
}

} // namespace profile
