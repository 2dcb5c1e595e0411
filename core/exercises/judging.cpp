/*
 * Compares a student's answers with the sought values of an exercise and words a Finnish verdict
 * on each. judge turns away answers to values that are not sought, then a Judge reads each answer
 * once and keeps the readings in the order of exercise.sought. The verdicts are made in that same
 * order, because a wrong value may prove to be carried from an earlier one whose verdict must
 * already exist. When a verdict stays wrong, the readable answers go to explainingMistakes. Judge
 * keeps references to the exercise and pointers to the answers, so both must outlive it.
 */
#include "judging.h"

#include "answer_text.h"
#include "ascii_text.h"
#include "follow_through.h"

#include <algorithm>

namespace reittora::exercises {

namespace {

// A blank answer counts as none, and of several answers to one quantity the first that is not
// blank is used.
const Answer* answerFor(std::span<const Answer> answers, LegQuantity quantity)
{
    for (const auto& answer : answers) {
        if (answer.quantity == quantity && !trimmed(answer.text).empty())
            return &answer;
    }
    return nullptr;
}

// Right against the correct value, or against the time worked from the speed
// over ground before its rounding.
bool rightAnswer(const Exercise& exercise, const ExerciseValue& correct, double answer, Method method)
{
    if (withinTolerance(correct, answer, exercise.type, method))
        return true;
    // This second comparison can help only a running time or an arrival, since other quantities
    // give no value here.
    const auto unrounded = timeFromUnroundedSpeed(exercise, correct.quantity);
    return unrounded && withinTolerance(*unrounded, answer, exercise.type, method);
}

// The earlier value's answer as the verdict quotes it: "294,5°", or a time as written.
std::string quotedAnswer(LegQuantity quantity, double value, std::string_view written)
{
    const LegKind kind = kindOf(quantity);
    // The reading of a time is a plain number of minutes, so the verdict quotes the student's own
    // writing instead.
    if (kind == LegKind::Duration || kind == LegKind::ClockTime)
        return std::string(trimmed(written));
    return valueText({quantity, value});
}

// The answer as the student wrote it, with the unit after a bare number: "294,5°", "1 h 92 min".
std::string asWritten(LegQuantity quantity, std::string_view text)
{
    std::string written(trimmed(text));
    // A last digit shows that the unit was left out: "294,5" gains "°", while "6 kn" stays as it
    // is.
    if (!written.empty() && isDigit(written.back()))
        written += legQuantityInfo(quantity).unit;
    return written;
}

// Three states matter: no answer, an answer without a value because it could not be read, and an
// answer with its value. They lead to different verdicts.
struct Read {
    const Answer* answer = nullptr;
    std::optional<double> value;
};

class Judge {
public:
    Judge(const Exercise& exercise, std::span<const Answer> answers, Method method)
        : exercise_(exercise)
        , method_(method)
    {
        for (const auto& correct : exercise.sought) {
            Read read;
            read.answer = answerFor(answers, correct.quantity);
            if (read.answer) {
                // An unreadable answer must not stop the judging of the others. The value stays
                // empty, and verdictFor turns that into an Unreadable verdict.
                try {
                    read.value = readAnswer(correct.quantity, read.answer->text);
                } catch (const AnswerError&) {
                }
            }
            // An entry is added even without an answer, because reads_ and exercise.sought share
            // their indexes.
            reads_.push_back(read);
        }
    }

    Judgement judgement(FollowThrough followThrough)
    {
        Judgement result;
        for (std::size_t i = 0; i < exercise_.sought.size(); ++i) {
            const ExerciseValue& correct = exercise_.sought[i];
            // The flag adds 0 or 1, so an asked value counts towards the total even when it is
            // left unanswered.
            result.asked += correct.asked;
            // An intermediate value the student did not write down gets no verdict at all.
            if (!reads_[i].answer && !correct.asked)
                continue;
            // The verdicts so far are passed in so that this value can be traced to an earlier
            // answer.
            Verdict verdict = verdictFor(i, result.verdicts);
            verdict.scoresRight = verdict.kind == VerdictKind::Right
                || (verdict.kind == VerdictKind::FollowThrough && followThrough == FollowThrough::ScoredRight);
            // Only asked values score, so a right intermediate value cannot lift right above
            // asked.
            result.right += verdict.scoresRight && correct.asked;
            result.verdicts.push_back(std::move(verdict));
        }
        const bool wrong = std::any_of(result.verdicts.begin(), result.verdicts.end(),
            [](const Verdict& verdict) { return verdict.kind == VerdictKind::Wrong; });
        if (wrong) {
            std::vector<AnsweredValue> answered;
            // Right and carried answers are included too, so the explanation is sought against
            // everything that could be read.
            for (const Verdict& verdict : result.verdicts) {
                if (verdict.answered)
                    answered.push_back({verdict.quantity, *verdict.answered});
            }
            result.mistakes = explainingMistakes(exercise_, answered, method_);
            result.mistakesText = mistakesText(result.mistakes);
        }
        return result;
    }

private:
    Verdict verdictFor(std::size_t index, const std::vector<Verdict>& earlier) const
    {
        const ExerciseValue& correct = exercise_.sought[index];
        const Read& read = reads_[index];
        const std::string name = valueName(correct.quantity);
        // The verdict starts as Missing, and the checks below replace its kind in turn:
        // unreadable, right, then wrong or carried.
        Verdict verdict{correct.quantity, VerdictKind::Missing, read.value, correct, {}, std::nullopt, false};
        if (!read.answer) {
            verdict.text = name + " puuttuu: oikea " + valueText(correct);
            return verdict;
        }
        if (!read.value) {
            verdict.kind = VerdictKind::Unreadable;
            verdict.text = name + ": " + answerHint(correct.quantity);
            return verdict;
        }
        if (rightAnswer(exercise_, correct, *read.value, method_)) {
            verdict.kind = VerdictKind::Right;
            verdict.text = name + " oikein (" + valueText(correct) + ")";
            return verdict;
        }
        // Wrong is the outcome unless the value proves to be carried from an earlier answer, which
        // then replaces both kind and text.
        verdict.kind = VerdictKind::Wrong;
        verdict.text = name + " väärin: vastasit " + asWritten(correct.quantity, read.answer->text) + ", oikea "
            + valueText(correct);
        if (const auto from = carriedFrom(correct, earlier)) {
            // carriedFrom names only a quantity that has an earlier verdict with a read value, so
            // the search finds it and its answered value can be used.
            const auto source = std::find_if(earlier.begin(), earlier.end(),
                [&](const Verdict& v) { return v.quantity == *from; });
            verdict.kind = VerdictKind::FollowThrough;
            verdict.carriedFrom = from;
            verdict.text = name + " oikein " + genitiveName(*from) + " "
                + quotedAnswer(*from, *source->answered, answerTextOf(*from)) + " mukaan (jatkovirhe)";
        }
        return verdict;
    }

