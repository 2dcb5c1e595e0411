#include "leg_picture.h"

#include "leg_text.h"

#include <algorithm>
#include <string>

namespace reittora {

namespace {

constexpr char Separator = ',';

std::optional<double> stepValue(const LegResult& result, LegQuantity quantity)
{
    const auto step = std::find_if(result.steps.begin(), result.steps.end(),
        [&](const LegStep& s) { return s.kind == StepKind::Value && s.quantity == quantity; });
    return step == result.steps.end() ? std::nullopt : std::optional<double>(step->value);
}

// A label line as the results write the value, found or given.
LabelLine resultLabel(const LegResult& result, Quantity quantity, float drawn)
{
    const LegQuantity inLeg = legQuantity(quantity);
    const std::optional<double> found = result.valueOf(inLeg);
    return {resultLine({inLeg, found.value_or(drawn)}), found.has_value()};
}

TriangleGeometry labelledTriangle(const LegResult& result, const SolvedTriangle& triangle)
{
    TriangleLabels labels;
    for (std::size_t i = 0; i < AllQuantities.size(); ++i)
        labels[i] = resultLabel(result, AllQuantities[i], stateField(triangle.state, AllQuantities[i]));
    return triangleGeometry(triangle, labels, Separator);
}

// The fix's offset as a triangle with no water vector: the current runs from
// the DR position, where the water vector's dot stands, to the fix, where the
// ground vector is made a dot of its own.
std::optional<TriangleGeometry> fixPicture(const LegResult& result)
{
    const std::optional<double> direction = stepValue(result, LegQuantity::OffsetDirection);
    const std::optional<double> distance = stepValue(result, LegQuantity::OffsetDistance);
    if (!direction || !distance)
        return std::nullopt;
    SolvedTriangle offset{0, {}};
    offset.state.Svs = static_cast<float>(*direction);
    offset.state.Vs = static_cast<float>(*direction);
    offset.state.Vn = static_cast<float>(*distance);
    offset.state.Sps = static_cast<float>(*direction);
    offset.state.Nps = static_cast<float>(*distance);
    TriangleLabels labels;
    const auto at = [](Quantity quantity) { return static_cast<std::size_t>(quantity); };
    labels[at(Quantity::Svs)] = {std::string(DrPositionLabel[0]), false};
    labels[at(Quantity::Nvs)] = {std::string(DrPositionLabel[1]), false};
    labels[at(Quantity::Vs)] = resultLabel(result, Quantity::Vs, offset.state.Vs);
    labels[at(Quantity::Vn)] = resultLabel(result, Quantity::Vn, 0);
    labels[at(Quantity::Sps)] = {std::string(FixLabel[0]), false};
    labels[at(Quantity::Nps)] = {std::string(FixLabel[1]), false};
    TriangleGeometry picture = triangleGeometry(offset, labels, Separator);
    picture.ground.start = picture.ground.end;
    picture.ground.dot = true;
    // The drawing is in miles, not knots: "5 kn" is "5 M".
    std::string& scale = picture.scaleBar.text;
    scale = scale.substr(0, scale.rfind(' ')) + std::string(legQuantityInfo(LegQuantity::Distance).unit);
    return picture;
}

} // namespace

std::optional<TriangleGeometry> legPicture(const LegResult& result)
{
    if (result.triangle)
        return labelledTriangle(result, *result.triangle);
    return fixPicture(result);
}

} // namespace reittora
