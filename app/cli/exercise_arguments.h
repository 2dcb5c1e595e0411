#pragma once
// The command line of practice: "tehtavat" makes a worksheet, its answer key
// and a sheet of the exercises; "tarkista" judges one exercise's answers, or
// grades a class's answers in a sheet.

#include "exercise.h"
#include "generator.h"
#include "judging.h"
#include "position_exercise.h"
#include "position_judging.h"
#include "tolerance.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace reittora::cli {

inline constexpr std::string_view ExercisesCommand = "tehtavat";
inline constexpr std::string_view CheckCommand = "tarkista";

// tehtavat --maara N --siemen S [--lajit a,b] [--taso T] [--pdf F] [--vastaukset F] [--csv F]
struct ExercisesRequest {
    exercises::ExerciseRequest exercises;
    std::optional<std::string> worksheetPath;
    std::optional<std::string> keyPath;
    std::optional<std::string> sheetPath; // "-" for standard output
};

// tarkista LAJI --given ... --answer ... [--tarkkuus laskien|piirtaen] [--jatkovirhe ei] [--ratkaisu kylla],
// or tarkista --koodi KOODI --answer ...
struct CheckRequest {
    exercises::ExerciseType type;
    std::vector<exercises::ExerciseValue> given;
    std::optional<DeviationCard> card;
    std::vector<exercises::Answer> answers;
    exercises::Method method = exercises::Method::Laskien;
    exercises::FollowThrough followThrough = exercises::FollowThrough::ScoredRight;
    std::optional<exercises::Exercise> coded; // the exercise named by its code, in place of the given values
    bool showSolution = false;                // the solution also without an answer
};

// tarkista --csv F [--siemen S [--lajit a,b | --tyyppi a,b] [--taso T]] [--tarkkuus M]
struct GradingRequest {
    std::string path; // "-" for standard input
    // The worksheet the rows' numbers refer to, where rows carry no exercise code.
    std::optional<exercises::ExerciseRequest> worksheet;
    // --tyyppi: the worksheet is of these position types.
    std::optional<std::vector<exercises::PositionExerciseType>> positionTypes;
    exercises::Method method = exercises::Method::Laskien;
    exercises::FollowThrough followThrough = exercises::FollowThrough::ScoredRight;
};

// tehtavat --tyyppi ristisuuntima,linja --maara N --siemen S [--taso T] [--pdf F] [--vastaukset F] [--csv F]:
// exercises on the practice area's chart; "--vastaukset -" prints the key after the exercises.
struct PositionExercisesRequest {
    std::uint64_t seed = 1;
    int count = 1;
    std::vector<exercises::PositionExerciseType> types;
    exercises::Level level = exercises::Level::Keskitaso;
    std::optional<std::string> worksheetPath;
    std::optional<std::string> keyPath; // "-": the key as text after the exercises
    std::optional<std::string> sheetPath; // "-" for standard output
};

// tarkista ristisuuntima --koodi KOODI --paikka "60°05,0'N 024°30,0'E" [--tarkkuus M] [--selitys]
struct PositionCheckRequest {
    exercises::PositionExercise exercise;
    std::vector<exercises::PositionAnswer> answers;
    exercises::Method method = exercises::Method::Laskien;
    bool showSolution = false; // the worked steps after the verdicts (--selitys, or --ratkaisu kylla)
};

using ExerciseCommand = std::variant<ExercisesRequest, CheckRequest, GradingRequest, PositionExercisesRequest,
    PositionCheckRequest>;

// The arguments after the command's word ("tehtavat" or "tarkista"). Throws UsageError.
ExerciseCommand parseExercisesArguments(std::span<const std::string> arguments);
ExerciseCommand parseCheckArguments(std::span<const std::string> arguments);

// "--sps", "--eksyma": a value's option, the word of its quantity.
std::string valueOption(LegQuantity quantity);

// A given value read by the rules of its quantity: the triangle's six as the
// window's fields take them, the others as the leg reads them. Throws
// UsageError naming the option.
double readGivenValue(LegQuantity quantity, std::string_view text);

// "sps-nps, svs-nps, nvs, vs-vn, ohjaus tai pohja"
std::string typeChoices();
// "ristisuuntima, siirretty, keulakulma, linja, eksymataulukko, merkinta tai suunta-matka"
std::string positionTypeChoices();

} // namespace reittora::cli
