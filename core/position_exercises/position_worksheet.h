#pragma once
// Position exercises on a printed worksheet and its key, as text: the
// exercises numbered with their codes and cards; the key with each one's
// answers and its worked solution.

#include "position_exercise.h"

#include <span>
#include <string>

namespace reittora::exercises {

// "Ristisuuntima (ristisuuntima.keskitaso.7)": the exercise's heading on every sheet.
std::string positionTaskHeading(const PositionExercise& exercise);

// "1. Ristisuuntima (ristisuuntima.keskitaso.7)" and the exercise's text, a
// card under it where it has one.
std::string positionWorksheetText(std::span<const PositionExercise> exercises);

// "1. Paikka 60°05,0'N 024°30,0'E" and the worked solution, a line a step.
std::string positionKeyText(std::span<const PositionExercise> exercises);

// The answers in a line: "Etäisyys 2,3 M, Paikka 60°08,6'N 024°07,8'E".
std::string positionAnswersText(const PositionExercise& exercise);

// The exercise's text with the help it needs: where bearings are taken, their good order.
std::string positionTaskText(const PositionExercise& exercise);

// The help the exercises give on taking bearings: the good order.
inline constexpr std::string_view BearingOrderHelp
    = "Suunni ensin kohteet, jotka ovat lähellä keulaa tai perää (niiden suuntima muuttuu hitaimmin), ja "
      "viimeiseksi sivulla oleva kohde. Leikkauskulman pitää olla vähintään 30°.";

} // namespace reittora::exercises
