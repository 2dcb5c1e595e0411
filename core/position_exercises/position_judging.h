#pragma once
// A student's answers to a position exercise judged: a position within 0,1 M
// of the right one (piirtäen 0,2 M), directions and deviations ±1° (±2°),
// distances ±0,1 M (±0,2 M), bounds included; the mistakes that explain the
// answers named by the same rule as the other exercises'.

#include "judging.h"
#include "position_exercise.h"
#include "position_mistake.h"
#include "tolerance.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::exercises {

// What the student wrote for the value with this key.
struct PositionAnswer {
    std::string key;
    std::string text;
};

double positionTolerance(AnswerKind kind, Method method);

// How far an answer is from the right value: M between positions, degrees
// round the circle between directions.
double positionDifference(const PositionSought& correct, const PositionSought& answer);

// The answer as read: "60°05,0'N 024°30,0'E", "045", "2,4", "+3", "3E". Throws AnswerError.
PositionSought readPositionAnswer(const PositionSought& slot, std::string_view text);

// The key of the value a sheet's column heads, by the key ("eksyma3") or the
// name as the sheet of exercises heads it ("Suunta (TS)", "Eksymä 3 (KS
// 045°)", "Linjan MS"), in either case; nothing for a column no position
// exercise seeks.
std::optional<std::string> positionAnswerKeyOf(std::string_view column);

// What to write in a field of this kind: "Kirjoita paikka, esim. 60°05,0'N 024°30,0'E".
std::string positionAnswerHint(AnswerKind kind);

struct RecognisedPositionMistake {
    PositionMistake mistake;
    std::string explanation;
};

// The short name of a mistake, for a list or a column: "eksymä suuntiman kohdalta".
std::string_view positionMistakeName(PositionMistake mistake);

// What one mistake gives: the answers worked through with it, explained with
// the exercise's own numbers.
struct PositionMistakenSolution {
    PositionMistake mistake;
    std::string explanation;
    std::vector<PositionSought> values;
};

// Every mistake the exercise gives a chance for that changes some answer
// beyond its tolerance, in the order of PositionMistake.
std::vector<PositionMistakenSolution> positionMistakenSolutions(const PositionExercise& exercise);

// The mistakes that explain the answers: with the one mistake, all else
// right, every answered value comes out within the tolerance, and at least
// one answered value is wrong. All of them where several do.
std::vector<RecognisedPositionMistake> explainingPositionMistakes(
    const PositionExercise& exercise, const std::vector<PositionSought>& answered, Method method);

struct PositionVerdict {
    std::string key;
    VerdictKind kind = VerdictKind::Missing;
    PositionSought correct;
    std::optional<PositionSought> answered;
    // "Paikka oikein (60°05,0'N 024°30,0'E)", "Etäisyys väärin: vastasit 1,5 M,
    // oikea 1,7 M", "Paikka puuttuu: oikea ...", "Paikka: Kirjoita paikka, ..."
    std::string text;
};

struct PositionJudgement {
    std::vector<PositionVerdict> verdicts; // one per sought value
    int right = 0;
    std::vector<RecognisedPositionMistake> mistakes;
    std::string mistakesText; // when some answer is wrong: the mistakes joined by "tai", or that none explains it

    bool allRight() const;
    bool answered() const;
    bool unreadable() const;
};

// Throws AnswerError for an answer to a value the exercise does not seek.
PositionJudgement judgePositionAnswers(
    const PositionExercise& exercise, std::span<const PositionAnswer> answers, Method method);

} // namespace reittora::exercises
