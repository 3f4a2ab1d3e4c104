// The handset's registry, as far as the setup library needs it: deleting the game's key.
//
// Linux has no registry, so it is one text file: a line per key, the key's full path below its
// root key ("HKEY_LOCAL_MACHINE\Software\Brenvale\Tarnwick"), and below it the key's values as
// name=value lines indented by spaces or tabs. Key names compare without regard to ASCII case, as
// the handset's did. The file is $TARNWICK_ROOT/.registry when TARNWICK_ROOT is set, else
// $XDG_CONFIG_HOME/tarnwick/registry (~/.config/tarnwick/registry); tests point TARNWICK_ROOT at a
// temporary folder, so nothing outside it is touched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The root keys that paths are given below.
enum class RegistryRoot { LocalMachine };

// The name a root key goes by in the file: "HKEY_LOCAL_MACHINE".
std::string_view registryRootName(RegistryRoot root);

class Registry {
public:
    virtual ~Registry() = default;
    // Deletes the key at path ('\' separators) below root, with every key below it. True when the
    // key is gone, also when there was none; false (logged) when the registry could not be read or
    // written, which leaves it as it was.
    virtual bool deleteKey(RegistryRoot root, std::string_view path) = 0;
};

// The largest registry file that is read; a larger one is refused (logged) and left as it is.
inline constexpr std::size_t kRegistryFileLimit = 1 << 20;

// The registry file; it is rewritten whole, aside and renamed over the old one (FileReplacement),
// and only when a key is deleted: a missing file or key changes nothing. A symbolic link is
// followed: the file it names is rewritten and the link stays a link. Only a regular file is read
// (a FIFO, a device or a larger file than kRegistryFileLimit is refused, logged).
class FileRegistry final : public Registry {
public:
    bool deleteKey(RegistryRoot root, std::string_view path) override;
};

// Why the last deleteKey of the file registry failed, in a few plain words for the player ("the
// registry file holds more than 1 MiB"); empty after one that succeeded.
const std::string& lastRegistryProblem();

// Where the registry file is (POSIX); the empty text when there is no place for it (no root, no
// configuration folder, no home directory).
std::string registryFilePath();

// The registry file's text without the key named fullPath ("HKEY_LOCAL_MACHINE\...") and every key
// below it, with their values; the text as given when it holds none of them.
std::string withoutRegistryKey(std::string_view text, std::string_view fullPath);

// Records every deletion as the key's full path and answers with a scripted result.
class ScriptedRegistry final : public Registry {
public:
    bool deleteKey(RegistryRoot root, std::string_view path) override;

    bool result = true;
    std::vector<std::string> deletedKeys;
};

// The registry in use (the file unless a test installed another).
Registry& registry();
// Installs replacement (null restores the file); returns the one installed before.
Registry* installRegistry(Registry* replacement);

} // namespace platform
