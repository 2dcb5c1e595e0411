#pragma once
// A worksheet of exercises and its answer key as A4 PDF files: the worksheet
// numbers the exercises with room to work under each; the key gives the same
// numbers with the answers, a small triangle and the short worked solution.

#include "deviation_card.h"
#include "exercise.h"
#include "picture_file.h"
#include "sheet_construction.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace picture {

struct WorksheetHeading {
    QString date;       // "15.12.2026"
    QString seed;       // "7"
    QString level;      // "keskitaso"
    QString types;      // "svs-nps, nvs"
};

// Each file whole or not at all; false when it cannot be written, and
// failure, when given, says why.
bool writeWorksheetPdf(const QString& path, const std::vector<reittora::exercises::Exercise>& exercises,
    const WorksheetHeading& heading, WriteFailure* failure = nullptr);
bool writeAnswerKeyPdf(const QString& path, const std::vector<reittora::exercises::Exercise>& exercises,
    const WorksheetHeading& heading, WriteFailure* failure = nullptr);

// A position exercise as its worksheet and key print it, its texts from the core.
struct PositionTask {
    QString heading; // "Ristisuuntima (ristisuuntima.keskitaso.7)"
    QString text;
    std::optional<reittora::DeviationCard> card;
    QStringList answerNames; // the blanks to write the answers on: "Paikka", "Etäisyys"
    QString answers;         // the key's answers in a line
    QStringList solution;    // the worked steps, a line each
    reittora::SheetConstruction construction;
};

// The tasks with room to work, then the practice sheet on its own page at its
// true scale to plot them on. The key: each task's answers and worked
// solution, then its construction drawn on the sheet at the true scale, on an
// A4 window round it.
bool writePositionWorksheetPdf(const QString& path, const std::vector<PositionTask>& tasks,
    const WorksheetHeading& heading, bool answerKey, WriteFailure* failure = nullptr);

} // namespace picture
