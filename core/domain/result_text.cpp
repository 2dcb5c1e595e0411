/*
 * Adds units to formatFixed's text, so rounding, exponent form and the texts for non-finite values
 * come from there.
 */
#include "result_text.h"

#include "number_format.h"

namespace reittora {

std::string degreesText(float value, char decimalSeparator)
{
    return formatFixed(value, decimalSeparator) + "°";
}

std::string knotsText(float value, char decimalSeparator)
{
    return formatFixed(value, decimalSeparator) + " kn";
}

} // namespace reittora
