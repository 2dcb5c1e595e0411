#include "answer_text.h"

#include <cctype>
#include <optional>
#include <string>

namespace reittora::exercises {

namespace {

constexpr double MaximumDirection = 360;

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool removeSuffix(std::string_view& text, std::string_view suffix)
{
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
        return false;
    text.remove_suffix(suffix.size());
    text = trimmed(text);
    return true;
}

bool removePrefix(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    text = trimmed(text);
    return true;
}

// Digits with at most one decimal comma or point, nothing else.
std::optional<double> plainNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool separatorSeen = false;
    bool digitSeen = false;
    for (const char c : text) {
        if (c == ',' || c == '.') {
            if (separatorSeen)
                return std::nullopt;
            separatorSeen = true;
        } else if (c >= '0' && c <= '9') {
            digitSeen = true;
            if (separatorSeen) {
                scale /= 10;
                fraction += (c - '0') * scale;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digitSeen)
        return std::nullopt;
    return whole + fraction;
}

std::optional<int> wholeNumber(std::string_view text)
{
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "2 h 42 min", "2 h", "42 min", "2:42".
std::optional<double> duration(std::string_view text)
{
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        const auto hours = wholeNumber(trimmed(text.substr(0, colon)));
        const auto minutes = wholeNumber(trimmed(text.substr(colon + 1)));
        if (!hours || !minutes)
            return std::nullopt;
        return *hours * 60.0 + *minutes;
    }
    double minutes = 0;
    bool anything = false;
    if (const auto h = text.find('h'); h != std::string_view::npos) {
        const auto hours = wholeNumber(trimmed(text.substr(0, h)));
        if (!hours)
            return std::nullopt;
        minutes += *hours * 60.0;
        text = trimmed(text.substr(h + 1));
        anything = true;
    }
    if (removeSuffix(text, "min") || !text.empty()) {
        const auto rest = wholeNumber(text);
        if (!rest)
            return std::nullopt;
        minutes += *rest;
        anything = true;
    }
    if (!anything)
        return std::nullopt;
    return minutes;
}

// "12.12", "12:12", "klo 12.12", with "(+1 vrk)" after it ignored: a clock
// time is judged round the day.
std::optional<double> clockTime(std::string_view text)
{
    removePrefix(text, "klo");
    if (const auto mark = text.find('('); mark != std::string_view::npos)
        text = trimmed(text.substr(0, mark));
    const auto separator = text.find_first_of(".:");
    if (separator == std::string_view::npos)
        return std::nullopt;
    const auto hours = wholeNumber(text.substr(0, separator));
    const auto minutes = wholeNumber(text.substr(separator + 1));
    if (!hours || !minutes || *hours > 23 || *minutes > 59 || text.size() - separator - 1 != 2)
        return std::nullopt;
    return *hours * 60.0 + *minutes;
}

} // namespace

double readAnswer(ValueKind kind, std::string_view text)
{
    std::string_view rest = trimmed(text);
    std::optional<double> value;
    switch (kind) {
    case ValueKind::Direction:
    case ValueKind::Leeway:
        removeSuffix(rest, "°");
        value = plainNumber(rest);
        if (value && kind == ValueKind::Direction && *value > MaximumDirection)
            throw AnswerError("Suunnan pitää olla välillä 0-360: '" + std::string(text) + "'");
        break;
    case ValueKind::Speed:
        removeSuffix(rest, "kn");
        value = plainNumber(rest);
        break;
    case ValueKind::Distance:
        removeSuffix(rest, "M");
        value = plainNumber(rest);
        break;
    case ValueKind::Duration:
        value = duration(rest);
        break;
    case ValueKind::ClockTime:
        value = clockTime(rest);
        break;
    case ValueKind::EastWest:
        break;
    }
    if (!value)
        throw AnswerError("Vastausta '" + std::string(text) + "' ei voi lukea");
    return *value;
}

} // namespace reittora::exercises
