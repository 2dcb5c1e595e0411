/*
 * Turns the command line into one of three requests: help, a sheet run, or a single calculation
 * with its inputs read. ArgumentScanner walks the arguments once and gathers them into
 * ScannedArguments, refusing unknown words, repeats and missing values on the way. parseArguments
 * then picks sheetRequest or calculationRequest by whether a sheet path was given, and these check
 * that the gathered parts fit together. Values stay text until the calculation is known to accept
 * their options. Whatever is refused leaves as a UsageError.
 */
#include "arguments.h"

#include "quantities.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace reittora::cli {

namespace {

struct GivenOption {
    Quantity quantity;
    std::string value;
};

// The arguments sorted out, before they are checked against each other.
struct ScannedArguments {
    // Kept beside the pointer below so that sheetRequest can name the word just as the user wrote
    // it.
    std::optional<std::string> calculationWord; // as typed
    const Calculation* calculation = nullptr;
    std::optional<std::string> sheetPath;
    std::optional<std::string> picturePath;
    std::optional<std::string> pictureDirectory;
    std::vector<GivenOption> options;

    bool hasOption(Quantity quantity) const
    {
        return std::any_of(options.begin(), options.end(),
            [quantity](const GivenOption& option) { return option.quantity == quantity; });
    }
};

// Empty when no quantity has this option name; the caller turns that into the unknown option
// message.
std::optional<Quantity> quantityOfOption(std::string_view option)
{
    for (const Quantity quantity : AllQuantities) {
        if (option == optionName(quantity))
            return quantity;
    }
    return std::nullopt;
}

UsageError givenTwice(std::string_view option)
{
    return UsageError(std::string(option) + " annettu kahdesti");
}

// Walks the arguments once, catching what is wrong with any one of them on its own.
class ArgumentScanner {
public:
    // Holds a view of the arguments, not a copy, so they must outlive the scanner.
    explicit ArgumentScanner(std::span<const std::string> arguments)
        : arguments_(arguments)
    {
    }

    ScannedArguments scan()
    {
        // The index moves on before take runs, so value() finds the argument after the option at
        // next_ and can consume it too.
        while (next_ < arguments_.size())
            take(arguments_[next_++]);
        // Moves the result out, so scan is good for one call per scanner.
        return std::move(scanned_);
    }

private:
    void take(std::string_view argument)
    {
        if (!argument.starts_with("--")) {
            takeWord(argument);
            return;
        }
        // The split is at the first "=", so a value may hold more of them: "--csv=a=b" gives the
        // path "a=b". Without one, find gives npos and substr keeps the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        std::optional<std::string_view> attached;
        if (equals != std::string_view::npos)
            attached = argument.substr(equals + 1);

        if (option == SheetOption) {
            if (scanned_.sheetPath)
                throw givenTwice(option);
            scanned_.sheetPath = value(option, attached);
            return;
        }
        if (option == PictureOption || option == PicturesOption) {
            // Both options are handled alike; the reference picks which of the two paths is
            // checked and filled.
            std::optional<std::string>& path
                = option == PictureOption ? scanned_.picturePath : scanned_.pictureDirectory;
            if (path)
                throw givenTwice(option);
            path = value(option, attached);
            return;
        }
        const std::optional<Quantity> quantity = quantityOfOption(option);
        if (!quantity)
            throw UsageError("tuntematon valitsin " + std::string(option));
        // Checked before the value is read, so a repeated option is reported as repeated even when
        // its value is missing too. It also means each quantity occurs at most once in options.
        if (scanned_.hasOption(*quantity))
            throw givenTwice(option);
        scanned_.options.push_back({*quantity, value(option, attached)});
    }

    void takeWord(std::string_view word)
    {
        if (scanned_.calculationWord)
            throw UsageError("ylimääräinen argumentti '" + std::string(word) + "'");
        // The word is looked up at once, so calculationWord is set only together with a valid
        // calculation pointer.
        scanned_.calculation = calculationNamed(word);
        if (!scanned_.calculation)
            throw UsageError("tuntematon lasku '" + std::string(word) + "' (" + calculationChoices(&Calculation::commandName) + ")");
        scanned_.calculationWord = std::string(word);
    }

    // The value attached with "=", or else the next argument unless that is an option.
    std::string value(std::string_view option, std::optional<std::string_view> attached)
    {
        if (attached)
            return std::string(*attached);
        // Only a leading "--" marks an option, so a lone "-" or a negative number such as "-5" is
        // taken as a value. A value that itself begins with "--" has to be attached with "=".
        if (next_ == arguments_.size() || arguments_[next_].starts_with("--"))
            throw UsageError(std::string(option) + " tarvitsee arvon");
        return arguments_[next_++];
    }

    std::span<const std::string> arguments_;
    std::size_t next_ = 0;
    ScannedArguments scanned_;
};

// Needs sheetPath to be set, which parseArguments checks first. A sheet excludes a calculation
// word, quantity options and the single picture; the first of these found is the one named.
SheetRequest sheetRequest(const ScannedArguments& scanned)
{
    const auto notWithSheet = [](std::string_view what) {
        return UsageError(std::string(what) + " ei käy yhdessä " + std::string(SheetOption) + ":n kanssa");
    };
    if (scanned.calculationWord)
        throw notWithSheet(*scanned.calculationWord);
    if (!scanned.options.empty())
        throw notWithSheet(optionName(scanned.options.front().quantity));
    if (scanned.picturePath)
        throw notWithSheet(PictureOption);
    return {*scanned.sheetPath, scanned.pictureDirectory};
}

CalculationRequest calculationRequest(const ScannedArguments& scanned)
{
    if (!scanned.calculation)
        throw UsageError("puuttuu lasku (" + calculationChoices(&Calculation::commandName) + ")");
    const Calculation& calculation = *scanned.calculation;
    if (scanned.pictureDirectory)
        throw UsageError(std::string(PicturesOption) + " käy vain " + std::string(SheetOption) + ":n kanssa");

    // Foreign options are refused before missing ones are looked for, so a mistyped choice of
    // option is named first.
    for (const GivenOption& option : scanned.options) {
        const auto& inputs = calculation.inputs;
        if (std::find(inputs.begin(), inputs.end(), option.quantity) == inputs.end())
            throw UsageError(optionName(option.quantity) + " ei kuulu laskuun " + std::string(calculation.commandName));
    }
    for (const Quantity input : calculation.inputs) {
        if (!scanned.hasOption(input))
            throw UsageError(missingMessage(optionName(input)));
    }

    // Starts from a zeroed state, and the loop below fills in what was given. After the two checks
    // above, that is exactly the calculation's inputs.
    CalculationRequest request{&calculation, SolverState{}, scanned.picturePath};
    for (const GivenOption& option : scanned.options) {
        const std::optional<float> value = readQuantity(option.quantity, option.value);
        // The message quotes the text as typed, which is why options carry strings this far.
        if (!value)
            throw UsageError(invalidValueMessage(option.quantity, optionName(option.quantity), option.value));
        stateField(request.inputs, option.quantity) = *value;
    }
    return request;
}

} // namespace

Request parseArguments(std::span<const std::string> arguments)
{
    // Asking for help is never an error, whatever else the line holds.
    if (std::find(arguments.begin(), arguments.end(), HelpOption) != arguments.end())
        return HelpRequest{};

    const ScannedArguments scanned = ArgumentScanner(arguments).scan();
    if (scanned.sheetPath)
        return sheetRequest(scanned);
    return calculationRequest(scanned);
}

} // namespace reittora::cli
