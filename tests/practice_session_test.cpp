// The practice session the window and the page share: its exercises and score.

#include "practice_session.h"

#include <gtest/gtest.h>

#include <string>

using reittora::LegQuantity;
using namespace reittora::exercises;

// Tests the session's two promises: equal seeds and types give equal exercises, and the score
// counts an exercise once. A session draws an exercise with newExercise, then judges answers to it
// with check, and checking before anything is drawn throws. The first check that holds an answer
// settles the score, so a later right one changes the verdict but not the count.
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
    // The right answers are the exercise's own values in written form, so they pass through the
    // same reading as a student's text.
    for (const ExerciseValue& value : exercise.sought)
        right.push_back({value.quantity, valueText(value)});
    std::vector<Answer> wrong = right;
    wrong.front().text = "1";

    session.check(std::vector<Answer>{}); // nothing answered: not counted
    EXPECT_EQ(session.scoreText(), "0/0 oikein");
    EXPECT_FALSE(session.check(wrong).allRight());
    EXPECT_TRUE(session.check(right).allRight());
    EXPECT_EQ(session.scoreText(), "0/1 oikein");

    // A new exercise opens the count again: one right after one wrong turns 0/1 into 1/2.
    session.newExercise();
    std::vector<Answer> nextRight;
    for (const ExerciseValue& value : session.exercise()->sought)
        nextRight.push_back({value.quantity, valueText(value)});
    EXPECT_TRUE(session.check(nextRight).allRight());
    EXPECT_EQ(session.scoreText(), "1/2 oikein");
}

