#pragma once
// Exercises as a semicolon-separated sheet, and a class's answers in such a
// sheet graded: one row a student's answers to one exercise, with the
// verdict of each value, the points and the mistakes recognised added.

#include "byte_source.h"
#include "exercise.h"
#include "generator.h"
#include "judging.h"
#include "position_exercise.h"
#include "tolerance.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace reittora::cli {

// Columns: numero, koodi, laji, tehtävä, the given values by their names, the
// card, then "oikea SVS", ... for the answers. Values as a cell holds them:
// "27,1", "+8", "2 h 42 min", "9.30".
void writeExerciseSheet(const std::vector<exercises::Exercise>& exercises, std::ostream& out);

// The column of a student's answer: "vastaus SVS", "vastaus Ajoaika".
std::string answerColumn(LegQuantity quantity);

struct GradingOptions {
    // Rows name their exercise by a "koodi" column, or by its number in a
    // "numero" column of this worksheet.
    std::optional<exercises::ExerciseRequest> worksheet;
    // Where set, the worksheet's exercises are these position types in turn
    // (its seed and level from worksheet), as "tehtavat --tyyppi" makes them.
    std::optional<std::vector<exercises::PositionExerciseType>> positionTypes;
    exercises::Method method = exercises::Method::Laskien;
    exercises::FollowThrough followThrough = exercises::FollowThrough::ScoredRight;
};

// The sheet back with a column "arvio X" after the others for each answer
// column "vastaus X" (X a quantity of the triangle or the leg, or the key or
// name of a position exercise's value: paikka, etaisyys, suunta, matka, ks,
// ms, eksyma, eksyma1 ... eksyma8; "oikein", "väärin", "jatkovirhe", "puuttuu", "ei
// luettavissa"), then "pisteet" ("1/2") and "huomiot" (the mistakes
// recognised). Other columns pass through; the added columns of an earlier
// run are replaced. After the rows, where a column "nimi" or "oppilas" names
// the students, a summary: nimi, pisteet, enintään, one row a student. Returns whether every row
// could be graded. Throws SheetError, ReadError and WriteError.
bool gradeSheet(ByteSource& table, std::ostream& out, const GradingOptions& options);

} // namespace reittora::cli
