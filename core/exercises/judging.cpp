#include "judging.h"

#include "answer_text.h"

#include <algorithm>

namespace reittora::exercises {

namespace {

const Answer* answerFor(std::span<const Answer> answers, LegQuantity quantity)
{
    for (const auto& answer : answers) {
        if (answer.quantity == quantity && !answer.text.empty())
            return &answer;
    }
    return nullptr;
}

std::string verdictText(const Verdict& verdict)
{
    const std::string name = valueName(verdict.quantity);
    const std::string correct = valueText(verdict.correct);
    switch (verdict.kind) {
    case VerdictKind::Right:
        return name + " oikein (" + correct + ")";
    case VerdictKind::Wrong:
        return name + " väärin: vastasit " + valueText({verdict.quantity, *verdict.answered}) + ", oikea " + correct;
    case VerdictKind::Missing:
        break;
    }
    return name + " puuttuu: oikea " + correct;
}

} // namespace

bool Judgement::allRight() const
{
    return right == static_cast<int>(verdicts.size());
}

Judgement judge(const Exercise& exercise, std::span<const Answer> answers, Method method)
{
    for (const auto& answer : answers) {
        if (!exercise.soughtValue(answer.quantity))
            throw AnswerError("Tehtävässä ei kysytä arvoa " + valueName(answer.quantity));
    }
    Judgement judgement;
    for (const auto& correct : exercise.sought) {
        judgement.asked += correct.asked;
        const Answer* answer = answerFor(answers, correct.quantity);
        if (!answer && !correct.asked)
            continue;
        Verdict verdict{correct.quantity, VerdictKind::Missing, std::nullopt, correct, {}, {}};
        if (answer) {
            const double value = readAnswer(correct.quantity, answer->text);
            verdict.answered = value;
            if (withinTolerance(correct, value, exercise.type, method)) {
                verdict.kind = VerdictKind::Right;
                ++judgement.right;
            } else {
                verdict.kind = VerdictKind::Wrong;
                verdict.mistakes = recogniseMistakes(exercise, correct.quantity, value, method);
            }
        }
        verdict.text = verdictText(verdict);
        judgement.verdicts.push_back(std::move(verdict));
    }
    return judgement;
}

} // namespace reittora::exercises
