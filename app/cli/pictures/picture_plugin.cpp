// The picture plugin: the triangle painted as the window paints it, by Qt on its
// offscreen platform, for a program that loads Qt only when a picture is asked for.

#include "picture_plugin.h"

#include "deviation_card.h"
#include "exercise.h"
#include "leg_errors.h"
#include "picture_file.h"
#include "sheet_painter.h"
#include "sheet_construction.h"
#include "triangle_geometry.h"
#include "worksheet_pdf.h"

#include <QFont>
#include <QGuiApplication>

#include <memory>
#include <vector>
#include <type_traits>

namespace {

// A picture the size of a usual window's, in a font a little larger than its.
const QSize PictureSize(640, 560);
constexpr int FontPixels = 13;
// The sheets and the command line write the decimal comma.
constexpr char DecimalSeparator = ',';

// Qt keeps the arguments for the application's life; the platform is given here
// so that no display is looked for, whatever the environment says.
int applicationArgumentCount = 3;
char programName[] = "reittora-cli";
char platformOption[] = "-platform";
char offscreenPlatform[] = "offscreen";
char* applicationArguments[] = {programName, platformOption, offscreenPlatform, nullptr};

// Qt's own notes about the platform (no runtime directory, fonts) are not the
// program's messages: a script reads only the program's on its error stream.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

// Qt's application object between start and stop, and its notes kept quiet.
struct QtSession {
    QtSession()
        : previousHandler(qInstallMessageHandler(quietMessages))
    {
        if (!QCoreApplication::instance())
            application = std::make_unique<QGuiApplication>(applicationArgumentCount, applicationArguments);
    }
    ~QtSession()
    {
        application.reset();
        qInstallMessageHandler(previousHandler);
    }
    QtSession(const QtSession&) = delete;
    QtSession& operator=(const QtSession&) = delete;

