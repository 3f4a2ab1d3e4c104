// The program's selection of the host messages (platform/HostMessages.h): the language is chosen
// once at start-up, and its texts serve the program's own message boxes.
#pragma once

#include <cstdint>

#include "platform/HostMessages.h"

namespace profile {

// Selects the program's texts by primary language id (the caller masks the full id with 0x3FF).
void selectMessageLanguage(std::uint32_t primaryLanguageId);
// The text of the program's selection; "NULL" for an index above 5 or before a selection.
const char16_t* getLocalizedMessage(std::uint32_t index);

} // namespace profile
