#pragma once
// Pictures of solved triangles from the command line. Qt paints them, as in the
// triangle window, but from a plugin loaded only when a picture is asked for:
// the program without pictures needs no toolkit.

#include "calculations.h"
#include "generator.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace reittora::cli {

// Whether the name ends in ".svg" or ".png", in any case: what a picture is written as.
bool isPictureName(std::string_view path);

// The name of a sheet row's picture in the directory: "DIR/rivi-3.png".
std::string rowPictureName(const std::string& directory, std::size_t row);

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

    // SVG or PNG by the name. False when the file cannot be written: nothing is then left under the name.
    bool write(const std::string& path, const SolvedTriangle& solution) const;

    // The worksheet of the request's exercises, or its answer key, as an A4
    // PDF with the date in its heading. False when the file cannot be written:
    // nothing is then left under the name.
    bool writeWorksheet(const std::string& path, const exercises::ExerciseRequest& request, const std::string& date,
        bool answerKey) const;

    // A further entry of the loaded plugin by its name; nullptr without one.
    void* entry(const char* name) const;

    // Creates the directory and any missing above it; false when that fails.
    static bool makeDirectory(const std::string& directory);

private:
    struct Plugin;
    std::unique_ptr<Plugin> plugin_;
    std::string problem_;
};

} // namespace reittora::cli
