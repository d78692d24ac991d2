#pragma once

#include <map>
#include <string>

#include "engine/core/Language.h"
#include "engine/storage/PropertyList.h"
#include "util/Shared.h"

/// The current language and the translated texts of each language.
class LocalizationManager : public Shared<LocalizationManager> {
public:
    virtual ~LocalizationManager() = default;

    /// Reads a property list of texts by key, unless the language has one already. A file that cannot be
    /// read counts as one without texts, so the result is always true.
    bool LoadLanguage(const char* file, engine::LanguageType language);

    /// The fallback stands in for a text that is missing or empty.
    std::string LocalizedString(const char* key, const std::string& fallback) const;
    std::string LocalizedString(const char* key, engine::LanguageType language,
                                const std::string& fallback) const;

    static bool IsLatinLanguage(engine::LanguageType language);
    /// What a language's own files carry before their extension, such as "_de"; empty for English.
    static const char* GetFileSuffix(engine::LanguageType language);

    engine::LanguageType currentLanguage = engine::LanguageType::English;

private:
    std::map<engine::LanguageType, engine::Value> languageDictionaries;
};
