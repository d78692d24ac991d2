/*
 * Keeps one dictionary of texts per language and looks keys up in it, giving back the caller's
 * fallback where no text is found. LoadLanguage has to run for a language before its lookups can
 * find anything. Lookups that name no language use currentLanguage.
 */
#include "app/LocalizationManager.h"

using engine::LanguageType;

bool LocalizationManager::LoadLanguage(const char* file, LanguageType language) {
    // try_emplace keeps the dictionary a language already has, so a second load for it changes
    // nothing.
    languageDictionaries.try_emplace(language, engine::loadPropertyList(file));
    return true;
}

std::string LocalizationManager::LocalizedString(const char* key, const std::string& fallback) const {
    return LocalizedString(key, currentLanguage, fallback);
}

std::string LocalizationManager::LocalizedString(const char* key, LanguageType language,
                                                 const std::string& fallback) const {
    const auto dictionary = languageDictionaries.find(language);
    if (dictionary == languageDictionaries.end()) return fallback;
    // When asString gives nothing, the text becomes empty and takes the same way to the fallback
    // as an empty entry.
    const std::string text = dictionary->second[key].asString().value_or("");
    return text.empty() ? fallback : text;
}

bool LocalizationManager::IsLatinLanguage(LanguageType language) {
    using enum LanguageType;
    // A language added to the enum counts as Latin until it is listed here.
    return language != Chinese && language != Russian && language != Korean && language != Japanese;
}

const char* LocalizationManager::GetFileSuffix(LanguageType language) {
    using enum LanguageType;
    switch (language) {
        case German: return "_de";
        case French: return "_fr";
        case Italian: return "_it";
        case Spanish: return "_es";
        case Chinese: return "_cn";
        case Japanese: return "_jp";
        case Korean: return "_kr";
        case Russian: return "_ru";
        case Hungarian: return "_hu";
        default: return "";
    }
}
