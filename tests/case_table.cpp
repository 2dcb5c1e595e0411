/*
 * Turns tab-separated tables into rows keyed by column name, splits the lists inside cells, and
 * plays written keystrokes into a masked field. The same splitter serves both the lines and,
 * called by the tests, the cells. An unreadable file, an overlong row or an unknown key name is
 * reported as a failure of the running test, and the code carries on.
 */
#include "case_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace reittora::cases {

std::vector<Row> readTable(std::string_view name)
{
    const std::string path = std::string(REITTORA_CASES_DIR) + "/" + std::string(name);
    std::ifstream file(path);
    std::vector<Row> rows;
    if (!file) {
        // Without this failure a test looping over the rows would pass having checked nothing.
        ADD_FAILURE() << "cannot read " << path;
        return rows;
    }
    std::vector<std::string> columns;
    std::string line;
    int lineNumber = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> cells = splitList(line, '\t');
        // The first line that is neither empty nor a comment names the columns.
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        // A row whose last cells are empty ends early.
        if (cells.size() > columns.size()) {
            ADD_FAILURE() << path << ":" << lineNumber << ": " << cells.size() << " cells for " << columns.size()
                          << " columns";
            continue;
        }
        Row row;
        // Missing cells become empty strings, so looking up any column with at() succeeds.
        for (std::size_t i = 0; i < columns.size(); ++i)
            row[columns[i]] = i < cells.size() ? cells[i] : std::string();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> splitList(const std::string& cell, char separator)
{
    std::vector<std::string> items;
    // An empty cell is an empty list, not a list of one empty item. Elsewhere empty items are
    // kept: "a,,b" split at commas gives three.
    if (cell.empty())
        return items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cell.find(separator, start);
        items.push_back(cell.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return items;
        start = end + 1;
    }
}

namespace {

MaskedField::Key editingKey(std::string_view name)
{
    using Key = MaskedField::Key;
    constexpr std::pair<std::string_view, Key> keys[] = {
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Home", Key::Home},
        {"End", Key::End},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"Delete", Key::Delete},
        {"Backspace", Key::Backspace},
        {"Escape", Key::Escape},
    };
    for (const auto& [keyName, key] : keys) {
        if (keyName == name)
            return key;
    }
    ADD_FAILURE() << "no editing key named " << name;
    return Key::Up;
}

} // namespace

std::string sendKeystrokes(MaskedField& field, std::string_view text)
{
    std::string accepted;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A '<' with no '>' after it is typed as an ordinary character.
        const std::size_t close = text[pos] == '<' ? text.find('>', pos) : std::string_view::npos;
        bool ok = false;
        if (close == std::string_view::npos) {
            // Types one byte at a time, so a character beyond ASCII has to be written as a code,
            // such as <U+00E4>. The cast keeps high bytes from turning negative.
            ok = field.typeCharacter(static_cast<unsigned char>(text[pos++]));
        } else {
            const std::string name(text.substr(pos + 1, close - pos - 1));
            if (name.starts_with("U+"))
                ok = field.typeCharacter(static_cast<char32_t>(std::stoul(name.substr(2), nullptr, 16)));
            else
                ok = field.pressKey(editingKey(name));
            pos = close + 1;
        }
        // One sign for each keystroke, not each character of text: "1<Left>" gives two.
        accepted += ok ? '+' : '-';
    }
    return accepted;
}

} // namespace reittora::cases
