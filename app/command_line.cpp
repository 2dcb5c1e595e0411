/*
 * Answers help and version requests as text and picks the exercise code out of the arguments.
 * argumentsOf() prepares the list that the two query functions take; each parses it with its own
 * parser, and they share only the definition of the exercise option.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace reittora {

namespace {

// Qt's own help text would come out in English; this one is the program's.
QString helpText(const ProgramIdentity& program)
{
    // The option list is written by hand, so a change to the options registered below needs a
    // change here too.
    return QStringLiteral("Käyttö: reittora [valitsimet]\n"
                          "\n"
                          "%1 laskee reittoran suureita: se ratkaisee virtakolmion, jossa aluksen liike\n"
                          "veden suhteen ja veden virtaus antavat yhdessä sen liikkeen pohjan suhteen.\n"
                          "Ohjelma avaa ikkunan; samat laskut komentoriviltä tekee reittora-cli.\n"
                          "\n"
                          "Valitsimet:\n"
                          "  -h, --help        näyttää tämän ohjeen\n"
                          "  -v, --version     näyttää ohjelman version\n"
                          "  --tehtava KOODI   avaa Harjoittele-ikkunan koodin tehtävään\n"
                          "                    (esim. svs-nps.keskitaso.123, Harjoittele näyttää koodin)\n")
        .arg(program.name);
}

QCommandLineOption exerciseOption()
{
    // The value name KOODI makes the option take a value; without it the option would be a bare
    // switch.
    return QCommandLineOption(QStringLiteral("tehtava"), QString(), QStringLiteral("KOODI"));
}

} // namespace

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    // The program's name stays in the list because QCommandLineParser::parse() skips the first
    // element.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramIdentity& program, std::ostream& out)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineParser parser;
    // The exercise option is registered here too, so that its code is consumed as a value.
    parser.addOptions({help, version, exerciseOption()});
    // Unknown arguments are no error: the window ignores them.
    parser.parse(arguments);

    // Help wins when both are asked for. The 0 returned is an exit code, distinct from the empty
    // result that lets the window open.
    if (parser.isSet(help)) {
        out << helpText(program).toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        out << QStringLiteral("%1, versio %2\n").arg(program.name, program.version).toStdString();
        return 0;
    }
    return std::nullopt;
}

std::optional<QString> exerciseCodeOf(const QStringList& arguments)
{
    const QCommandLineOption exercise = exerciseOption();
    QCommandLineParser parser;
    parser.addOption(exercise);
    parser.parse(arguments);
    if (!parser.isSet(exercise))
        return std::nullopt;
    // If the option is repeated, value() gives the last one.
    return parser.value(exercise);
}

} // namespace reittora
