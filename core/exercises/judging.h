#pragma once
// A student's answers judged against an exercise's: one verdict per sought
// value, in Finnish, with the mistakes that explain a wrong one.

#include "answer_text.h"
#include "exercise.h"
#include "mistakes.h"
#include "tolerance.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reittora::exercises {

// What the student wrote for one sought value.
struct Answer {
    LegQuantity quantity;
    std::string text;
};

enum class VerdictKind { Right, Wrong, Missing };

struct Verdict {
    LegQuantity quantity;
    VerdictKind kind;
    std::optional<double> answered; // the answer as read; none when missing
    ExerciseValue correct;
    // "SVS oikein (27,1°)", "NPS väärin: vastasit 5,2 kn, oikea 6,2 kn",
    // "KS puuttuu: oikea 276,0°"
    std::string text;
    std::vector<RecognisedMistake> mistakes; // for a wrong answer
};

struct Judgement {
    std::vector<Verdict> verdicts; // one per sought value, in the exercise's order
    int right = 0;                 // verdicts that are right
    int asked = 0;                 // the values the exercise asks for

    // Every asked value right and no answer wrong.
    bool allRight() const;
};

// Judges what was answered. An intermediate value the exercise does not ask for
// is judged only when answered. Throws AnswerError for an answer that cannot
// be read, and for an answer to a value the exercise does not seek.
Judgement judge(const Exercise& exercise, std::span<const Answer> answers, Method method);

} // namespace reittora::exercises
