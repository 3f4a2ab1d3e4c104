// The exports of the setup library over its hooks (see SetupLibrary.h).
#include "installer/SetupLibrary.h"

#include "installer/SetupHooks.h"

extern "C" {

int Install_Init(const platform::WindowHandle /*parent*/, const int /*firstCall*/,
                 const int /*previouslyInstalled*/, const char16_t* /*installationFolder*/) {
    return installer::setupInit();
}

int Install_Exit(const platform::WindowHandle parent, const char16_t* /*installationFolder*/,
                 const std::uint16_t /*failedFolders*/, const std::uint16_t /*failedFiles*/,
                 const std::uint16_t /*failedRegistryKeys*/, const std::uint16_t /*failedRegistryValues*/,
                 const std::uint16_t /*failedShortcuts*/) {
    return installer::installExit(parent);
}

int Uninstall_Init(const platform::WindowHandle /*parent*/, const char16_t* /*installationFolder*/) {
    return installer::setupInit();
}

int Uninstall_Exit(const platform::WindowHandle parent) {
    return installer::uninstallExit(parent);
}

int Installer_Entry(void* /*library*/, const std::uint32_t reason, void* /*reserved*/) {
    return installer::libraryEntry(reason);
}

} // extern "C"
