// The picture plugin: the triangle painted as the window paints it, by Qt on its
// offscreen platform, for a program that loads Qt only when a picture is asked for.

#include "picture_plugin.h"

#include "generator.h"
#include "picture_file.h"
#include "sheet_painter.h"
#include "triangle_geometry.h"
#include "worksheet_pdf.h"

#include <QFont>
#include <QGuiApplication>

#include <memory>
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

// The worksheet's exercises made again from its request, as the program made them.
reittora::exercises::ExerciseRequest exerciseRequest(const ReittoraWorksheet& worksheet)
{
    reittora::exercises::ExerciseRequest request;
    request.seed = worksheet.seed;
    request.level = static_cast<reittora::exercises::Level>(worksheet.level);
    request.count = worksheet.count;
    for (std::int32_t n = 0; n < worksheet.typeCount; ++n)
        request.types.push_back(static_cast<reittora::exercises::ExerciseType>(worksheet.types[n]));
    return request;
}

picture::WorksheetHeading heading(const reittora::exercises::ExerciseRequest& request, const char* date)
{
    QStringList types;
    for (const auto type : request.types)
        types << QString::fromUtf8(reittora::exercises::typeName(type));
    return {QString::fromUtf8(date), QString::number(request.seed),
        QString::fromUtf8(reittora::exercises::levelName(request.level)), types.join(QStringLiteral(", "))};
}

} // namespace

extern "C" {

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

[[gnu::visibility("default")]] int reittora_write_triangle_picture(
    const char* path, const ReittoraTriangle* triangle)
{
    const QString name = QString::fromLocal8Bit(path);
    const std::optional<picture::PictureFormat> format = picture::pictureFormatOf(name);
    if (!session || !format)
        return 0;
    picture::PictureOptions options;
    options.size = PictureSize;
    options.font = QGuiApplication::font();
    options.font.setPixelSize(FontPixels);
    options.title = QStringLiteral("Vektorikolmio");
    return picture::writeTrianglePicture(
        name, *format, reittora::triangleGeometry(solvedTriangle(*triangle), DecimalSeparator), options);
}

[[gnu::visibility("default")]] int reittora_write_worksheet(
    const char* path, const ReittoraWorksheet* worksheet, int answerKey)
{
    if (!session)
        return 0;
    const auto request = exerciseRequest(*worksheet);
    const auto exercises = reittora::exercises::generateExercises(request);
    const QString name = QString::fromLocal8Bit(path);
    const picture::WorksheetHeading title = heading(request, worksheet->date);
    return answerKey ? picture::writeAnswerKeyPdf(name, exercises, title)
                     : picture::writeWorksheetPdf(name, exercises, title);
}
}

// The plotting sheet of the position commands.
extern "C" [[gnu::visibility("default")]] int reittora_write_position_sheet(
    const char* path, const char* construction, int paper)
{
    if (!session)
        return 0;
    try {
        const reittora::SheetConstruction drawn = reittora::readConstructionText(construction);
        const QFont font = QGuiApplication::font();
        const reittora::SheetLayout sheet = reittora::layoutSheet(reittora::practiceArea(), drawn,
            paper == 1 ? reittora::SheetPaper::A4 : reittora::SheetPaper::A3, picture::sheetMeasure(font));
        return picture::writeSheet(QString::fromLocal8Bit(path), sheet, font) ? 1 : 0;
    } catch (const reittora::PositionError&) {
        return 0;
    }
}

// The entries keep the types the program looks them up as.
static_assert(std::is_same_v<decltype(reittora_pictures_start), ReittoraPicturesStart>);
static_assert(std::is_same_v<decltype(reittora_pictures_stop), ReittoraPicturesStop>);
static_assert(std::is_same_v<decltype(reittora_write_triangle_picture), ReittoraWriteTrianglePicture>);
static_assert(std::is_same_v<decltype(reittora_write_worksheet), ReittoraWriteWorksheet>);
static_assert(std::is_same_v<decltype(reittora_write_position_sheet), ReittoraWritePositionSheet>);
