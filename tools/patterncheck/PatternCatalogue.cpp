#include "PatternCatalogue.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace patterncheck {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int ToInt(const std::string& text, int fallback) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

// The cell a symmetry maps (row, column) to.
using CellMap = int (*)(int row, int column, int n);

bool Holds(const std::string& text, int n, CellMap map) {
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            if (text[static_cast<std::size_t>(row * n + column)] != text[static_cast<std::size_t>(map(row, column, n))])
                return false;
    return true;
}

}  // namespace

std::vector<CataloguePattern> ReadCatalogue(std::istream& in) {
    // Keys per lower-case section, first value of a repeated key wins as in the game's reader.
    std::vector<std::string> order;
    std::map<std::string, std::map<std::string, std::string>> sections;
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Lower(Trim(line.substr(1, line.size() - 2)));
            if (!sections.count(section)) order.push_back(section);
            sections[section];
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos || section.empty()) continue;
        sections[section].emplace(Lower(Trim(line.substr(0, equals))), Trim(line.substr(equals + 1)));
    }

    std::vector<CataloguePattern> patterns;
    for (const std::string& name : order) {
        int size = 0;
        for (int n = 4; n <= 16; ++n)
            if (name == std::to_string(n) + "x" + std::to_string(n)) size = n;
        if (size == 0) continue;
        const auto& keys = sections[name];
        const auto value = [&keys](const std::string& key) {
            const auto found = keys.find(key);
            return found == keys.end() ? std::string() : found->second;
        };
        const int count = ToInt(value("patterncount"), 0);
        for (int slot = 1; slot <= count; ++slot) {
            CataloguePattern pattern{size, slot, value("pattern" + std::to_string(slot) + "name"),
                                     value("pattern" + std::to_string(slot))};
            if (!pattern.name.empty() && !pattern.text.empty()) patterns.push_back(pattern);
        }
    }
    return patterns;
}

std::string ShapeProblem(const std::string& text, int n) {
    if (text.size() != static_cast<std::size_t>(n * n))
        return "has " + std::to_string(text.size()) + " cells, not " + std::to_string(n * n);
    if (text.find_first_not_of("01") != std::string::npos) return "holds a character other than 0 and 1";
    return "";
}

std::vector<std::string> Symmetries(const std::string& text, int n) {
    struct Named {
        const char* name;
        CellMap map;
    };
    static const Named all[] = {
        {"rotation 180", [](int r, int c, int m) { return (m - 1 - r) * m + (m - 1 - c); }},
        {"rotation 90", [](int r, int c, int m) { return c * m + (m - 1 - r); }},
        {"mirror left-right", [](int r, int c, int m) { return r * m + (m - 1 - c); }},
        {"mirror top-bottom", [](int r, int c, int m) { return (m - 1 - r) * m + c; }},
        {"mirror diagonal", [](int r, int c, int m) { return c * m + r; }},
        {"mirror anti-diagonal", [](int r, int c, int m) { return (m - 1 - c) * m + (m - 1 - r); }},
    };
    std::vector<std::string> found;
    if (!ShapeProblem(text, n).empty()) return found;
    for (const Named& symmetry : all)
        if (Holds(text, n, symmetry.map)) found.emplace_back(symmetry.name);
    return found;
}

}  // namespace patterncheck
