/*
 * Joins the label texts already in the geometry into one sentence, so rounding and decimal
 * separator are whatever those labels carry.
 */
#include "triangle_description.h"

namespace reittora {

namespace {

// A label line's value without its abbreviation: "180°" of "VS 180°".
std::string valueOf(const LabelLine& line)
{
    // Only the first space cuts, so "VN 2,0 kn" keeps its unit: "2,0 kn".
    const auto space = line.text.find(' ');
    return space == std::string::npos ? line.text : line.text.substr(space + 1);
}

std::string bothLines(const DrawnVector& vector)
{
    return vector.label[0].text + ", " + vector.label[1].text;
}

} // namespace

std::string describeTriangle(const TriangleGeometry& triangle)
{
    std::string text = bothLines(triangle.water) + "; virta " + valueOf(triangle.current.label[0]) + ", "
        + valueOf(triangle.current.label[1]) + "; " + bothLines(triangle.ground);
    // Set only in mode 2, when the tips lie at least NegligibleKnots apart.
    if (triangle.gap)
        text += "; " + triangle.gap->text;
    return text;
}

} // namespace reittora
