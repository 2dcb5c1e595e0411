#include "picture_output.h"

#include "picture_file.h"
#include "triangle_geometry.h"
#include "worksheet_pdf.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>

namespace reittora::cli {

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

// Qt's own notes about the platform (no runtime directory, fonts) are not this
// program's messages: a script reads only the program's on its error stream.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

QString fromLocal(const std::string& path)
{
    return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

picture::WorksheetHeading pdfHeading(const WorksheetHeading& heading)
{
    return {QString::fromStdString(heading.date), QString::fromStdString(heading.seed),
        QString::fromStdString(heading.level), QString::fromStdString(heading.types)};
}

} // namespace

bool isPictureName(std::string_view path)
{
    return picture::pictureFormatOf(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))).has_value();
}

std::string rowPictureName(const std::string& directory, std::size_t row)
{
    return QDir(fromLocal(directory))
        .filePath(QStringLiteral("rivi-%1%2").arg(row).arg(picture::PngSuffix))
        .toLocal8Bit()
        .toStdString();
}

// Qt's application object for the writer's life, and its notes kept quiet.
struct PictureWriter::QtSession {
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

PictureWriter::PictureWriter()
    : session_(std::make_unique<QtSession>())
{
}

PictureWriter::~PictureWriter() = default;

bool PictureWriter::write(const std::string& path, const SolvedTriangle& solution) const
{
    const QString name = fromLocal(path);
    const std::optional<picture::PictureFormat> format = picture::pictureFormatOf(name);
    if (!format)
        return false;
    picture::PictureOptions options;
    options.size = PictureSize;
    options.font = QGuiApplication::font();
    options.font.setPixelSize(FontPixels);
    options.title = QStringLiteral("Vektorikolmio");
    return picture::writeTrianglePicture(name, *format, triangleGeometry(solution, DecimalSeparator), options);
}

bool PictureWriter::writeWorksheet(
    const std::string& path, const std::vector<exercises::Exercise>& exercises, const WorksheetHeading& heading) const
{
    return picture::writeWorksheetPdf(fromLocal(path), exercises, pdfHeading(heading));
}

bool PictureWriter::writeAnswerKey(
    const std::string& path, const std::vector<exercises::Exercise>& exercises, const WorksheetHeading& heading) const
{
    return picture::writeAnswerKeyPdf(fromLocal(path), exercises, pdfHeading(heading));
}

bool PictureWriter::makeDirectory(const std::string& directory)
{
    return QDir().mkpath(fromLocal(directory));
}

} // namespace reittora::cli
