#pragma once
// The command line's picture plugin as the program sees it: plain C entries,
// looked up by name once the plugin is loaded, so that the program itself needs
// no toolkit and a new entry (another kind of picture or page) is one more
// function beside these.

#include <cstdint>

extern "C" {

// A solved triangle: the calculation's mode and its six quantities.
struct ReittoraTriangle {
    std::int32_t laskenta;
    float sps;
    float nps;
    float svs;
    float nvs;
    float vs;
    float vn;
};

// A worksheet: the exercises its seed, types and level make, with the date
// its heading shows. The types and the level are the exercise library's
// ExerciseType and Level as numbers; no types means every type.
struct ReittoraWorksheet {
    std::uint64_t seed;
    std::int32_t level;
    std::int32_t count;
    const std::int32_t* types;
    std::int32_t typeCount;
    const char* date; // UTF-8, "15.12.2026"
};

// Starts the toolkit without a display; 0 when it cannot be started.
// Called once before any picture is written.
using ReittoraPicturesStart = int();
// Ends what the start began; the plugin stays loaded.
using ReittoraPicturesStop = void();
// Writes the triangle as SVG or PNG by the name's suffix, the name in the
// system's encoding, as the triangle window draws it. 0 when the file cannot be
// written; nothing is then left under the name.
using ReittoraWriteTrianglePicture = int(const char* path, const ReittoraTriangle* triangle);
// Writes the worksheet (answerKey 0) or its answer key (1) as an A4 PDF, the
// name in the system's encoding. 0 when the file cannot be written; nothing is
// then left under the name.
using ReittoraWriteWorksheet = int(const char* path, const ReittoraWorksheet* worksheet, int answerKey);

// The plotting sheet of the position commands: the practice area with a
// construction, given as the text sheet_construction.h writes, on A3 (paper 0)
// or an A4 window round it (1); SVG, PNG or PDF by the name's suffix, the name
// in the system's encoding. 0 when the file cannot be written; nothing is then
// left under the name.
using ReittoraWritePositionSheet = int(const char* path, const char* construction, int paper);
}

namespace reittora::pictures {

// The entries' names in the plugin.
inline constexpr const char* StartEntry = "reittora_pictures_start";
inline constexpr const char* StopEntry = "reittora_pictures_stop";
inline constexpr const char* WriteTrianglePictureEntry = "reittora_write_triangle_picture";
inline constexpr const char* WriteWorksheetEntry = "reittora_write_worksheet";
inline constexpr const char* WritePositionSheetEntry = "reittora_write_position_sheet";

} // namespace reittora::pictures
