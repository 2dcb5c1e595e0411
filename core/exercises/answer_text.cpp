#include "answer_text.h"

#include "ascii_text.h"
#include "leg_errors.h"
#include "leg_input.h"

#include <optional>
#include <string>

namespace reittora::exercises {

namespace {

// Answers carry the one decimal results are shown with.
constexpr std::size_t AnswerDecimals = 1;

void removeSuffix(std::string_view& text, std::string_view suffix)
{
    if (text.ends_with(suffix))
        text = trimmed(text.substr(0, text.size() - suffix.size()));
}

std::optional<int> digits(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "2 h 71 min": hours and more than 59 minutes, which the leg's reading refuses.
std::optional<double> overlongDuration(std::string_view text)
{
    const std::size_t h = text.find('h');
    if (h == std::string_view::npos || !text.ends_with("min"))
        return std::nullopt;
    const auto hours = digits(trimmed(text.substr(0, h)));
    const auto minutes = digits(trimmed(text.substr(h + 1, text.size() - h - 1 - 3)));
    if (!hours || !minutes || *minutes < 60 || *minutes > 99)
        return std::nullopt;
    return *hours * 60.0 + *minutes;
}

} // namespace

double readAnswer(LegQuantity quantity, std::string_view text)
{
    std::string_view rest = trimmed(text);
    const LegKind kind = kindOf(quantity);
    switch (kind) {
    case LegKind::Direction:
    case LegKind::Angle:
    case LegKind::EastWest:
        removeSuffix(rest, "°");
        break;
    case LegKind::Speed:
        removeSuffix(rest, "kn");
        break;
    case LegKind::Distance:
        removeSuffix(rest, "M");
        break;
    case LegKind::Duration:
        if (const auto minutes = overlongDuration(rest))
            return *minutes;
        break;
    case LegKind::ClockTime:
        if (rest.starts_with("klo"))
            rest = trimmed(rest.substr(3));
        if (const std::size_t mark = rest.find('('); mark != std::string_view::npos)
            rest = trimmed(rest.substr(0, mark));
        break;
    }
    // A duration or a clock time is read as a typed one is, whichever value it answers.
    LegQuantity readAs = quantity;
    if (kind == LegKind::Duration)
        readAs = LegQuantity::Elapsed;
    if (kind == LegKind::ClockTime)
        readAs = LegQuantity::Departure;
    try {
        return readLegValue(readAs, rest, AnswerDecimals);
    } catch (const LegInputError& error) {
        throw AnswerError(error.messageNaming(valueName(quantity)));
    }
}

} // namespace reittora::exercises
