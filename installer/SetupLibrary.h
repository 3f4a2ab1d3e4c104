// The exports of libInstaller.so, the setup library that the package installer loads: the four
// hooks under the names the installer looks up, and the library's entry routine.
//
// The parent window comes first (message boxes take no owner here, so it is unread), and
// Install_Exit is given the installation folder, which it ignores: it always works on the game
// folder below the programs folder. The other arguments are the installer's report and unread.
// Every hook returns 0; the entry routine returns 1.
#pragma once

#include <cstdint>

#include "platform/Windows.h"

#define TARNWICK_SETUP_EXPORT __attribute__((visibility("default")))

namespace installer {
// The entry routine's reasons: after loading, before unloading.
inline constexpr std::uint32_t kProcessAttach = 1;
inline constexpr std::uint32_t kProcessDetach = 0;
} // namespace installer

extern "C" {

// Before the files are copied.
TARNWICK_SETUP_EXPORT int Install_Init(platform::WindowHandle parent, int firstCall, int previouslyInstalled,
                                       const char16_t* installationFolder);
// After the files are copied, with the count of each kind of item that failed.
TARNWICK_SETUP_EXPORT int Install_Exit(platform::WindowHandle parent, const char16_t* installationFolder,
                                       std::uint16_t failedFolders, std::uint16_t failedFiles,
                                       std::uint16_t failedRegistryKeys, std::uint16_t failedRegistryValues,
                                       std::uint16_t failedShortcuts);
// Before the files are removed.
TARNWICK_SETUP_EXPORT int Uninstall_Init(platform::WindowHandle parent, const char16_t* installationFolder);
// After the files are removed.
TARNWICK_SETUP_EXPORT int Uninstall_Exit(platform::WindowHandle parent);
// Called by the loader with reason 1 after loading and 0 before unloading.
TARNWICK_SETUP_EXPORT int Installer_Entry(void* library, std::uint32_t reason, void* reserved);

} // extern "C"
