/*
 * Holds the current language's texts in the table localised. Init saves the language number, reads
 * that language's file or else the English one, and parses it; a lookup runs Init first if there
 * is no table yet. Setting language alone leaves the old table in use until UpdateLanguage loads
 * again and tells the subscribers.
 */
#include "services/localisation/localisation_system.h"

#include "services/localisation/csv_loader.h"

namespace Mossgrove {
namespace {

[[noreturn]] void RefuseLanguage(Language language) {
    throw std::out_of_range(fmt::format("no language has the number {}", static_cast<int>(language)));
}

std::string_view FileName(Language language) {
    switch (language) {
        case Language::English: return "english";
        case Language::PortugueseBR: return "portuguese-br";
        case Language::France: return "french";
    }
    RefuseLanguage(language);
}

std::optional<std::string> ReadFile(Language language) {
    const std::string path = fmt::format("LocalisationFiles/{}.txt", FileName(language));
    std::optional<std::string> text = Content().ReadText(path);
    if (text)
        Log::Info("{}", FileName(language));
    else
        Log::Error("data/{} is missing", path);
    return text;
}

}  // namespace

void LocalisationSystem::Init() {
    SaveGame().Save("GameLanguage", static_cast<int>(*language));
    std::optional<std::string> file = ReadFile(language);
    if (!file && language != Language::English) file = ReadFile(Language::English);
    // With no file at all the table is empty but present, so later lookups find nothing without
    // trying the files again.
    localised = CSVLoader::Parse(file.value_or(""));
}

void LocalisationSystem::UpdateLanguage() {
    Init();
    OnLanguageChanged.Raise();
}

std::optional<std::string> LocalisationSystem::GetLocalisedValue(const std::string& key) {
    if (!localised->has_value()) Init();
    const auto& table = localised->value();
    const auto entry = table.find(key);
    if (entry == table.end()) return std::nullopt;
    return entry->second;
}

// With the single value 3, "* of *" becomes "3 of *", and "Score" becomes "Score 3".
std::string LocalisationSystem::Fill(const std::string& key, const std::vector<std::string>& values) {
    std::string text;
    auto value = values.begin();
    // Going byte by byte suits UTF-8, as the byte of a star never occurs inside a longer
    // character.
    for (const char character : GetLocalisedValue(key).value_or("")) {
        if (character == '*' && value != values.end())
            text += *value++;
        else
            text += character;
    }
    for (; value != values.end(); ++value) text += " " + *value;
    return text;
}

// Returns one of its arguments by reference, so both must outlive the use of the result.
const std::string& LocalisationSystem::Choose(const std::string& english, const std::string& portuguese) {
    if (NameOf(*language).empty()) RefuseLanguage(language);
    return language == Language::PortugueseBR ? portuguese : english;
}

}  // namespace Mossgrove
