#pragma once
// Texts of the message and error boxes: their title and the error box's text.

#include <exception>
#include <string>
#include <string_view>

namespace reittora {

// The executable's file name without its directory, cut at its first full stop,
// every character after the first in lower case: "C:\\X\\REITTORA.EXE" gives "Reittora".
std::string applicationTitle(std::string_view executablePath);

// An error's message as the error box shows it: with a full stop appended when
// its last character sorts after the full stop ("...value" gets one, "...!" not).
std::string errorBoxText(std::string_view message);

inline constexpr std::string_view OutOfMemoryMessage = "Muisti ei riitä";
inline constexpr std::string_view UnexpectedErrorMessage = "Odottamaton virhe: laskua ei voitu tehdä";

// The error box's text for a failure that ended a handler: the calculation's
// and the conversions' own messages, and a Finnish text for any failure of the
// platform, whose own message would be in English.
std::string errorBoxText(const std::exception& error);

} // namespace reittora
