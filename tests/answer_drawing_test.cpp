// The picture of a judged answer laid out as every triangle is: over generated
// exercises with wrong answers, the answers' labels meet no other label, the
// triangle's own included, and stay in the view.

#include "answer_drawing.h"
#include "answer_overlay.h"
#include "generator.h"
#include "number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace reittora::exercises;
using reittora::BoxSize;
using reittora::PixelRect;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Text about as wide as the picture's font draws it.
BoxSize textSize(const std::vector<std::string>& lines)
{
    constexpr double CharacterWidth = 6.5;
    constexpr double LineHeight = 15;
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    return {static_cast<double>(longest) * CharacterWidth + 4, LineHeight * static_cast<double>(lines.size())};
}

reittora::LabelSizes labelSizes(const reittora::TriangleGeometry& g)
{
    const auto vector = [](const reittora::DrawnVector& v) { return textSize({v.label[0].text, v.label[1].text}); };
    return {vector(g.water), vector(g.current), vector(g.ground), g.gap ? textSize({g.gap->text}) : BoxSize{},
        textSize({g.scaleBar.text}), textSize({"N"})};
}

bool overlap(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

std::string boxText(const PixelRect& r)
{
    std::ostringstream text;
    text << "[" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "]";
    return text.str();
}

// Answers off the right ones by the given share: every asked direction and
// speed, and the leg's headings, which are drawn as the water vector.
std::vector<Answer> wrongAnswers(const Exercise& exercise, double by)
{
    std::vector<Answer> answers;
    for (const ExerciseValue& value : exercise.sought) {
        const auto kind = kindOf(value.quantity);
        if (kind == reittora::LegKind::Direction)
            answers.push_back({value.quantity, reittora::formatFixed(static_cast<float>(value.value + 40 * by), ',')});
        else if (kind == reittora::LegKind::Speed)
            answers.push_back({value.quantity, reittora::formatFixed(static_cast<float>(value.value * (1 + by)), ',')});
    }
    return answers;
}

TEST(AnswerDrawing, AnswerLabelsMeetNoOtherLabelOverGeneratedExercises)
{
    const BoxSize view{360, 300}; // the practice window's picture at the window's own size
    int drawn = 0;
    for (const Level level : {Level::Helppo, Level::Keskitaso, Level::Vaativa}) {
        for (const double by : {-0.3, 0.15, 0.4}) {
            for (const Exercise& exercise : generateExercises({11, {}, level, 24})) {
                const std::vector<Answer> answers = wrongAnswers(exercise, by);
                const auto overlay = answerOverlay(exercise, answers);
                if (!overlay || overlay->answers.empty())
                    continue;
                const AnswerDrawing drawing = answerDrawing(*overlay, ',');
                std::vector<BoxSize> answerSizes;
                for (const AnswerLine& line : drawing.answers)
                    answerSizes.push_back(textSize(linesOf(line.label)));
                const reittora::TriangleLayout layout
                    = layoutAnswerDrawing(drawing, labelSizes(drawing.triangle), answerSizes, view);

                std::ostringstream failing;
                failing << exerciseCode(exercise) << " answered";
                for (const Answer& answer : answers)
                    failing << " " << valueName(answer.quantity) << " " << answer.text;
                ASSERT_EQ(layout.overlayLabels.size(), drawing.answers.size()) << failing.str();
                EXPECT_TRUE(layout.clear) << failing.str();

                std::vector<std::pair<std::string, PixelRect>> labels = {{"water", layout.water.box},
                    {"current", layout.current.box}, {"ground", layout.ground.box},
                    {"scale bar", layout.scaleBarLabel.box}, {"north", layout.northLabel.box}};
                if (layout.gap)
                    labels.emplace_back("gap", layout.gap->box);
                for (std::size_t i = 0; i < layout.overlayLabels.size(); ++i) {
                    const PixelRect& box = layout.overlayLabels[i].box;
                    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right() <= view.width
                        && box.bottom() <= view.height)
                        << failing.str() << ": " << drawing.answers[i].label << " " << boxText(box);
                    for (const auto& [name, other] : labels)
                        EXPECT_FALSE(overlap(box, other)) << failing.str() << ": " << drawing.answers[i].label << " "
                                                          << boxText(box) << " over " << name << " " << boxText(other);
                    labels.emplace_back(drawing.answers[i].label, box);
                }
                ++drawn;
            }
        }
    }
    // The answers were wrong enough to be drawn in most exercises.
    EXPECT_GT(drawn, 100);
}

// The case that printed three labels over each other: the ground vector's
// direction and speed both wrong, their lines from one point.
TEST(AnswerDrawing, TwoAnswersOnOneVectorGetTheirOwnPlaces)
{
    const Exercise exercise = exerciseFromGiven(ExerciseType::SpsNps,
        {{reittora::LegQuantity::Svs, 205}, {reittora::LegQuantity::Nvs, 6.5}, {reittora::LegQuantity::Vs, 14},
            {reittora::LegQuantity::Vn, 1.5}});
    const std::vector<Answer> answers{{reittora::LegQuantity::Sps, "186,9"}, {reittora::LegQuantity::Nps, "8,4"}};
    const auto overlay = answerOverlay(exercise, answers);
    ASSERT_TRUE(overlay);
    const AnswerDrawing drawing = answerDrawing(*overlay, ',');
    ASSERT_EQ(drawing.answers.size(), 2u);
    const std::vector<BoxSize> sizes{textSize({drawing.answers[0].label}), textSize({drawing.answers[1].label})};
    const auto layout = layoutAnswerDrawing(drawing, labelSizes(drawing.triangle), sizes, {260, 220});
    EXPECT_EQ(drawing.answers[0].label, "vastaus SPS 186,9°");
    EXPECT_FALSE(overlap(layout.overlayLabels[0].box, layout.overlayLabels[1].box));
    for (const auto& label : layout.overlayLabels)
        EXPECT_FALSE(overlap(label.box, layout.ground.box)) << boxText(label.box) << boxText(layout.ground.box);
    EXPECT_TRUE(layout.clear);
}


// The triangle of an answer and of the key reads what the results read: each
// value the exercise seeks as its answer is written ("VS 269,9°", not "VS
// 270°") and in the results' colour, whatever the main window's mode seeks.
TEST(AnswerDrawing, TheTrianglesLabelsReadTheExercisesAnswers)
{
    for (const Level level : {Level::Helppo, Level::Keskitaso, Level::Vaativa}) {
        for (const Exercise& exercise : generateExercises({5, {}, level, 30})) {
            const auto overlay = answerOverlay(exercise, {});
            if (!overlay)
                continue;
            const reittora::TriangleGeometry triangle = answerDrawing(*overlay, ',').triangle;
            for (const reittora::DrawnVector* vector : {&triangle.water, &triangle.current, &triangle.ground}) {
                for (const reittora::LabelLine& label : vector->label) {
                    const std::string name = label.text.substr(0, label.text.find(' '));
                    const auto answer = std::find_if(exercise.sought.begin(), exercise.sought.end(),
                        [&](const ExerciseValue& value) { return valueName(value) == name; });
                    SCOPED_TRACE(exerciseCode(exercise) + ": " + label.text);
                    EXPECT_EQ(label.sought, answer != exercise.sought.end());
                    if (answer != exercise.sought.end()) {
                        EXPECT_EQ(label.text, name + " " + valueText(*answer));
                    }
                }
            }
        }
    }
}

} // namespace
