// Turns the one editable source of the screen texts into the six installed text files (as
// data for SETUP) and into the names the programs use for them. A wording that does not fit
// its record or its declared width stops the build.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "store/platform/code_page.hpp"
#include "store/text/screen_texts.hpp"

namespace {

using swiss::TextFile;

// One accepted source line. The text has already lost its quotes and its insert mark; only
// insertColumn still tells where the mark stood.
struct Entry {
    TextFile file;
    int record;
    std::string name;
    std::string text;  // code page
    // Characters ahead of the "{}" mark, counted in the code page; 0 when there is no mark or when
    // it comes first.
    int insertColumn;
};

std::optional<TextFile> fileNamed(const std::string& name) {
    static const std::map<std::string, TextFile> files = {{"SCRMSG1", TextFile::Msg1},   {"SCRMSG10", TextFile::Msg10},
                                                          {"SCRMSG20", TextFile::Msg20}, {"SCRMSG40", TextFile::Msg40},
                                                          {"SCRMSG60", TextFile::Msg60}, {"SCRMSG80", TextFile::Msg80}};
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

// An empty column between two tabs is kept, but nothing is added after a closing tab: "a", tab,
// "b", tab gives two parts. A tab inside a wording splits it, and the line then fails the column
// count in parse.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, '\t')) {
        parts.push_back(part);
    }
    return parts;
}

// The name goes unquoted into the generated header, so it must be valid C++ there; underscores are
// refused as well. The casts matter because the character functions are undefined for negative
// char values.
bool isIdentifier(const std::string& name) {
    if (name.empty() || !(std::isupper(static_cast<unsigned char>(name[0])) != 0)) {
        return false;
    }
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// Checks one wording against its fit column: "-", "=N" or "<=N".
std::string fitProblem(const std::string& fit, std::size_t length) {
    if (fit == "-") {
        return {};
    }
    // The two forms exclude each other, as "<=20" does not start with "=". The number begins after
    // one or two characters accordingly.
    const bool exact = fit.starts_with("=");
    const bool most = fit.starts_with("<=");
    if (!exact && !most) {
        return "unknown fit " + fit;
    }
    const std::size_t limit = std::stoul(fit.substr(exact ? 1 : 2));
    if (exact && length != limit) {
        return "is " + std::to_string(length) + " characters, must be exactly " + std::to_string(limit);
    }
    if (most && length > limit) {
        return "is " + std::to_string(length) + " characters, must be at most " + std::to_string(limit);
    }
    return {};
}

// Stops at the first problem and returns nothing with the reason in problem; for an accepted line
// problem is left empty, which main relies on.
std::optional<Entry> parse(const std::string& line, std::string& problem) {
    const auto parts = fields(line);
    if (parts.size() != 5) {
        problem = "needs five tab-separated columns";
        return std::nullopt;
    }
    const auto file = fileNamed(parts[0]);
    if (!file) {
        problem = "unknown file " + parts[0];
        return std::nullopt;
    }
    const std::string& quoted = parts[4];
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        problem = "wording must stand in double quotes";
        return std::nullopt;
    }
    std::string wording = quoted.substr(1, quoted.size() - 2);
    int insertColumn = 0;
    // The mark is cut out before anything is measured, so the widths count the wording without the
    // inserted value. "Round {} of" becomes "Round  of" with 9 characters and insert column 6.
    if (const auto mark = wording.find("{}"); mark != std::string::npos) {
        wording.erase(mark, 2);
        if (wording.find("{}") != std::string::npos) {
            problem = "more than one insert mark";
            return std::nullopt;
        }
        // find gives an offset in UTF-8 bytes, and a letter outside ASCII takes several of them.
        // Converting the part before the mark gives the column in the code page.
        const auto before = swiss::codePageFromUtf8(wording.substr(0, mark));
        // If this part cannot be converted, the 0 is not used: the whole wording fails the same
        // conversion next.
        insertColumn = before ? static_cast<int>(before->size()) : 0;
    }
    const auto text = swiss::codePageFromUtf8(wording);
    if (!text) {
        problem = "wording has a character outside the code page";
        return std::nullopt;
    }
    if (!isIdentifier(parts[2])) {
        problem = "name " + parts[2] + " is no UpperCamelCase identifier";
        return std::nullopt;
    }
    if (text->size() > swiss::textWidth(*file)) {
        problem = "is " + std::to_string(text->size()) + " characters, the file holds at most " +
                  std::to_string(swiss::textWidth(*file));
        return std::nullopt;
    }
    problem = fitProblem(parts[3], text->size());
    if (!problem.empty()) {
        return std::nullopt;
    }
    return Entry{*file, std::stoi(parts[1]), parts[2], *text, insertColumn};
}

