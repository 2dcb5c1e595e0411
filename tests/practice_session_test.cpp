// The practice pieces the window and the page share: the answer fields'
// reading, and the session's exercises and score.

#include "answer_fields.h"
#include "masked_field.h"
#include "practice_session.h"

#include <gtest/gtest.h>

#include <string>

using reittora::LegQuantity;
using namespace reittora::exercises;

TEST(AnswerFieldsTest, TheFieldAsTypedReadsAsTheAnswer)
{
    const struct {
        LegQuantity quantity;
        std::string typed;
        std::string answer;
        double value;
    } cases[] = {
        {LegQuantity::Svs, "0271", "027,1", 27.1},
        {LegQuantity::Svs, "27,1", "27,1", 27.1}, // the comma skips the empty hundreds
        {LegQuantity::Svs, "359", "359", 359},    // no decimal typed
        {LegQuantity::Nps, "062", "06,2", 6.2},
        {LegQuantity::RunningTime, "0242", "02 h 42 min", 162},
        {LegQuantity::Arrival, "0905", "09.05", 545},
    };
    for (const auto& c : cases) {
        reittora::MaskedField field(answerMask(c.quantity));
        field.enterByKeyboard();
        for (const char character : c.typed)
            field.typeCharacter(static_cast<char32_t>(character));
        const std::string answer = answerFromField(field.displayText());
        EXPECT_EQ(answer, c.answer) << c.typed;
        EXPECT_DOUBLE_EQ(readAnswer(c.quantity, answer), c.value) << c.typed;
    }
    EXPECT_EQ(answerFromField(reittora::MaskedField(answerMask(LegQuantity::RunningTime)).displayText()), "");
}

TEST(PracticeSessionTest, TheSameSeedGivesTheSameExercisesOfTheChosenTypes)
{
    PracticeSession first(42);
    PracticeSession second(42);
    for (PracticeSession* session : {&first, &second})
        session->setTypes({ExerciseType::Nvs, ExerciseType::VsVn});
    for (int n = 0; n < 8; ++n) {
        const Exercise& a = first.newExercise();
        const Exercise& b = second.newExercise();
        EXPECT_EQ(exerciseCode(a), exerciseCode(b));
        EXPECT_TRUE(a.type == ExerciseType::Nvs || a.type == ExerciseType::VsVn) << exerciseCode(a);
    }
}

TEST(PracticeSessionTest, EachExerciseCountsOnceByItsFirstAnsweredCheck)
{
    PracticeSession session(7);
    session.setTypes({ExerciseType::SpsNps});
    EXPECT_THROW(session.check({}), std::logic_error);
    const Exercise exercise = session.newExercise();
    std::vector<Answer> right;
    for (const ExerciseValue& value : exercise.sought)
        right.push_back({value.quantity, valueText(value)});
    std::vector<Answer> wrong = right;
    wrong.front().text = "1";

    session.check(std::vector<Answer>{}); // nothing answered: not counted
    EXPECT_EQ(session.scoreText(), "0/0 oikein");
    EXPECT_FALSE(session.check(wrong).allRight());
    EXPECT_TRUE(session.check(right).allRight());
    EXPECT_EQ(session.scoreText(), "0/1 oikein");

    session.newExercise();
    std::vector<Answer> nextRight;
    for (const ExerciseValue& value : session.exercise()->sought)
        nextRight.push_back({value.quantity, valueText(value)});
    EXPECT_TRUE(session.check(nextRight).allRight());
    EXPECT_EQ(session.scoreText(), "1/2 oikein");
}

