/*
 * Judges a student's written answers against the values an exercise seeks. judgePositionAnswers
 * takes the sought values in turn, finds the text for each, reads it with readPositionAnswer and
 * holds the gap from positionDifference against positionTolerance. Reading starts from a copy of
 * the sought value, so an answer carries the key, kind and name of the right one. When some
 * readable answer is wrong, the readable ones go together to explainingPositionMistakes.
 */
#include "position_judging.h"

#include "answer_text.h"
#include "ascii_text.h"
#include "compass_angles.h"
#include "mistakes.h"
#include "position_text.h"
#include "sailing.h"
#include "worked_step_text.h"

#include <algorithm>
#include <cmath>

namespace reittora::exercises {

namespace {

// An answer exactly on the bound counts as right, whatever the binary
// fractions of the two decimals make of their difference.
constexpr double BoundSlack = 1e-9;

// The leg's quantity whose reader and hint a kind of answer shares.
LegQuantity readAs(AnswerKind kind)
{
    // A position has no leg quantity: the functions here deal with that kind before they call
    // this, and it shares the deviation's result.
    switch (kind) {
    case AnswerKind::Direction: return LegQuantity::Ts;
    case AnswerKind::Distance: return LegQuantity::Distance;
    case AnswerKind::Position:
    case AnswerKind::Deviation: break;
    }
    return LegQuantity::Deviation;
}

// The answer with its unit after a bare number: "045°", "1,5 M".
std::string asWritten(AnswerKind kind, std::string_view text)
{
    std::string written(trimmed(text));
    // Text that ends in anything but a digit is left alone, so "1,5 M" does not gain a second
    // unit.
    if (kind != AnswerKind::Position && !written.empty() && isDigit(written.back()))
        written += legQuantityInfo(readAs(kind)).unit;
    return written;
}

// Lower case without the blanks, the part in brackets and the Finnish letters' dots.
std::string foldedColumn(std::string_view column)
{
    std::string folded;
    int depth = 0;
    for (std::size_t i = 0; i < column.size(); ++i) {
        const char c = column[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // A stray closing bracket must not take the depth below zero, or the next opening
            // bracket would no longer hide what follows it.
            depth = std::max(depth - 1, 0);
        } else if (depth > 0 || c == ' ' || c == '\t') {
            continue;
        } else if (c == '\xC3' && i + 1 < column.size()) {
            // In UTF-8 ä and ö are two bytes, the first 0xC3. The second is consumed here and
            // tells the letter in either case, so "Etäisyys" becomes "etaisyys". Other letters
            // with this first byte become '?', which no key contains.
            const char next = column[++i];
            folded += next == '\xA4' || next == '\x84' ? 'a' : next == '\xB6' || next == '\x96' ? 'o' : '?';
        } else {
            folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return folded;
}

} // namespace

std::optional<std::string> positionAnswerKeyOf(std::string_view column)
{
    // "Suunta (TS)" is "suunta" after this, and "Eksymä 3 (KS 045°)" is "eksyma3".
    std::string key = foldedColumn(column);
    if (key == "linjanms")
        key = "ms";
    static constexpr std::string_view Keys[] = {"paikka", "etaisyys", "ms", "eksyma", "suunta", "matka", "ks"};
    if (std::find(std::begin(Keys), std::end(Keys), key) != std::end(Keys))
        return key;
    // The deviations of a card's eight headings.
    if (key.size() == 7 && key.starts_with("eksyma") && key[6] >= '1' && key[6] <= '8')
        return key;
    return std::nullopt;
}

double positionTolerance(AnswerKind kind, Method method)
{
    const bool plotting = method == Method::Piirtaen;
    switch (kind) {
    case AnswerKind::Position:
    case AnswerKind::Distance: return plotting ? 0.2 : 0.1;
    case AnswerKind::Direction:
    case AnswerKind::Deviation: return plotting ? 2.0 : 1.0;
    }
    return 0;
}

double positionDifference(const PositionSought& correct, const PositionSought& answer)
{
    switch (correct.kind) {
    case AnswerKind::Position: return rhumbLine(correct.position(), answer.position()).distance;
    // The short way round: 359° against 001° is 2° apart, not 358°. The sign goes, as an error to
    // either side weighs the same.
    case AnswerKind::Direction: return std::fabs(turnBetween(correct.value, answer.value));
    case AnswerKind::Distance:
    case AnswerKind::Deviation: break;
    }
    // Signed numbers compared directly, not round the circle: +3° against −2° is 5° apart.
    return std::fabs(answer.value - correct.value);
}

PositionSought readPositionAnswer(const PositionSought& slot, std::string_view text)
{
    PositionSought answer = slot;
    if (slot.kind == AnswerKind::Position) {
        try {
            const Position position = readPosition(trimmed(text));
            answer.value = position.latitude;
            answer.longitude = position.longitude;
        } catch (const PositionError&) {
            // judgePositionAnswers catches AnswerError alone while reading, so a failed position
            // is turned into one, and its hint ends up in the verdict's text.
            throw AnswerError(positionAnswerHint(slot.kind));
        }
        return answer;
    }
    if (slot.kind != AnswerKind::Deviation) {
        answer.value = readAnswer(readAs(slot.kind), text);
        return answer;
    }
    // A deviation worked from a transit the wrong way round comes out near
    // 180°: read whatever size, so that the mistake can be named.
    std::string_view rest = trimmed(text);
    double sign = 1;
    // The hyphen and the typographic minus both count. The latter is three bytes in UTF-8, so each
    // prefix is removed by its own length.
    for (const std::string_view minus : {"-", "\u2212"}) {
        if (rest.starts_with(minus)) {
            rest.remove_prefix(minus.size());
            sign = -1;
        }
    }
    // A plus is dropped only where no minus stood before it.
    if (sign > 0 && rest.starts_with('+'))
        rest.remove_prefix(1);
    // The size goes through the reader for directions without its sign, which is put back
    // afterwards: "−178" is read as 178 and becomes −178.
    answer.value = sign * readAnswer(LegQuantity::Ts, rest);
    return answer;
}

std::string positionAnswerHint(AnswerKind kind)
{
    if (kind == AnswerKind::Position)
        return "Kirjoita paikka, esim. 60°05,0'N 024°30,0'E";
    return answerHint(readAs(kind));
}

bool PositionJudgement::allRight() const
{
    // A missing or unreadable answer prevents this just as a wrong one does. With no verdicts at
    // all it is true.
    return std::all_of(verdicts.begin(), verdicts.end(),
        [](const PositionVerdict& verdict) { return verdict.kind == VerdictKind::Right; });
}

bool PositionJudgement::answered() const
{
    // Unreadable text counts as answered, which is why the practice session asks unreadable() as
    // well before it counts an exercise.
    return std::any_of(verdicts.begin(), verdicts.end(),
        [](const PositionVerdict& verdict) { return verdict.kind != VerdictKind::Missing; });
}

bool PositionJudgement::unreadable() const
{
    return std::any_of(verdicts.begin(), verdicts.end(),
        [](const PositionVerdict& verdict) { return verdict.kind == VerdictKind::Unreadable; });
}

PositionJudgement judgePositionAnswers(
    const PositionExercise& exercise, std::span<const PositionAnswer> answers, Method method)
{
    // Done before any judging, so an answer to an unasked value gives an exception and no partial
    // result. A blank field under such a key is let through.
    for (const auto& answer : answers) {
        if (!exercise.soughtKeyed(answer.key) && !trimmed(answer.text).empty())
            throw AnswerError("Tehtävässä ei kysytä arvoa " + answer.key);
    }
    PositionJudgement judgement;
    std::vector<PositionSought> answered;
    bool wrong = false;
    for (const PositionSought& correct : exercise.sought) {
        PositionVerdict verdict{correct.key, VerdictKind::Missing, correct, std::nullopt, {}};
        // Blank texts are passed over, so of several answers with the same key the first that has
        // something in it is judged.
        const auto written = std::find_if(answers.begin(), answers.end(), [&](const PositionAnswer& answer) {
            return answer.key == correct.key && !trimmed(answer.text).empty();
        });
        if (written == answers.end()) {
            verdict.text = correct.name + " puuttuu: oikea " + soughtText(correct);
        } else {
            try {
                // If this throws, verdict.answered stays empty: the comparison below is skipped,
                // the text stays out of the search for mistakes, and the remaining values are
                // still judged.
                verdict.answered = readPositionAnswer(correct, written->text);
            } catch (const AnswerError& error) {
                verdict.kind = VerdictKind::Unreadable;
                verdict.text = correct.name + ": " + error.what();
            }
        }
        if (verdict.answered) {
            // Right answers are collected too, because a mistake has to account for them as well
            // as for the wrong ones.
            answered.push_back(*verdict.answered);
            const double apart = positionDifference(correct, *verdict.answered);
            // With 1,0 M right and 1,1 M answered, the difference in binary is slightly over 0,1;
            // the slack still makes it right.
            if (apart <= positionTolerance(correct.kind, method) + BoundSlack) {
                verdict.kind = VerdictKind::Right;
                verdict.text = correct.name + " oikein (" + soughtText(correct) + ")";
                ++judgement.right;
            } else {
                wrong = true;
                verdict.kind = VerdictKind::Wrong;
                verdict.text = correct.name + " väärin: vastasit " + asWritten(correct.kind, written->text)
                    + ", oikea " + soughtText(correct);
                if (correct.kind == AnswerKind::Position)
                    verdict.text += " (" + milesText(apart) + " sivussa)";
            }
        }
        judgement.verdicts.push_back(std::move(verdict));
    }
    // Missing and unreadable answers do not set this, so with no wrong value both the mistakes and
    // their text stay empty.
    if (wrong) {
        judgement.mistakes = explainingPositionMistakes(exercise, answered, method);
        std::vector<std::string> explanations;
        for (const auto& mistake : judgement.mistakes)
            explanations.push_back(mistake.explanation);
        judgement.mistakesText = joinedExplanations(explanations);
    }
    return judgement;
}

} // namespace reittora::exercises