// Writes bytes as a C++ string literal. An octal escape ends after three digits, so a digit
// following it in the text is not drawn in; a quote becomes \042. The question mark is escaped so
// that no trigraph can form.
std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F || c == '"' || c == '\\' || c == '?') {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\%03o", b);
            out += escaped.data();
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Indexed by the numeric value of TextFile, so the order here must follow that of the enumeration.
constexpr std::array<const char*, 6> enumNames = {"Msg1", "Msg10", "Msg20", "Msg40", "Msg60", "Msg80"};

void writeNames(const std::vector<Entry>& entries, const char* path) {
    std::ofstream out(path);
    out << "// Generated from the screen text source; edit that, not this.\n#pragma once\n\n"
        << "#include \"store/text/screen_texts.hpp\"\n\nnamespace swiss::text {\n\n";
    for (const auto& e : entries) {
        out << "inline constexpr TextId " << e.name << "{TextFile::" << enumNames[static_cast<std::size_t>(e.file)]
            << ", " << e.record << "};\n";
    }
    out << "\n}  // namespace swiss::text\n";
}

void writeImages(const std::vector<Entry>& entries, const char* path) {
    // Sorted by record number, so the last key of a map is the highest record. The pointers refer
    // into entries, which must stay unchanged while they are used.
    std::array<std::map<int, const Entry*>, 6> byFile;
    for (const auto& e : entries) {
        byFile[static_cast<std::size_t>(e.file)][e.record] = &e;
    }
    std::ofstream out(path);
    out << "// Generated from the screen text source; edit that, not this.\n"
        << "#include \"store/text/installed_texts.hpp\"\n\nnamespace swiss {\nnamespace {\n\n";
    for (std::size_t f = 0; f < byFile.size(); ++f) {
        const auto file = static_cast<TextFile>(f);
        out << "constexpr char image" << enumNames[f] << "[] =\n";
        const int last = byFile[f].empty() ? 0 : byFile[f].rbegin()->first;
        // Runs over the numbers, not the entries, so a gap becomes a blank record and later ones
        // keep their place: with records 1 and 3 given, record 2 is all blanks.
        for (int r = 1; r <= last; ++r) {
            const auto found = byFile[f].find(r);
            const std::string record = found == byFile[f].end()
                                           ? std::string(swiss::recordLength(file), ' ')
                                           : swiss::textRecord(found->second->text, found->second->insertColumn, file);
            out << "    " << literal(record) << "\n";
        }
        // The empty literal ends the definition and keeps it valid for a file without records,
        // whose image then has length 0.
        out << "    \"\";\n\n";
    }
    out << "}  // namespace\n\nstd::string_view installedTextFile(TextFile file) {\n    switch (file) {\n";
    for (std::size_t f = 0; f < byFile.size(); ++f) {
        // The length is passed explicitly, less the terminating zero, so the view does not depend
        // on finding a zero byte in the image.
        out << "        case TextFile::" << enumNames[f] << ":\n            return {image" << enumNames[f]
            << ", sizeof image" << enumNames[f] << " - 1};\n";
    }
    out << "    }\n    return {};\n}\n\n}  // namespace swiss\n";
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong call ends with 2, a source that is unreadable or has errors with 1.
    if (argc != 4) {
        std::cerr << "usage: textgen SOURCE NAMES_HEADER IMAGES_SOURCE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::vector<Entry> entries;
    std::set<std::string> names;
    // File and record number together, as the same number may occur in different files.
    std::set<std::pair<int, int>> records;
    std::string line;
    int number = 0;
    bool failed = false;
    while (std::getline(in, line)) {
        // Counted before comments and empty lines are skipped, so that messages give the line's
        // place in the source.
        ++number;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::string problem;
        auto entry = parse(line, problem);
        // Only a line that parsed enters its name, so a rejected line does not make a later use of
        // the name look like a second one.
        if (entry && !names.insert(entry->name).second) {
            problem = "name " + entry->name + " is used twice";
        } else if (entry && !records.insert({static_cast<int>(entry->file), entry->record}).second) {
            problem = "record is given twice";
        }
        // Reading goes on after a problem, so one run reports the bad lines together.
        if (!problem.empty()) {
            std::cerr << argv[1] << ":" << number << ": " << problem << "\n";
            failed = true;
            continue;
        }
        entries.push_back(*std::move(entry));
    }
    // Decided before either output is opened, so a faulty source leaves both generated files as
    // they were.
    if (failed) {
        return 1;
    }
    writeNames(entries, argv[2]);
    writeImages(entries, argv[3]);
    return 0;
}
