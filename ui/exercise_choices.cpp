/*
 * Fills combo boxes and check boxes from the exercise library's names and turns the user's choices
 * back into its values. The combo boxes rely on position: an item's index is the index into Levels
 * or Methods. The check boxes are instead kept paired with their types, and the pairs are read
 * back later.
 */
#include "exercise_choices.h"

#include "utf8_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

#include <iterator>

using namespace reittora::exercises;

namespace exercise_choices {

namespace {

constexpr Level Levels[] = {Level::Helppo, Level::Keskitaso, Level::Vaativa};
constexpr Method Methods[] = {Method::Laskien, Method::Piirtaen};

// The types whose boxes are ticked, in the boxes' order.
template <typename Type>
std::vector<Type> checkedTypes(const std::vector<std::pair<Type, QCheckBox*>>& boxes)
{
    std::vector<Type> types;
    for (const auto& [type, box] : boxes) {
        if (box->isChecked())
            types.push_back(type);
    }
    return types;
}

} // namespace

// The box must be empty at the start, or its indexes would not match Levels when chosenLevel reads
// them.
void fillLevels(QComboBox& box, Level chosen)
{
    for (const Level level : Levels) {
        box.addItem(fromUtf8(levelName(level)));
        box.setItemData(box.count() - 1, fromUtf8(levelHelp(level)), Qt::ToolTipRole);
        if (level == chosen)
            box.setCurrentIndex(box.count() - 1);
    }
}

Level chosenLevel(const QComboBox& box)
{
    // The box must have been filled by fillLevels and have a current item; an index of -1 would
    // read outside the array.
    return Levels[box.currentIndex()];
}

void fillMethods(QComboBox& box)
{
    for (const Method method : Methods)
        box.addItem(fromUtf8(methodTitle(method)));
}

Method chosenMethod(const QComboBox& box)
{
    return Methods[box.currentIndex()];
}

TypeBoxes makeTypeBoxes(QWidget& parent, QGridLayout& grid, int columns)
{
    // The parent widget owns the boxes; the returned pointers are valid only as long as they live.
    TypeBoxes boxes;
    for (const ExerciseType type : AllExerciseTypes) {
        auto* box = new QCheckBox(fromUtf8(typeTitle(type)), &parent);
        box->setChecked(true);
        const int index = static_cast<int>(boxes.size());
        // Filled row by row: with 3 columns the fifth box has index 4 and lands in row 1, column
        // 1. The column count must be above zero.
        grid.addWidget(box, index / columns, index % columns);
        boxes.emplace_back(type, box);
    }
    return boxes;
}

std::vector<ExerciseType> chosenTypes(const TypeBoxes& boxes)
{
    std::vector<ExerciseType> types = checkedTypes(boxes);
    if (types.empty())
        types.assign(std::begin(AllExerciseTypes), std::end(AllExerciseTypes));
    return types;
}

PositionTypeBoxes makePositionTypeBoxes(QWidget& parent, QGridLayout& grid, int columns)
{
    auto* positions = new QWidget(&parent);
    auto* positionGrid = new QGridLayout(positions);
    positionGrid->setContentsMargins(0, 0, 0, 0);
    PositionTypeBoxes boxes;
    for (const PositionExerciseType type : AllPositionExerciseTypes) {
        auto* box = new QCheckBox(fromUtf8(positionTypeTitle(type)), positions);
        const int index = static_cast<int>(boxes.size());
        positionGrid->addWidget(box, index / columns, index % columns);
        boxes.emplace_back(type, box);
    }
    // The row after the last one in use, spanning to the right edge.
    grid.addWidget(positions, grid.rowCount(), 0, 1, -1);
    return boxes;
}

std::vector<PositionExerciseType> chosenPositionTypes(const PositionTypeBoxes& boxes)
{
    // An empty choice is passed on as it is, unlike in chosenTypes, so the caller must be ready
    // for an empty list.
    return checkedTypes(boxes);
}

} // namespace exercise_choices
