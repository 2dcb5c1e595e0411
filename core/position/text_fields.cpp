/*
 * Cuts text into numbered data lines and lines into trimmed fields; the views returned point into
 * the caller's text, which must outlive them.
 */
#include "text_fields.h"

namespace reittora {

std::string_view trimmedField(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> semicolonFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t semicolon = line.find(';', start);
        // At the last field the count is huge and substr clips it to the end. A line always gives
        // at least one field, and "a;" gives two, the second empty.
        fields.push_back(trimmedField(line.substr(start, semicolon - start)));
        if (semicolon == std::string_view::npos)
            return fields;
        start = semicolon + 1;
    }
}

void forEachDataLine(std::string_view text, const std::function<void(std::size_t number, std::string_view line)>& use)
{
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A "#" starts a comment anywhere, even within a field. Skipped lines still advance the
        // number, so it matches the file.
        const std::string_view line = trimmedField(raw.substr(0, raw.find('#')));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty())
            use(number, line);
    }
}

} // namespace reittora
