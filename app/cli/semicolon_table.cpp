#include "semicolon_table.h"

#include <algorithm>

namespace reittora::cli {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char Separator = ';';
constexpr char Quote = '"';

} // namespace

std::vector<std::string_view> tableLines(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

Record splitRecord(std::string_view line)
{
    Record record;
    std::size_t pos = 0;
    while (true) {
        std::string field;
        if (pos < line.size() && line[pos] == Quote) {
            ++pos;
            record.quoteLeftOpen = true;
            while (pos < line.size()) {
                if (line[pos] != Quote) {
                    field += line[pos++];
                } else if (pos + 1 < line.size() && line[pos + 1] == Quote) {
                    field += Quote;
                    pos += 2;
                } else {
                    ++pos;
                    record.quoteLeftOpen = false;
                    break;
                }
            }
        }
        // Unquoted text, or what follows a closing quote, is taken as it stands.
        const std::size_t end = std::min(line.find(Separator, pos), line.size());
        field.append(line.substr(pos, end - pos));
        record.fields.push_back(std::move(field));
        if (end == line.size())
            return record;
        pos = end + 1;
    }
}

std::string joinRecord(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += Separator;
        const std::string& field = fields[i];
        if (field.find_first_of(";\"") == std::string::npos) {
            line += field;
            continue;
        }
        line += Quote;
        for (const char c : field) {
            if (c == Quote)
                line += Quote;
            line += c;
        }
        line += Quote;
    }
    return line;
}

} // namespace reittora::cli
