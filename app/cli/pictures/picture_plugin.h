#pragma once
// The command line's picture plugin as the program sees it: plain C entries,
// looked up by name once the plugin is loaded, so that the program itself needs
// no toolkit. The program asks the plugin's version first and uses the other
// entries only when it is the version it was built with. A new entry (another
// kind of picture or page) is one more function and one more name below, and
// a step of the version.

#include <cstdint>

extern "C" {

// Raised whenever an entry or a structure below changes.
inline constexpr std::int32_t ReittoraPicturesVersion = 3;

// What an entry that writes a file answers: written, or why not.
enum ReittoraWriteResult : std::int32_t {
    ReittoraWritten = 0,
    ReittoraNoFolder = 1,         // the folder of the name is missing
    ReittoraPermissionDenied = 2, // the folder or the file may not be written
    ReittoraDiskFull = 3,
    ReittoraWriteFailed = 4,      // any other failure of the file
    ReittoraNotStarted = 5,       // the toolkit has not been started
    ReittoraUnknownFormat = 6,    // the name asks for no picture the plugin writes
};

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

// An exercise's value: the exercise library's LegQuantity as a number.
struct ReittoraExerciseValue {
    std::int32_t quantity;
    double value;
    std::int32_t asked; // 1 or 0
    std::int32_t days;
};

// An exercise as the program made it, answers and all, so that the pages
// print what the program's other outputs print. The type and the level are the
// exercise library's ExerciseType and Level as numbers; card is the deviation
// card in its file format, or null.
struct ReittoraExercise {
    std::int32_t type;
    std::int32_t level;
    std::uint64_t seed;
    const char* text; // UTF-8
    const ReittoraExerciseValue* given;
    std::int32_t givenCount;
    const ReittoraExerciseValue* sought;
    std::int32_t soughtCount;
    const char* card;
};

// A worksheet: its exercises and what its heading shows, all UTF-8.
struct ReittoraWorksheet {
    const ReittoraExercise* exercises;
    std::int32_t count;
    const char* date;  // "15.12.2026"
    const char* seed;  // "7"
    const char* level; // "keskitaso"
    const char* types; // "svs-nps, nvs", or empty for every type
};

// A position exercise as the program made it, all UTF-8: its heading and text,
// its card in the card's file format or null, the names of its answers and the
// answers in a line, its worked steps and its construction in the text
// sheet_construction.h writes, lines separated by '\n'.
struct ReittoraPositionTask {
    const char* heading;
    const char* text;
    const char* card;
    const char* answerNames;
    const char* answers;
    const char* solution;
    const char* construction;
};

struct ReittoraPositionWorksheet {
    const ReittoraPositionTask* tasks;
    std::int32_t count;
    const char* date;
    const char* seed;
    const char* level;
    const char* types;
};

// The version of the entries and structures the plugin was built with.
using ReittoraPicturesVersionEntry = std::int32_t();
// Starts the toolkit without a display; 0 when it cannot be started.
// Called once before any picture is written.
using ReittoraPicturesStart = int();
// Ends what the start began; the plugin stays loaded.
using ReittoraPicturesStop = void();
// Writes the triangle as SVG or PNG by the name's suffix, the name in the
// system's encoding, as the triangle window draws it. Unless written, nothing
// is left under the name.
using ReittoraWriteTrianglePicture = ReittoraWriteResult(const char* path, const ReittoraTriangle* triangle);
// Writes the worksheet (answerKey 0) or its answer key (1) as an A4 PDF, the
// name in the system's encoding. Unless written, nothing is left under the name.
using ReittoraWriteWorksheet = ReittoraWriteResult(
    const char* path, const ReittoraWorksheet* worksheet, int answerKey);

// The plotting sheet of the position commands: the practice area with a
// construction, given as the text sheet_construction.h writes, on A3 (paper 0)
// or an A4 window round it (1); SVG, PNG or PDF by the name's suffix, the name
// in the system's encoding. Unless written, nothing is left under the name.
using ReittoraWritePositionSheet = ReittoraWriteResult(const char* path, const char* construction, int paper);
// Writes the position exercises' worksheet with the practice sheet at its true
// scale (answerKey 0), or its key with each construction drawn (1), as a PDF.
using ReittoraWritePositionWorksheet = ReittoraWriteResult(
    const char* path, const ReittoraPositionWorksheet* worksheet, int answerKey);
}

namespace reittora::pictures {

// The entries' names in the plugin.
inline constexpr const char* VersionEntry = "reittora_pictures_version";
inline constexpr const char* StartEntry = "reittora_pictures_start";
inline constexpr const char* StopEntry = "reittora_pictures_stop";
inline constexpr const char* WriteTrianglePictureEntry = "reittora_write_triangle_picture";
inline constexpr const char* WriteWorksheetEntry = "reittora_write_worksheet";
inline constexpr const char* WritePositionSheetEntry = "reittora_write_position_sheet";
inline constexpr const char* WritePositionWorksheetEntry = "reittora_write_position_worksheet";

} // namespace reittora::pictures
