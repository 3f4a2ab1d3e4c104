// The log that the platform stand-ins write to, for the code that sits on the platform layer alone
// (the setup library): the runtime's log, one line per message.
#pragma once

#include "runtime/Log.h"

namespace platform {

using runtime::log;
using runtime::LogSink;
using runtime::setLogSink;

} // namespace platform
