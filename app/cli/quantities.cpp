#include "quantities.h"

#include "ascii_text.h"
#include "conversions.h"
#include "number_format.h"
#include "result_text.h"

#include <algorithm>
#include <cstddef>

namespace reittora::cli {

namespace {

// Results are written for readers used to the decimal comma, whatever the locale.
constexpr char ResultSeparator = ',';

enum class Kind { Direction, Speed, CurrentSpeed };

// What the window's field for each kind takes.
struct Range {
    long double maximum;
    std::size_t decimals;
    std::string_view text;
};

// In the order of Kind.
constexpr Range Ranges[] = {
    {360, 0, "kokonaisluku välillä 0-360"},
    {99.9L, 1, "välillä 0-99,9, enintään yksi desimaali"},
    {9.9L, 1, "välillä 0-9,9, enintään yksi desimaali"},
};

// In the order of Quantity.
constexpr Kind Kinds[] = {
    Kind::Direction,    // SPS
    Kind::Speed,        // NPS
    Kind::Direction,    // SVS
    Kind::Speed,        // NVS
    Kind::Direction,    // VS
    Kind::CurrentSpeed, // VN
};

Kind kindOf(Quantity quantity)
{
    return Kinds[static_cast<std::size_t>(quantity)];
}

const Range& range(Quantity quantity)
{
    return Ranges[static_cast<std::size_t>(kindOf(quantity))];
}

} // namespace

std::string optionName(Quantity quantity)
{
    return "--" + asciiLower(abbreviation(quantity));
}

std::optional<Quantity> quantityNamed(std::string_view name)
{
    for (const Quantity quantity : AllQuantities) {
        if (equalIgnoringCase(name, abbreviation(quantity)))
            return quantity;
    }
    return std::nullopt;
}

std::optional<float> readQuantity(Quantity quantity, std::string_view text)
{
    text = trimmed(text);
    const char separator = text.find(',') != std::string_view::npos ? ',' : '.';
    long double value = 0;
    try {
        value = textToFloat(text, separator);
    } catch (const ConversionError&) {
        return std::nullopt;
    }

    // The conversion also takes a sign, an exponent and a separator alone; the
    // window's fields hold none of these.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!std::all_of(text.begin(), text.end(), [&](char c) { return isDigit(c) || c == separator; })
        || std::none_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    const Range& limits = range(quantity);
    const std::size_t separatorAt = text.find(separator);
    if (separatorAt != std::string_view::npos) {
        // "90," is no more a whole degree than "90,0" is.
        const std::size_t decimals = text.size() - separatorAt - 1;
        if (limits.decimals == 0 || decimals > limits.decimals)
            return std::nullopt;
    }
    if (value > limits.maximum)
        return std::nullopt;
    return static_cast<float>(value);
}

std::string resultText(Quantity quantity, float value)
{
    return isDirection(quantity) ? degreesText(value, ResultSeparator) : knotsText(value, ResultSeparator);
}

std::string sheetCellText(float value)
{
    return formatFixed(value, ResultSeparator);
}

std::string missingMessage(std::string_view name)
{
    return "puuttuu " + std::string(name);
}

std::string invalidValueMessage(Quantity quantity, std::string_view name, std::string_view text)
{
    return std::string(name) + ": arvo '" + std::string(text) + "' ei kelpaa, pitää olla "
        + std::string(range(quantity).text);
}

} // namespace reittora::cli
