#pragma once
// Every position method as a window or a page offers it: the methods in the
// order of the chooser, each method's fields (their keys, their labels and
// examples as a navigation teacher writes them) in one table, and the one
// reader that turns the fields' texts into the method's answer. The front ends
// make their controls from the table and hand the typed texts back by key.

#include "position_answer.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace reittora {

enum class PositionMethod : std::uint8_t {
    CrossBearing,   // ristisuuntima
    RunningFix,     // eriaikaiset havainnot
    BowAngle,       // keulakulma
    Transit,        // linja
    Reckoning,      // merkintäpaikka
    CourseDistance, // suunta ja matka
    CardMaking,     // eksymätaulukon laatiminen
    ClearingBearing, // vaarasuuntima
};

enum class FieldKind : std::uint8_t {
    Text,   // a value typed
    Object, // a mark of the practice area by its name, or a typed position
    Choice, // one of the field's choices
    Lines,  // several lines of text
};

struct FieldChoice {
    std::string_view key;   // "ohjaus"
    std::string_view label; // "Ohjauskompassi"
};

struct MethodField {
    std::string_view key;   // "suuntima1"
    std::string_view label; // "Suuntima 1": the control's name and the messages'
    std::string_view hint;  // an example shown in the empty field
    FieldKind kind = FieldKind::Text;
    std::span<const FieldChoice> choices; // Choice: the first is the default
};

struct MethodInfo {
    PositionMethod method;
    std::string_view word;  // the page's link: "risti"
    std::string_view title; // "Ristisuuntima"
    std::span<const MethodField> fields;
};

// In the order of the chooser.
std::span<const MethodInfo> positionMethods();
const MethodInfo& methodInfo(PositionMethod method);
// By its word; nullptr for none.
const MethodInfo* methodNamed(std::string_view word);

// A field's text by its key, empty when blank; a Choice gives its choice's key.
using FieldTexts = std::function<std::string(std::string_view key)>;

// Whether a field takes part as the method's choices stand: a true bearing
// needs no compass's corrections, a run over ground no water vector.
bool fieldApplies(PositionMethod method, std::string_view key, const FieldTexts& texts);

// The method's answer from its fields. Throws PositionError naming the field
// by its label ("Suuntima 2: ..."), FixError or LegError.
PositionAnswer answerFromFields(PositionMethod method, const FieldTexts& texts);

} // namespace reittora
