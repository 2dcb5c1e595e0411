#pragma once
// Pictures of solved triangles from the command line, painted as the window
// paints them but without a display: Qt runs on its offscreen platform.

#include "calculations.h"
#include "exercise.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

// Whether the name ends in ".svg" or ".png", in any case: what a picture is written as.
bool isPictureName(std::string_view path);

// The name of a sheet row's picture in the directory: "DIR/rivi-3.png".
std::string rowPictureName(const std::string& directory, std::size_t row);

// What a worksheet's heading says besides its title.
struct WorksheetHeading {
    std::string date;  // "15.12.2026"
    std::string seed;  // "7"
    std::string level; // "keskitaso"
    std::string types; // "svs-nps, nvs"; empty for every type
};

class PictureWriter {
public:
    // Starts Qt offscreen, unless an application object runs already.
    PictureWriter();
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // SVG or PNG by the name. False when the file cannot be written: nothing is then left under the name.
    bool write(const std::string& path, const SolvedTriangle& solution) const;

    // The worksheet and its answer key as A4 PDF files. False when the file
    // cannot be written: nothing is then left under the name.
    bool writeWorksheet(const std::string& path, const std::vector<exercises::Exercise>& exercises,
        const WorksheetHeading& heading) const;
    bool writeAnswerKey(const std::string& path, const std::vector<exercises::Exercise>& exercises,
        const WorksheetHeading& heading) const;

    // Creates the directory and any missing above it; false when that fails.
    static bool makeDirectory(const std::string& directory);

private:
    struct QtSession;
    std::unique_ptr<QtSession> session_;
};

} // namespace reittora::cli
