#pragma once
// The position commands' options in the order given, since an object's
// bearing and time follow the object, and the readers of their values: each
// refusal names the option and the value, in one line.

#include "card_from_transits.h"
#include "deviation_card.h"
#include "leg_quantities.h"
#include "position.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

struct GivenOption {
    std::string name; // "--suuntima"
    std::string value; // empty for a flag
};

// What a command takes: options with a value, and flags. A position's value
// may be typed unquoted over several arguments ("--kohde 60-05.0N 024-30.0E"):
// the words up to the next option make it.
struct OptionSet {
    std::span<const std::string_view> valued;
    std::span<const std::string_view> flags;
    std::span<const std::string_view> positions;
};

class PositionArguments {
public:
    // The arguments after the command word. Throws UsageError for an option
    // the command does not take, a value missing, or a stray word.
    PositionArguments(std::span<const std::string> arguments, std::string_view command, const OptionSet& options);

    const std::vector<GivenOption>& given() const { return given_; }
    bool has(std::string_view name) const;
    bool flag(std::string_view name) const { return has(name); }
    // Every value of an option, in order.
    std::vector<std::string> all(std::string_view name) const;
    // The one value of an option given at most once; throws UsageError when given twice.
    std::optional<std::string> single(std::string_view name) const;
    // The same, required: throws UsageError "puuttuu --nvs".
    std::string required(std::string_view name) const;

private:
    std::vector<GivenOption> given_;
};

// Each throws UsageError naming the option and the value.
double readQuantity(LegQuantity quantity, std::string_view option, std::string_view text);
// A position's option also takes the name of a mark of the practice area.
Position readPositionOption(std::string_view option, std::string_view text);
DeviationCard readCardFile(std::string_view option, const std::string& path);
std::vector<TransitObservation> readObservationsFile(std::string_view option, const std::string& path);

} // namespace reittora::cli
