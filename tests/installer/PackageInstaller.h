// The package installer's part, played by the tests: it loads libInstaller.so, finds the setup
// library's entry routine and exports by name and calls them in the installer's order. Copying
// and removing the package's own files is the test's business.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "installer/SetupLibrary.h"

namespace testing_support {

class PackageInstaller {
public:
    // Loads the library and calls its entry routine with reason 1.
    explicit PackageInstaller(const std::string& libraryPath);
    // Calls the entry routine with reason 0 and unloads the library.
    ~PackageInstaller();
    PackageInstaller(const PackageInstaller&) = delete;
    PackageInstaller& operator=(const PackageInstaller&) = delete;

    // True when the library loaded and all five routines were found; else error says why.
    bool ready() const {
        return entry != nullptr && installInit != nullptr && installExit != nullptr &&
               uninstallInit != nullptr && uninstallExit != nullptr;
    }
    const std::string& error() const { return problem; }
    // What the entry routine answered on loading.
    int entryResult() const { return attached; }

    // What the hooks of one installation or removal answered.
    struct Results {
        int init = -1;
        int exit = -1;
    };
    // Install_Init, copyFiles, then Install_Exit with the folder the files went to.
    Results install(const std::function<void()>& copyFiles, const std::u16string& installationFolder);
    // Uninstall_Init, removeFiles, then Uninstall_Exit.
    Results uninstall(const std::function<void()>& removeFiles, const std::u16string& installationFolder);

private:
    // Sets function to the library's routine called name (null, noted in the error, when missing).
    template <typename Function> void find(const char* name, Function*& function);

    void* library = nullptr;
    std::string problem;
    int attached = -1;
    decltype(&Installer_Entry) entry = nullptr;
    decltype(&Install_Init) installInit = nullptr;
    decltype(&Install_Exit) installExit = nullptr;
    decltype(&Uninstall_Init) uninstallInit = nullptr;
    decltype(&Uninstall_Exit) uninstallExit = nullptr;
};

// The names of the symbols a shared library defines for others to use: the global and weak
// entries of its dynamic symbol table. Empty when the file is no readable 64-bit ELF file.
std::set<std::string> exportedSymbols(const std::string& libraryPath);

} // namespace testing_support
