#pragma once
// What every position method gives its front ends: the result lines as the
// answer reads ("Paikka 60°05,0'N 024°30,0'E", then notes and advice), the
// worked steps, what it draws on the plotting sheet, and the point the sheet
// brings into sight, and a card made. The command line, the window and the page only lay it out.

#include "deviation_card.h"
#include "position.h"
#include "sheet_construction_data.h"
#include "worked_step.h"

#include <optional>
#include <string>
#include <vector>

namespace reittora {

struct PositionAnswer {
    std::vector<std::string> lines;
    std::vector<WorkedStep> steps;
    SheetConstruction construction;
    // The fix, the boat's reckoned place, where a course starts; none when nothing is placed.
    std::optional<Position> focus;
    // Eksymätaulukon laatiminen: the card made, for the leg to take.
    std::optional<DeviationCard> card;
};

} // namespace reittora
