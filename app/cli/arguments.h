#pragma once
// The command line: one calculation with its options, a sheet, or the usage.

#include "calculation.h"
#include "solver.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace reittora::cli {

struct HelpRequest { };

struct CalculationRequest {
    const Calculation* calculation;
    SolverState inputs; // the calculation's inputs read, everything else zero
    std::optional<std::string> picturePath;
};

struct SheetRequest {
    std::string path; // "-" for standard input
    std::optional<std::string> pictureDirectory;
};

using Request = std::variant<HelpRequest, CalculationRequest, SheetRequest>;

// A command line that cannot be run; the message names what is wrong, in one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view HelpOption = "--help";
inline constexpr std::string_view SheetOption = "--csv";
inline constexpr std::string_view PictureOption = "--kuva";
inline constexpr std::string_view PicturesOption = "--kuvat";
inline constexpr std::string_view StandardInputPath = "-";

// The arguments after the program's name. Throws UsageError.
Request parseArguments(std::span<const std::string> arguments);

} // namespace reittora::cli
