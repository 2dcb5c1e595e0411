#pragma once
// A student's answers judged against an exercise's: one verdict per sought
// value, in Finnish. A later value carried correctly from the student's own
// wrong earlier one is a follow-through error ("jatkovirhe"), and the
// mistakes that explain all the answers together are named.

#include "answer_text.h"
#include "exercise.h"
#include "mistakes.h"
#include "tolerance.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::exercises {

// What the student wrote for one sought value.
struct Answer {
    LegQuantity quantity;
    std::string text;
};

enum class VerdictKind {
    Right,
    Wrong,
    Missing,
    FollowThrough, // wrong, but right as worked from the student's own wrong earlier value
    Unreadable,    // not a value: not judged
};

struct Verdict {
    LegQuantity quantity;
    VerdictKind kind;
    std::optional<double> answered; // the answer as read; none when missing or unreadable
    ExerciseValue correct;
    // "SVS oikein (27,1°)", "NPS väärin: vastasit 5,2 kn, oikea 6,2 kn",
    // "TS oikein SVS:n 294,5° mukaan (jatkovirhe)", "KS puuttuu: oikea 276,0°",
    // "SVS: Kirjoita luku, esim. 139,8"
    std::string text;
    std::optional<LegQuantity> carriedFrom; // a follow-through error: the earlier value it was worked from
    bool scoresRight = false;               // right, or a follow-through error scored as right
};

// How a follow-through error scores: as right, as Finnish teachers commonly
// mark a carried error once, or as wrong.
enum class FollowThrough { ScoredRight, ScoredWrong };

struct Judgement {
    std::vector<Verdict> verdicts; // one per sought value, in the exercise's order
    int right = 0;                 // asked values whose verdict scores as right
    int asked = 0;                 // the values the exercise asks for
    // The mistakes that explain the answers, when some answer is wrong.
    std::vector<RecognisedMistake> mistakes;
    // For the student, when some answer is wrong: the mistakes, or that none explains it.
    std::string mistakesText;

    // Every asked value scores as right, and so does every intermediate one answered.
    bool allRight() const;
    // Some value was answered, readable or not.
    bool answered() const;
    // Some answer could not be read.
    bool unreadable() const;
};

// Judges what was answered. An intermediate value the exercise does not ask for
// is judged only when answered. Throws AnswerError for an answer to a value
// the exercise does not seek.
Judgement judge(const Exercise& exercise, std::span<const Answer> answers, Method method,
    FollowThrough followThrough = FollowThrough::ScoredRight);

} // namespace reittora::exercises
