// The leg's picture says what its results say: over the case table of whole
// legs, every value the leg found is labelled with its result line in the
// results' colour, and every other label is a given value or a mark.

#include "case_table.h"
#include "leg_calculation.h"
#include "leg_picture.h"
#include "leg_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace reittora {
namespace {

// Gathers the lines of all three vectors into one list, since the test asks whether a label is in
// the picture and not which vector bears it. The loop goes over pointers to avoid copying the
// vectors.
std::vector<LabelLine> labelsOf(const TriangleGeometry& picture)
{
    std::vector<LabelLine> labels;
    for (const DrawnVector* vector : {&picture.water, &picture.current, &picture.ground})
        labels.insert(labels.end(), vector->label.begin(), vector->label.end());
    return labels;
}

TEST(LegPicture, LabelsSayWhatTheResultsSayOverTheCaseTable)
{
    for (const cases::Row& row : cases::readTable("legs.tsv")) {
        // Adds the calculation and its given values to every failure below, which would otherwise
        // not tell which row of the table it came from.
        SCOPED_TRACE(row.at("calculation") + " " + row.at("given"));
        const LegCalculation* calculation = legCalculationNamed(row.at("calculation"));
        ASSERT_NE(calculation, nullptr);
        std::map<LegQuantity, std::string> texts;
        for (const std::string& given : cases::splitList(row.at("given"))) {
            // Each given entry is written name=value and cut at the first equals sign. An unknown
            // name ends the whole test, because the leg would otherwise be solved without that
            // value.
            const std::size_t equals = given.find('=');
            const auto quantity = legQuantityNamed(given.substr(0, equals));
            ASSERT_TRUE(quantity.has_value()) << given;
            texts[*quantity] = given.substr(equals + 1);
        }
        const LegResult result = solveLegFields(calculation->road, texts, std::nullopt);
        std::vector<std::string> results;
        for (const LegValue& value : result.values)
            results.push_back(resultLine(value));
        // Checks the results against the table first; the picture is then held against these same
        // lines.
        EXPECT_EQ(results, cases::splitList(row.at("results")));

        // A leg may have no picture. The label list is then empty, which passes only if none of
        // its results is marked as belonging to the triangle.
        const std::optional<TriangleGeometry> picture = legPicture(result);
        const std::vector<LabelLine> labels = picture ? labelsOf(*picture) : std::vector<LabelLine>();
        for (const LegValue& value : result.values) {
            if (!legQuantityInfo(value.quantity).triangle)
                continue;
            // The text and the sought flag must both match, so a result drawn as if it were a
            // given value fails.
            const LabelLine expected{resultLine(value), true};
            EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end()) << expected.text;
        }
        // The other direction: a label is marked as sought exactly when its text is one of the
        // result lines. This catches a given value drawn in the results' colour, which the loop
        // above cannot see.
        for (const LabelLine& label : labels) {
            const bool listed = std::find(results.begin(), results.end(), label.text) != results.end();
            EXPECT_EQ(label.sought, listed) << label.text;
        }
    }
}

} // namespace
} // namespace reittora
