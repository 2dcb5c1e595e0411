#include "box_texts.h"

#include "ascii_text.h"
#include "conversions.h"
#include "solver.h"

#include <new>

namespace reittora {

std::string applicationTitle(std::string_view executablePath)
{
    // Both separators count: the path may come from either kind of system.
    const std::size_t slash = executablePath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find('.'));

    if (name.empty())
        return {};
    // Lower case in ASCII only: the bytes of a UTF-8 character stay as they are.
    return std::string(name.substr(0, 1)) + asciiLower(name.substr(1));
}

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned bytes: a letter outside ASCII also sorts after the full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string errorBoxText(const std::exception& error)
{
    if (dynamic_cast<const SolverError*>(&error) || dynamic_cast<const ConversionError*>(&error))
        return errorBoxText(std::string_view(error.what()));
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return errorBoxText(OutOfMemoryMessage);
    return errorBoxText(UnexpectedErrorMessage);
}

} // namespace reittora
