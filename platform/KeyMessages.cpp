// Key messages from SDL's key events, and the scripted queue of tests.
#include "platform/KeyMessages.h"

#include <SDL.h>

#include "platform/Service.h"

namespace platform {

namespace {

// A function-local static is built on its first call, so the slot exists even when another file's
// static initializer reaches it first.
ServiceSlot<KeyMessageQueue, SdlKeyMessageQueue>& keyMessagesSlot() {
    static ServiceSlot<KeyMessageQueue, SdlKeyMessageQueue> instance;
    return instance;
}

// Only key-down and key-up events are peeked or taken, so mouse, window and quit events stay in
// SDL's queue.
constexpr Uint32 kKeyEventMask = SDL_KEYDOWNMASK | SDL_KEYUPMASK;

} // namespace

// Letters, digits and keypad digits map by offset from the first of their range: SDLK_c minus
// SDLK_a is 2, giving kVkLetterA + 2. Both Enter keys give kVkReturn; F3, the other function keys
// and every other key give kNoVirtualKey.
std::uint32_t virtualKeyOf(const int sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        return kVkLetterA + static_cast<std::uint32_t>(sdlKey - SDLK_a);
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return kVkDigit0 + static_cast<std::uint32_t>(sdlKey - SDLK_0);
    }
    if (sdlKey >= SDLK_KP0 && sdlKey <= SDLK_KP9) {
        return kVkNumpad0 + static_cast<std::uint32_t>(sdlKey - SDLK_KP0);
    }
    switch (sdlKey) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return kVkReturn;
    case SDLK_ESCAPE:
        return kVkEscape;
    case SDLK_HOME:
        return kVkHome;
    case SDLK_LEFT:
        return kVkLeft;
    case SDLK_UP:
        return kVkUp;
    case SDLK_RIGHT:
        return kVkRight;
    case SDLK_DOWN:
        return kVkDown;
    case SDLK_LSUPER:
        return kVkLeftWindows;
    case SDLK_F1:
        return kVkF1;
    case SDLK_F2:
        return kVkF2;
    case SDLK_F4:
        return kVkF4;
    case SDLK_F8:
        return kVkF8;
    case SDLK_F9:
        return kVkF9;
    default:
        return kNoVirtualKey;
    }
}

// Pumps first so pending input reaches SDL's queue. Leading key events without a handset key are
// taken and dropped; the first mapped one is reported but left queued, so peeking twice without
// remove reports the same message.
bool SdlKeyMessageQueue::peek(KeyMessage& message) {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, kKeyEventMask) == 1) {
        const std::uint32_t virtualKey = virtualKeyOf(event.key.keysym.sym);
        if (virtualKey != kNoVirtualKey) {
            message.message = event.type == SDL_KEYDOWN ? kKeyDownMessage : kKeyUpMessage;
            message.virtualKey = virtualKey;
            return true;
        }
        // Not a key of the handset: the window would never have seen it.
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, kKeyEventMask);
    }
    return false;
}

// After peek returned true, the front key event is the one it reported; with no key event queued
// nothing is taken.
void SdlKeyMessageQueue::remove() {
    SDL_Event event;
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, kKeyEventMask);
}

// peekCount counts every call, including those on an empty script; the front message is copied,
// not removed.
bool ScriptedKeyMessageQueue::peek(KeyMessage& message) {
    ++peekCount;
    if (messages.empty()) {
        return false;
    }
    message = messages.front();
    return true;
}

// Removing from an empty script does nothing instead of calling pop_front on an empty deque.
void ScriptedKeyMessageQueue::remove() {
    if (!messages.empty()) {
        messages.pop_front();
    }
}

KeyMessageQueue& keyMessages() {
    return keyMessagesSlot().get();
}

KeyMessageQueue* installKeyMessages(KeyMessageQueue* const replacement) {
    return keyMessagesSlot().install(replacement);
}

} // namespace platform
