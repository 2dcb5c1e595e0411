#include "judging.h"

#include "answer_text.h"

#include <algorithm>

namespace reittora::exercises {

namespace {

const Answer* answerFor(std::span<const Answer> answers, const std::string& name)
{
    for (const auto& answer : answers) {
        if (answer.name == name && !answer.text.empty())
            return &answer;
    }
    return nullptr;
}

std::string verdictText(const Verdict& verdict)
{
    const std::string correct = valueText(verdict.correct);
    switch (verdict.kind) {
    case VerdictKind::Right:
        return verdict.name + " oikein (" + correct + ")";
    case VerdictKind::Wrong: {
        const ExerciseValue answered{verdict.name, verdict.correct.kind, *verdict.answered};
        return verdict.name + " väärin: vastasit " + valueText(answered) + ", oikea " + correct;
    }
    case VerdictKind::Missing:
        break;
    }
    return verdict.name + " puuttuu: oikea " + correct;
}

} // namespace

bool Judgement::allRight() const
{
    return right == static_cast<int>(verdicts.size()) && right >= asked;
}

Judgement judge(const Exercise& exercise, std::span<const Answer> answers, Method method)
{
    for (const auto& answer : answers) {
        if (!exercise.soughtValue(answer.name))
            throw AnswerError("Tehtävässä ei kysytä arvoa " + answer.name);
    }
    Judgement judgement;
    for (const auto& correct : exercise.sought) {
        judgement.asked += correct.asked;
        const Answer* answer = answerFor(answers, correct.name);
        if (!answer && !correct.asked)
            continue;
        Verdict verdict{correct.name, VerdictKind::Missing, std::nullopt, correct, {}, {}};
        if (answer) {
            const double value = readAnswer(correct.kind, answer->text);
            verdict.answered = value;
            if (withinTolerance(correct, value, exercise.type, method)) {
                verdict.kind = VerdictKind::Right;
                ++judgement.right;
            } else {
                verdict.kind = VerdictKind::Wrong;
                verdict.mistakes = recogniseMistakes(exercise, correct.name, value, method);
            }
        }
        verdict.text = verdictText(verdict);
        judgement.verdicts.push_back(std::move(verdict));
    }
    return judgement;
}

} // namespace reittora::exercises
