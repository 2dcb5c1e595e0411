// The practice's costs: judging answers with the mistakes looked for and
// later values worked again from earlier answers,
// making a worksheet's exercises, and writing a 30-exercise worksheet and its
// answer key as PDF files.

#include "generator.h"
#include "judging.h"
#include "worksheet_pdf.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace reittora::exercises;

// The dearest answer to judge: a leg with a card and every correction, every
// value wrong, so that every mistake is worked out.
void JudgeLegAnswers(benchmark::State& state)
{
    const Exercise leg = generateExercises({7, {ExerciseType::Ohjaus}, Level::Vaativa, 1}).front();
    const std::vector<Answer> answers{{reittora::LegQuantity::Nps, "1,0"}, {reittora::LegQuantity::Ks, "1"},
        {reittora::LegQuantity::RunningTime, "9 h 00 min"}, {reittora::LegQuantity::Arrival, "1.00"}};
    for (auto _ : state)
        benchmark::DoNotOptimize(judge(leg, answers, Method::Laskien));
}
BENCHMARK(JudgeLegAnswers)->Unit(benchmark::kMicrosecond);

// Every value of a leg answered as one mistake made throughout gives it: each
// later value is also worked again from the earlier answers it follows from.
void JudgeLegCarriedThrough(benchmark::State& state)
{
    const Exercise leg = generateExercises({7, {ExerciseType::Ohjaus}, Level::Vaativa, 1}).front();
    const MistakenSolution reversed = mistakenSolutions(leg).front();
    std::vector<Answer> answers;
    for (ExerciseValue value : leg.sought) {
        for (const ExerciseValue& mistaken : reversed.values) {
            if (mistaken.quantity == value.quantity)
                value = mistaken;
        }
        answers.push_back({value.quantity, answerText(value.quantity, shownValue(value.quantity, value.value))});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(judge(leg, answers, Method::Laskien));
}
BENCHMARK(JudgeLegCarriedThrough)->Unit(benchmark::kMicrosecond);

void JudgeTriangleAnswer(benchmark::State& state)
{
    const Exercise exercise = generateExercises({7, {ExerciseType::SvsNps}, Level::Keskitaso, 1}).front();
    const std::vector<Answer> answers{{reittora::LegQuantity::Svs, "1"}, {reittora::LegQuantity::Nps, "1,0"}};
    for (auto _ : state)
        benchmark::DoNotOptimize(judge(exercise, answers, Method::Laskien));
}
BENCHMARK(JudgeTriangleAnswer)->Unit(benchmark::kMicrosecond);

void GenerateThirtyExercises(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(generateExercises({7, {}, Level::Vaativa, 30}));
}
BENCHMARK(GenerateThirtyExercises)->Unit(benchmark::kMillisecond);

// From the request to both files written, as "tehtavat --pdf --vastaukset" does.
void WorksheetAndKeyPdf(benchmark::State& state)
{
    QTemporaryDir directory;
    const picture::WorksheetHeading heading{QStringLiteral("15.12.2026"), QStringLiteral("7"),
        QStringLiteral("keskitaso"), QString()};
    for (auto _ : state) {
        const auto exercises = generateExercises({7, {}, Level::Keskitaso, 30});
        benchmark::DoNotOptimize(picture::writeWorksheetPdf(directory.filePath("tehtavat.pdf"), exercises, heading));
        benchmark::DoNotOptimize(picture::writeAnswerKeyPdf(directory.filePath("avain.pdf"), exercises, heading));
    }
}
BENCHMARK(WorksheetAndKeyPdf)->Unit(benchmark::kMillisecond);

} // namespace