    std::string answerTextOf(LegQuantity quantity) const
    {
        for (std::size_t i = 0; i < exercise_.sought.size(); ++i) {
            if (exercise_.sought[i].quantity == quantity && reads_[i].answer)
                return reads_[i].answer->text;
        }
        return {};
    }

    // The nearest earlier value the student answered in the chain this one is
    // worked from, when that was not right and this one is right worked from it.
    std::optional<LegQuantity> carriedFrom(const ExerciseValue& correct, const std::vector<Verdict>& earlier) const
    {
        // Steps back past unanswered values. If KS is judged in Ohjaus and MS was not answered,
        // the search goes on to TS and then SVS.
        for (auto from = workedFrom(exercise_.type, correct.quantity); from;
             from = workedFrom(exercise_.type, *from)) {
            const auto source = std::find_if(earlier.begin(), earlier.end(),
                [&](const Verdict& v) { return v.quantity == *from; });
            // An unanswered intermediate value has no verdict and an unanswered asked one is
            // Missing; both are passed over.
            if (source == earlier.end() || source->kind == VerdictKind::Missing)
                continue;
            // The nearest answer settles the matter. If it was right, the mistake was made after
            // it, and if it could not be read, there is no number to work from.
            if (source->kind == VerdictKind::Right || !source->answered)
                return std::nullopt;
            const auto chain = chainFrom(exercise_, *from, *source->answered);
            if (!chain)
                return std::nullopt;
            // The chain can hold several values, so the one being judged is picked out by
            // quantity. verdictFor has already returned for answers without a value, so the
            // reading used here exists.
            for (const auto& value : *chain) {
                if (value.quantity == correct.quantity
                    && withinTolerance(value, *reads_[indexOf(correct.quantity)].value, exercise_.type, method_))
                    return from;
            }
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The caller passes a quantity taken from exercise.sought, so the loop finds it and the final
    // 0 only completes the function.
    std::size_t indexOf(LegQuantity quantity) const
    {
        for (std::size_t i = 0; i < exercise_.sought.size(); ++i) {
            if (exercise_.sought[i].quantity == quantity)
                return i;
        }
        return 0;
    }

    const Exercise& exercise_;
    const Method method_;
    std::vector<Read> reads_;
};

} // namespace

bool Judgement::allRight() const
{
    // The counts cover asked values only, so the verdicts are checked as well: an intermediate
    // value answered wrongly prevents a full result, while a missing one does not.
    return right == asked && std::all_of(verdicts.begin(), verdicts.end(), [](const Verdict& verdict) {
        return verdict.scoresRight || (!verdict.correct.asked && verdict.kind == VerdictKind::Missing);
    });
}

bool Judgement::answered() const
{
    // An answer that could not be read still counts as answered.
    return std::any_of(verdicts.begin(), verdicts.end(),
        [](const Verdict& verdict) { return verdict.kind != VerdictKind::Missing; });
}

bool Judgement::unreadable() const
{
    return std::any_of(verdicts.begin(), verdicts.end(),
        [](const Verdict& verdict) { return verdict.kind == VerdictKind::Unreadable; });
}

Judgement judge(const Exercise& exercise, std::span<const Answer> answers, Method method, FollowThrough followThrough)
{
    // This check comes before any judging, so an answer to a value that is not sought throws
    // instead of being dropped unnoticed. A blank field for such a value is ignored.
    for (const auto& answer : answers) {
        if (!exercise.soughtValue(answer.quantity) && !trimmed(answer.text).empty())
            throw AnswerError("Tehtävässä ei kysytä arvoa " + valueName(answer.quantity));
    }
    return Judge(exercise, answers, method).judgement(followThrough);
}

} // namespace reittora::exercises
