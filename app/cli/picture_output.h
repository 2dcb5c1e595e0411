#pragma once
// Pictures of solved triangles and worksheets from the command line. Qt paints
// them, as in the windows, but from a plugin loaded only when a picture is
// asked for: the program without pictures needs no toolkit.

#include "calculations.h"
#include "exercise.h"
#include "position_exercise.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

// Whether the name ends in ".svg" or ".png", in any case: what a picture is written as.
bool isPictureName(std::string_view path);

// The name of a sheet row's picture in the directory: "DIR/rivi-3.png".
std::string rowPictureName(const std::string& directory, std::size_t row);

// What a worksheet's heading shows.
struct WorksheetTitle {
    std::string date;  // "15.12.2026"
    std::string seed;  // "7"
    std::string level; // "keskitaso"
    std::string types; // "svs-nps, nvs"; empty for every type
};

class PictureWriter {
public:
    // Loads the plugin, from beside the program or where the package installs
    // it, and starts Qt offscreen in it.
    PictureWriter();
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    // Empty when pictures can be written; otherwise why not, in one line.
    const std::string& problem() const { return problem_; }

    // The writers answer nothing when the file is written; otherwise why not,
    // as the user is told it ("lupa evätty"), and nothing is left under the name.

    // SVG or PNG by the name.
    std::optional<std::string> write(const std::string& path, const SolvedTriangle& solution) const;

    // The worksheet of the exercises, or its answer key, as an A4 PDF.
    std::optional<std::string> writeWorksheet(const std::string& path,
        const std::vector<exercises::Exercise>& exercises, const WorksheetTitle& title, bool answerKey) const;

    // The position exercises' worksheet with the practice sheet at its true
    // scale, or its key with each construction drawn, as a PDF.
    std::optional<std::string> writePositionWorksheet(const std::string& path,
        const std::vector<exercises::PositionExercise>& exercises, const WorksheetTitle& title, bool answerKey) const;

    // The plotting sheet of a construction, in the text the position library
    // writes it as: SVG, PNG or PDF by the name, on A3 or an A4 window round it.
    std::optional<std::string> writePositionSheet(const std::string& path, const std::string& construction, bool a4) const;

    // Creates the directory and any missing above it; false when that fails.
    static bool makeDirectory(const std::string& directory);

private:
    struct Plugin;
    std::unique_ptr<Plugin> plugin_;
    std::string problem_;
};

} // namespace reittora::cli
