// The user-interface language from the locale environment.
#include "platform/UiLanguage.h"

#include <cstdlib>
#include <string_view>

#include "platform/Service.h"

namespace platform {

namespace {

ServiceSlot<UiLanguage, EnvironmentUiLanguage>& uiLanguageSlot() {
    static ServiceSlot<UiLanguage, EnvironmentUiLanguage> instance;
    return instance;
}

struct LocaleLanguage {
    std::string_view code;
    std::uint16_t primary;
};

// The language part of the locale must match one of these codes exactly; any other code, "en"
// among them, leaves English as the primary language.
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"cs", kLanguageCzech},  {"de", kLanguageGerman},     {"es", kLanguageSpanish},
    {"fr", kLanguageFrench}, {"pt", kLanguagePortuguese},
};

// The variables that name the messages' language, strongest first.
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

std::uint16_t languageIdOfLocale(const char* const locale) {
    std::uint16_t primary = kLanguageEnglish;
    if (locale != nullptr) {
        // The language is what comes before the territory, the code set and the modifier.
        const std::string_view name(locale);
        // For "de_AT.UTF-8@euro" the code is "de". A name with none of "_.@", such as "C", gives
        // npos, and substr then takes the whole name.
        const std::string_view code = name.substr(0, name.find_first_of("_.@"));
        for (const LocaleLanguage& language : kLocaleLanguages) {
            if (code == language.code) {
                primary = language.primary;
            }
        }
    }
    // The primary language is OR-ed with the default sublanguage bits. A null locale or an
    // unlisted code therefore gives English's id with the default sublanguage.
    return static_cast<std::uint16_t>(kSublanguageDefault | primary);
}

std::uint16_t EnvironmentUiLanguage::userDefaultUiLanguage() {
    for (const char* variable : kLocaleVariables) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so LANG still decides when LC_ALL is set but empty.
        if (value != nullptr && *value != '\0') {
            return languageIdOfLocale(value);
        }
    }
    // With none of the three set, the result is the English id.
    return languageIdOfLocale(nullptr);
}

UiLanguage& uiLanguage() {
    return uiLanguageSlot().get();
}

UiLanguage* installUiLanguage(UiLanguage* const replacement) {
    return uiLanguageSlot().install(replacement);
}

} // namespace platform
