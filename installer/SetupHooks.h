// The setup library's work, behind its exports (SetupLibrary.h): the device's package installer
// calls the init hooks before it copies or removes the game's files and the exit hooks after.
//
// After installation the player may start the game; after removal the player chooses whether the
// saved data (the record stores: every file whose path carries "rms_") stays, the game's files
// go accordingly, and the game's registry key goes in any case. Every hook answers 0, whatever
// happened. The hooks reach the system only through the platform services, so tests run them over
// the services' doubles and a temporary programs folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Windows.h"

namespace installer {

// The game folder below the programs folder, the program in it, and the registry key below the
// local machine's root key, in the handset's form.
inline constexpr char16_t kGameFolder[] = u"\\Brenvale\\Tarnwick";
inline constexpr char16_t kProgramFile[] = u"\\Tarnwick.exe";
inline constexpr char kRegistryKey[] = "Software\\Brenvale\\Tarnwick";
// The caption of every message box.
inline constexpr char16_t kCaption[] = u"Tarnwick";
// What the path of a file holding saved data carries, in this letter case.
inline constexpr char16_t kSavedDataMarker[] = u"rms_";

// Before the files are copied or removed: nothing to do. Returns 0 (go on).
int setupInit();
// After installation: offers to start the game from the game folder below the programs folder
// (whatever folder the installer used) and says so when it does not start. Returns 0.
int installExit(platform::WindowHandle parent);
// After removal: asks whether to keep the saved data, deletes the game folder's files (sparing
// the paths that carry "rms_" when kept), removes the folder when not kept and deletes the
// registry key. Returns 0.
int uninstallExit(platform::WindowHandle parent);
// The library's entry, called with the reason; returns 1 (success) for every reason.
int libraryEntry(std::uint32_t reason);

// The programs folder in the handset's form (UTF-8), or nothing when it cannot be found.
using ProgramsFolderLookup = std::optional<std::string> (*)();
// The platform's programs folder; nothing when the platform found no place where the game
// would look either and fell back to the current directory.
std::optional<std::string> platformProgramsFolder();
// Installs the lookup the hooks use (null restores the platform's); returns the one before.
ProgramsFolderLookup installProgramsFolderLookup(ProgramsFolderLookup lookup);

} // namespace installer
