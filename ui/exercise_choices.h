#pragma once
// The choices of exercises as controls, shared by the practice window and the
// worksheet dialog: the level and method in combo boxes, the types as check
// boxes, each filled from the exercises library's names and read back.

#include "exercise.h"
#include "position_exercise.h"
#include "tolerance.h"

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QWidget;

namespace exercise_choices {

using TypeBoxes = std::vector<std::pair<reittora::exercises::ExerciseType, QCheckBox*>>;

void fillLevels(QComboBox& box, reittora::exercises::Level chosen);
reittora::exercises::Level chosenLevel(const QComboBox& box);

void fillMethods(QComboBox& box);
reittora::exercises::Method chosenMethod(const QComboBox& box);

// One checked box per type, in the grid's columns, in the types' order.
TypeBoxes makeTypeBoxes(QWidget& parent, QGridLayout& grid, int columns);
// The checked types; all of them when none is checked.
std::vector<reittora::exercises::ExerciseType> chosenTypes(const TypeBoxes& boxes);

using PositionTypeBoxes = std::vector<std::pair<reittora::exercises::PositionExerciseType, QCheckBox*>>;

// The position types' check boxes, unchecked, in a grid of their own in a new
// row of the grid, so that their longer names widen no column above.
PositionTypeBoxes makePositionTypeBoxes(QWidget& parent, QGridLayout& grid, int columns);
// The checked position types; none when none is checked.
std::vector<reittora::exercises::PositionExerciseType> chosenPositionTypes(const PositionTypeBoxes& boxes);

} // namespace exercise_choices