    QtMessageHandler previousHandler;
    std::unique_ptr<QGuiApplication> application;
};

std::unique_ptr<QtSession> session;

reittora::SolvedTriangle solvedTriangle(const ReittoraTriangle& triangle)
{
    reittora::SolverState state;
    state.Laskenta = triangle.laskenta;
    state.Sps = triangle.sps;
    state.Nps = triangle.nps;
    state.Svs = triangle.svs;
    state.Nvs = triangle.nvs;
    state.Vs = triangle.vs;
    state.Vn = triangle.vn;
    return {triangle.laskenta, state};
}

std::vector<reittora::exercises::ExerciseValue> valuesOf(const ReittoraExerciseValue* values, std::int32_t count)
{
    std::vector<reittora::exercises::ExerciseValue> list;
    for (std::int32_t n = 0; n < count; ++n) {
        const ReittoraExerciseValue& value = values[n];
        list.push_back({static_cast<reittora::LegQuantity>(value.quantity), value.value, value.asked != 0, value.days});
    }
    return list;
}

// The exercises as the program made them: nothing is made again here, where
// the toolkit has set the C library's locale from the environment.
std::vector<reittora::exercises::Exercise> exercisesOf(const ReittoraWorksheet& worksheet)
{
    std::vector<reittora::exercises::Exercise> exercises;
    for (std::int32_t n = 0; n < worksheet.count; ++n) {
        const ReittoraExercise& made = worksheet.exercises[n];
        reittora::exercises::Exercise exercise;
        exercise.type = static_cast<reittora::exercises::ExerciseType>(made.type);
        exercise.level = static_cast<reittora::exercises::Level>(made.level);
        exercise.seed = made.seed;
        exercise.text = made.text;
        exercise.given = valuesOf(made.given, made.givenCount);
        exercise.sought = valuesOf(made.sought, made.soughtCount);
        if (made.card)
            exercise.card = reittora::DeviationCard::parse(made.card);
        exercises.push_back(std::move(exercise));
    }
    return exercises;
}

template <typename Worksheet>
picture::WorksheetHeading heading(const Worksheet& worksheet)
{
    return {QString::fromUtf8(worksheet.date), QString::fromUtf8(worksheet.seed), QString::fromUtf8(worksheet.level),
        QString::fromUtf8(worksheet.types)};
}

QStringList linesOf(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Throws PositionError or CardError for a task the program did not write.
std::vector<picture::PositionTask> tasksOf(const ReittoraPositionWorksheet& worksheet)
{
    std::vector<picture::PositionTask> tasks;
    for (std::int32_t n = 0; n < worksheet.count; ++n) {
        const ReittoraPositionTask& made = worksheet.tasks[n];
        picture::PositionTask task{QString::fromUtf8(made.heading), QString::fromUtf8(made.text), std::nullopt,
            linesOf(made.answerNames), QString::fromUtf8(made.answers), linesOf(made.solution),
            reittora::readConstructionText(made.construction)};
        if (made.card)
            task.card = reittora::DeviationCard::parse(made.card);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

ReittoraWriteResult resultOf(bool written, picture::WriteFailure failure)
{
    if (written)
        return ReittoraWritten;
    switch (failure) {
    case picture::WriteFailure::NoFolder: return ReittoraNoFolder;
    case picture::WriteFailure::PermissionDenied: return ReittoraPermissionDenied;
    case picture::WriteFailure::DiskFull: return ReittoraDiskFull;
    case picture::WriteFailure::WriteFailed: break;
    }
    return ReittoraWriteFailed;
}

} // namespace

// Only the entries are seen from outside: the build hides everything else.
extern "C" {

[[gnu::visibility("default")]] std::int32_t reittora_pictures_version()
{
    return ReittoraPicturesVersion;
}

[[gnu::visibility("default")]] int reittora_pictures_start()
{
    if (!session)
        session = std::make_unique<QtSession>();
    return QCoreApplication::instance() != nullptr;
}

[[gnu::visibility("default")]] void reittora_pictures_stop()
{
    session.reset();
}

[[gnu::visibility("default")]] ReittoraWriteResult reittora_write_triangle_picture(
    const char* path, const ReittoraTriangle* triangle)
{
    if (!session)
        return ReittoraNotStarted;
    const QString name = QString::fromLocal8Bit(path);
    const std::optional<picture::PictureFormat> format = picture::pictureFormatOf(name);
    if (!format)
        return ReittoraUnknownFormat;
    picture::PictureOptions options;
    options.size = PictureSize;
    options.font = QGuiApplication::font();
    options.font.setPixelSize(FontPixels);
    options.title = QStringLiteral("Vektorikolmio");
    picture::WriteFailure failure{};
    const bool written = picture::writeTrianglePicture(
        name, *format, reittora::triangleGeometry(solvedTriangle(*triangle), DecimalSeparator), options, &failure);
    return resultOf(written, failure);
}

[[gnu::visibility("default")]] ReittoraWriteResult reittora_write_worksheet(
    const char* path, const ReittoraWorksheet* worksheet, int answerKey)
{
    if (!session)
        return ReittoraNotStarted;
    const auto exercises = exercisesOf(*worksheet);
    const QString name = QString::fromLocal8Bit(path);
    const picture::WorksheetHeading title = heading(*worksheet);
    picture::WriteFailure failure{};
    const bool written = answerKey ? picture::writeAnswerKeyPdf(name, exercises, title, &failure)
                                   : picture::writeWorksheetPdf(name, exercises, title, &failure);
    return resultOf(written, failure);
}

[[gnu::visibility("default")]] ReittoraWriteResult reittora_write_position_sheet(
    const char* path, const char* construction, int paper)
{
    if (!session)
        return ReittoraNotStarted;
    const QString name = QString::fromLocal8Bit(path);
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && !picture::pictureFormatOf(name))
        return ReittoraUnknownFormat;
    try {
        const reittora::SheetConstruction drawn = reittora::readConstructionText(construction);
        const QFont font = QGuiApplication::font();
        const reittora::SheetLayout sheet = reittora::layoutSheet(reittora::practiceArea(), drawn,
            paper == 1 ? reittora::SheetPaper::A4 : reittora::SheetPaper::A3, picture::sheetMeasure(font));
        picture::WriteFailure failure{};
        const bool written = picture::writeSheet(name, sheet, font, &failure);
        return resultOf(written, failure);
    } catch (const reittora::PositionError&) {
        return ReittoraWriteFailed;
    }
}
}

extern "C" [[gnu::visibility("default")]] ReittoraWriteResult reittora_write_position_worksheet(
    const char* path, const ReittoraPositionWorksheet* worksheet, int answerKey)
{
    if (!session)
        return ReittoraNotStarted;
    try {
        const auto tasks = tasksOf(*worksheet);
        const QString name = QString::fromLocal8Bit(path);
        picture::WriteFailure failure{};
        const bool written
            = picture::writePositionWorksheetPdf(name, tasks, heading(*worksheet), answerKey != 0, &failure);
        return resultOf(written, failure);
    } catch (const reittora::PositionError&) {
        return ReittoraWriteFailed;
    } catch (const reittora::CardError&) {
        return ReittoraWriteFailed;
    }
}

// The entries keep the types the program looks them up as.
static_assert(std::is_same_v<decltype(reittora_pictures_version), ReittoraPicturesVersionEntry>);
static_assert(std::is_same_v<decltype(reittora_pictures_start), ReittoraPicturesStart>);
static_assert(std::is_same_v<decltype(reittora_pictures_stop), ReittoraPicturesStop>);
static_assert(std::is_same_v<decltype(reittora_write_triangle_picture), ReittoraWriteTrianglePicture>);
static_assert(std::is_same_v<decltype(reittora_write_worksheet), ReittoraWriteWorksheet>);
static_assert(std::is_same_v<decltype(reittora_write_position_sheet), ReittoraWritePositionSheet>);
static_assert(std::is_same_v<decltype(reittora_write_position_worksheet), ReittoraWritePositionWorksheet>);
