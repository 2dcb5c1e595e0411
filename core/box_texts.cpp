#include "box_texts.h"

namespace reittora {

namespace {

// ASCII only: the bytes of a multi-byte UTF-8 character must stay as they are.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string applicationTitle(std::string_view executablePath)
{
    // Both separators count: the path may come from either kind of system.
    const std::size_t slash = executablePath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find('.'));

    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = asciiLower(title[i]);
    return title;
}

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned bytes: a letter outside ASCII also sorts after the full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace reittora
