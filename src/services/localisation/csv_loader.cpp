/*
 * Parses localisation text into a map, line by line. Fields splits a line by the number of quotes
 * still ahead, Trimmed strips the quotes around a field, and Parse picks key and value by fixed
 * field numbers, which therefore depend on how Fields cuts.
 */
#include "services/localisation/csv_loader.h"

#include "services/game.h"

namespace Mossgrove::CSVLoader {
namespace {

constexpr char lineSeparator = '\n';
constexpr char32_t surround = U'"';
// The line "a","b" is cut into five fields: an empty one, a, the comma, b and another empty one.
// That puts the key at 1 and the value at 3.
constexpr size_t keyField = 1, valueField = 3;

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\v\f") == std::string_view::npos; }

std::string Trimmed(std::u32string_view field) {
    while (field.starts_with(U' ') || field.starts_with(surround)) field.remove_prefix(1);
    while (field.ends_with(surround)) field.remove_suffix(1);
    return Utf8::Encode(field);
}

/// Cuts wherever an even number of quotes is still to come, so that a quoted text stays whole and every
/// character outside quotes is a field of its own.
std::vector<std::string> Fields(std::u32string_view line) {
    std::vector<std::string> fields;
    auto quotesToCome = std::ranges::count(line, surround);
    size_t start = 0;
    for (size_t at = 0; at <= line.size(); ++at) {
        if (quotesToCome % 2 == 0) {
            fields.push_back(Trimmed(line.substr(start, at - start)));
            start = at;
        }
        if (at < line.size() && line[at] == surround) --quotesToCome;
    }
    fields.emplace_back();
    return fields;
}

}  // namespace

std::map<std::string, std::string> Parse(std::string_view csvFile) {
    std::map<std::string, std::string> table;
    while (!csvFile.empty()) {
        const std::string_view line = csvFile.substr(0, csvFile.find(lineSeparator));
        // The last line may have no separator after it, and removing more than is left would be
        // undefined.
        csvFile.remove_prefix(std::min(line.size() + 1, csvFile.size()));
        Log::Info("{}", line);

        const std::vector<std::string> fields = Fields(Utf8::Decode(line));
        // An empty line yields two fields and is dropped here.
        if (fields.size() <= valueField || IsBlank(fields[keyField])) continue;
        if (table.emplace(fields[keyField], fields[valueField]).second)
            Log::Info("Key:{} Value:{}", fields[keyField], fields[valueField]);
    }
    return table;
}

}  // namespace Mossgrove::CSVLoader
