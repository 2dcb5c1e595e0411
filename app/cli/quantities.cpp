#include "quantities.h"

#include "ascii_text.h"
#include "conversions.h"
#include "number_format.h"

#include <cstddef>

namespace reittora::cli {

namespace {

// Results are written for readers used to the decimal comma, whatever the locale.
constexpr char ResultSeparator = ',';

// What the window's field for a quantity takes, as a message states it.
std::string rangeText(Quantity quantity)
{
    const QuantityInfo& info = quantityInfo(quantity);
    if (info.decimals == 0)
        return "kokonaisluku välillä 0-" + std::string(info.maximumText);
    return "välillä 0-" + std::string(info.maximumText) + ", enintään yksi desimaali";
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
    // The number syntax also takes a sign, an exponent and a separator alone; the
    // window's fields hold none of these.
    const std::optional<NumberParts> number = numberParts(text, separator);
    if (!number || number->sign != 0 || number->hasExponent || (number->whole.empty() && number->fraction.empty()))
        return std::nullopt;
    const QuantityInfo& limits = quantityInfo(quantity);
    // "90," is no more a whole degree than "90,0" is.
    if (number->hasSeparator && (limits.decimals == 0 || number->fraction.size() > limits.decimals))
        return std::nullopt;
    try {
        const long double value = textToFloat(text, separator);
        if (value > limits.maximum)
            return std::nullopt;
        return static_cast<float>(value);
    } catch (const ConversionError&) {
        // Digits beyond any long double.
        return std::nullopt;
    }
}

std::string resultText(Quantity quantity, float value)
{
    return valueText(quantity, value, ResultSeparator);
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
    return std::string(name) + ": arvo '" + std::string(text) + "' ei kelpaa, pitää olla " + rangeText(quantity);
}

} // namespace reittora::cli
