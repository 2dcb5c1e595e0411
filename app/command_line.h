#pragma once
// The window program's command line: a request for the help or the version is
// answered on standard output before any window or display is touched;
// "--tehtava KOODI" opens Harjoittele on that exercise; every other argument
// is ignored.

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

namespace reittora {

struct ProgramIdentity {
    QString name;    // "Rerovozaz"
    QString version; // "1.0.0.0"
};

// The arguments as the system passed them, the program's name first.
QStringList argumentsOf(int argc, char* argv[]);

// The exit code when the arguments ask for the help or the version, whose text
// has then been written to `out`; nothing when the window should open.
std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramIdentity& program, std::ostream& out);

// The exercise code after "--tehtava" (or "--tehtava=KOODI"); nothing without one.
std::optional<QString> exerciseCodeOf(const QStringList& arguments);

} // namespace reittora
