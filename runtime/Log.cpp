// The runtime's log (see Log.h).
#include "runtime/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace runtime {

namespace {
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

// The messages logOnce has written in this run.
struct LoggedOnce {
    std::mutex lock;
    std::unordered_set<std::string> messages;
};

LoggedOnce& loggedOnce() {
    static LoggedOnce logged;
    return logged;
}

// vsnprintf cuts long messages at 1,023 characters instead of overrunning the buffer. The log
// takes no memory of its own, as it may report that there is none (logOnce keeps what it wrote).
using Message = char[kLogBufferSize];

void write(const char* const message) {
    if (const LogSink& sink = currentSink()) {
        sink(message);
        return;
    }
    std::printf("%s\n", message);
    std::fflush(stdout);
}

// Formats and writes the message; once: only when logOnce has not written it in this run.
void logFormatted(const bool once, const char* const format, va_list arguments) {
    Message message;
    std::vsnprintf(message, sizeof message, format, arguments);
    if (once) {
        LoggedOnce& logged = loggedOnce();
        const std::lock_guard<std::mutex> held(logged.lock);
        if (!logged.messages.insert(message).second) {
            return;
        }
    }
    write(message);
}

} // namespace

void log(const char* const format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logFormatted(false, format, arguments);
    va_end(arguments);
}

void logOnce(const char* const format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logFormatted(true, format, arguments);
    va_end(arguments);
}

void forgetLoggedOnce() {
    LoggedOnce& logged = loggedOnce();
    const std::lock_guard<std::mutex> held(logged.lock);
    logged.messages.clear();
}

LogSink setLogSink(LogSink sink) {
    forgetLoggedOnce();
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace runtime
