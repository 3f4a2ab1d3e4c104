// Message boxes on the console, and the scripted boxes of tests.
#include "platform/MessageBox.h"

#include <cstdio>

#include "platform/Service.h"
#include "platform/Utf8.h"
#include "runtime/Log.h"

namespace platform {

namespace {

ServiceSlot<MessageBoxService, ConsoleMessageBox>& messageBoxSlot() {
    static ServiceSlot<MessageBoxService, ConsoleMessageBox> instance;
    return instance;
}

} // namespace

// Writes "caption: text" as one UTF-8 line to stderr and to the log, waiting for no one; a Yes/No
// box answers Yes and every other button set answers OK.
int ConsoleMessageBox::show(const std::u16string& text, const std::u16string& caption,
                            const std::uint32_t style) {
    const std::string line = utf16ToUtf8(caption) + ": " + utf16ToUtf8(text);
    std::fprintf(stderr, "%s\n", line.c_str());
    runtime::log("%s", line.c_str());
    return (style & kMessageBoxButtonMask) == kMessageBoxYesNo ? kAnswerYes : kAnswerOk;
}

// Records each call in order with its text, caption and style, and returns the same preset answer
// whatever the style.
int ScriptedMessageBox::show(const std::u16string& text, const std::u16string& caption,
                             const std::uint32_t style) {
    shown.push_back({text, caption, style});
    return answer;
}

MessageBoxService& messageBox() {
    return messageBoxSlot().get();
}

MessageBoxService* installMessageBox(MessageBoxService* const replacement) {
    return messageBoxSlot().install(replacement);
}

} // namespace platform
