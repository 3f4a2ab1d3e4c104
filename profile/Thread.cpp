// The Thread class of the single-threaded runtime.
#include "profile/Thread.h"

#include <limits>

#include "platform/Clock.h"
#include "profile/Host.h"
#include "runtime/ClassTable.h"
#include "runtime/Log.h"

namespace profile {

namespace {
// The wait yield passes to sleep.
constexpr jint kYieldMilliseconds = 5;

// A negative wait is no wait; a huge one is capped where the pump's counter ends.
jint boundedWait(const jlong milliseconds) {
    if (milliseconds < 0) {
        return 0;
    }
    // Example: 3,000,000,000 ms becomes 2147483647.
    return milliseconds > std::numeric_limits<jint>::max() ? std::numeric_limits<jint>::max()
                                                           : static_cast<jint>(milliseconds);
}
} // namespace

// Registering target as a reference field lets the collector see the run target.
java_lang_Thread::java_lang_Thread(runtime::Object* const runTarget, const jint id)
    : runtime::Object(id), target(runTarget) {
    runtime::registerRefFields(this, &target);
}

// Only Runnable is answered; every other interface id gives null.
void* java_lang_Thread::getInterface(const jint interfaceClassId) {
    if (interfaceClassId == runtime::kRunnable) {
        return static_cast<runtime::java_lang_Runnable*>(this);
    }
    return nullptr;
}

void java_lang_Thread::run() {
    // A thread that is its own target would call its own run forever, so it does nothing.
    if (target == nullptr || target == this) {
        return;
    }
    if (auto* runnable =
            static_cast<runtime::java_lang_Runnable*>(target->getInterface(runtime::kRunnable))) {
        runnable->run();
    }
}

void java_lang_Thread::start() {
    runtime::log("WARNING: multithread not supported");
}

// With a host, the wait is spent pumping its events; without one, it is a plain clock delay.
void java_lang_Thread::sleep(const jlong milliseconds) {
    const jint wait = boundedWait(milliseconds);
    if (Host* host = Host::getInstance()) {
        host->pumpEvents(wait);
        return;
    }
    platform::clock().delay(static_cast<std::uint32_t>(wait));
}

void java_lang_Thread::sleepWithoutEvents(const jlong milliseconds) {
    // Uses the clock's pace rather than delay, and never touches the host.
    platform::clock().pace(static_cast<std::uint32_t>(boundedWait(milliseconds)));
}

void java_lang_Thread::yield() {
    sleep(kYieldMilliseconds);
}

} // namespace profile
