#pragma once
// A worksheet of exercises and its answer key as A4 PDF files: the worksheet
// numbers the exercises with room to work under each; the key gives the same
// numbers with the answers, a small triangle and the short worked solution.

#include "exercise.h"
#include "picture_file.h"

#include <QString>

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

} // namespace picture
