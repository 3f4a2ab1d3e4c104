// The recording of a run's input is the profile's (the program records its own runs too); tests
// name it here as they always have.
#pragma once

#include "profile/InputRecording.h"

namespace profile::testing {

using profile::InputRecording;
using profile::RecordedInput;

} // namespace profile::testing
