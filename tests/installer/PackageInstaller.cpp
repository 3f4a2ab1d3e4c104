// The package installer played by the tests (see PackageInstaller.h).
#include "tests/installer/PackageInstaller.h"

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace testing_support {

namespace {

// The same parent-window handle is passed to each of the four hooks.
constexpr platform::WindowHandle kParentWindow = 0x1234;

// A value of type T at offset in bytes, or false when it lies outside them.
template <typename T> bool readAt(const std::vector<char>& bytes, const std::uint64_t offset, T& value) {
    // The offset is checked before the subtraction so that size minus offset cannot wrap; for
    // example, with 64 bytes, offset 60 and an 8-byte T, 4 < 8 gives false.
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
        return false;
    }
    // Copying instead of casting the pointer lets a value sit at any alignment in the file image.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return true;
}

} // namespace

PackageInstaller::PackageInstaller(const std::string& libraryPath) {
    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than in a
    // hook; RTLD_LOCAL keeps the library's symbols from later loads.
    library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        problem = reason != nullptr ? reason : "dlopen failed";
        return;
    }
    // Every lookup runs even after a miss, so problem lists all missing names.
    find("Installer_Entry", entry);
    find("Install_Init", installInit);
    find("Install_Exit", installExit);
    find("Uninstall_Init", uninstallInit);
    find("Uninstall_Exit", uninstallExit);
    if (entry != nullptr) {
        // attached stays -1 when no entry routine was found.
        attached = entry(library, installer::kProcessAttach, nullptr);
    }
}

PackageInstaller::~PackageInstaller() {
    // A failed dlopen leaves nothing to detach or close.
    if (library == nullptr) {
        return;
    }
    if (entry != nullptr) {
        entry(library, installer::kProcessDetach, nullptr);
    }
    dlclose(library);
}

template <typename Function> void PackageInstaller::find(const char* name, Function*& function) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        // The "; " separator goes only between names, never before the first.
        problem += std::string(problem.empty() ? "" : "; ") + name + " is not exported";
    }
    function = reinterpret_cast<Function*>(symbol);
}

PackageInstaller::Results PackageInstaller::install(const std::function<void()>& copyFiles,
                                                    const std::u16string& installationFolder) {
    Results results;
    // Callers must check ready() first: a missing hook leaves its pointer null.
    results.init = installInit(kParentWindow, 1, 0, installationFolder.c_str());
    copyFiles();
    results.exit = installExit(kParentWindow, installationFolder.c_str(), 0, 0, 0, 0, 0);
    return results;
}

PackageInstaller::Results PackageInstaller::uninstall(const std::function<void()>& removeFiles,
                                                      const std::u16string& installationFolder) {
    Results results;
    results.init = uninstallInit(kParentWindow, installationFolder.c_str());
    removeFiles();
    results.exit = uninstallExit(kParentWindow);
    return results;
}

std::set<std::string> exportedSymbols(const std::string& libraryPath) {
    std::ifstream file(libraryPath, std::ios::binary);
    // A file that cannot be opened gives no bytes, so the header read below fails and the set
    // stays empty.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    Elf64_Ehdr header;
    if (!readAt(bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        return names;
    }
    const auto sectionAt = [&](const std::uint32_t index, Elf64_Shdr& section) {
        // Bounding index by e_shnum rejects an sh_link naming a section that does not exist; the
        // offset product is taken in 64 bits.
        return index < header.e_shnum &&
               readAt(bytes, header.e_shoff + std::uint64_t{index} * header.e_shentsize, section);
    };
    for (std::uint32_t index = 0; index < header.e_shnum; ++index) {
        Elf64_Shdr symbols;
        Elf64_Shdr strings;
        // An entry size below sizeof(Elf64_Sym) is skipped, which also keeps a zero size from
        // looping forever below.
        if (!sectionAt(index, symbols) || symbols.sh_type != SHT_DYNSYM ||
            symbols.sh_entsize < sizeof(Elf64_Sym) || !sectionAt(symbols.sh_link, strings)) {
            continue;
        }
        // Starting at one entry size skips entry 0, the null symbol ELF reserves.
        for (std::uint64_t at = symbols.sh_entsize; at + sizeof(Elf64_Sym) <= symbols.sh_size;
             at += symbols.sh_entsize) {
            Elf64_Sym symbol;
            // Undefined symbols are imports, not exports; a name offset past the string table
            // cannot be read.
            if (!readAt(bytes, symbols.sh_offset + at, symbol) || symbol.st_shndx == SHN_UNDEF ||
                symbol.st_name >= strings.sh_size) {
                continue;
            }
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            // Local symbols are not visible to other objects.
            if (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE) {
                continue;
            }
            const std::uint64_t start = strings.sh_offset + symbol.st_name;
            if (start >= bytes.size()) {
                continue;
            }
            names.insert(
                std::string(bytes.data() + start, strnlen(bytes.data() + start, bytes.size() - start)));
        }
    }
    return names;
}

} // namespace testing_support
