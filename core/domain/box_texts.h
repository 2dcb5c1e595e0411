#pragma once
// Texts of the message and error boxes: their title and the error box's text.

#include <string>
#include <string_view>

namespace reittora {

// The executable's file name without its directory, cut at its first full stop,
// every character after the first in lower case: "C:\\X\\REITTORA.EXE" gives "Reittora".
std::string applicationTitle(std::string_view executablePath);

// An error's message as the error box shows it: with a full stop appended when
// its last character sorts after the full stop ("...value" gets one, "...!" not).
std::string errorBoxText(std::string_view message);

} // namespace reittora
