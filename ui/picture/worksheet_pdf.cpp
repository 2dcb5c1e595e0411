#include "worksheet_pdf.h"

#include "solution_text.h"
#include "triangle_exercise.h"
#include "triangle_geometry.h"
#include "triangle_painter.h"
#include "worked_solution.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace picture {

namespace {

using reittora::exercises::Exercise;

constexpr int Resolution = 300;
constexpr double MarginMillimetres = 18;
constexpr double MillimetresPerInch = 25.4;
constexpr int TextPoints = 10;
constexpr int TitlePoints = 16;
// Room to work under each exercise of the worksheet.
constexpr double WorkingRoomMillimetres = 55;
// The key's triangle beside the solution.
constexpr double PictureMillimetres = 48;
constexpr double PictureFontPixels = 11;
constexpr char DecimalSeparator = ',';

double dots(double millimetres)
{
    return millimetres / MillimetresPerInch * Resolution;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Paints blocks of text top to bottom, starting a new page where a block does
// not fit what is left of this one.
class PageFlow {
public:
    PageFlow(QPdfWriter& writer, QPainter& painter)
        : writer_(writer)
        , painter_(painter)
        , width_(painter.viewport().width())
        , height_(painter.viewport().height())
    {
    }

    double width() const { return width_; }
    double top() const { return y_; }

    // Makes room for a block of this height, on a new page when needed.
    void reserve(double height)
    {
        if (y_ > 0 && y_ + height > height_) {
            writer_.newPage();
            y_ = 0;
        }
    }

    // The height the text takes, wrapped to the width, in the font.
    double measure(const QString& line, const QFont& font, double width) const
    {
        const QFontMetricsF metrics(font, &writer_);
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, line).height();
    }

    // Paints the text wrapped at left..left+width from the current top; returns its height.
    double paint(const QString& line, const QFont& font, double left, double width, double top)
    {
        painter_.setFont(font);
        const double height = measure(line, font, width);
        painter_.drawText(QRectF(left, top, width, height), Qt::TextWordWrap, line);
        return height;
    }

    void advance(double height) { y_ += height; }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    double width_;
    double height_;
    double y_ = 0;
};

QFont pointFont(int points, bool bold = false)
{
    QFont font = QGuiApplication::font();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

void paintHeading(PageFlow& flow, const QString& title, const WorksheetHeading& heading)
{
    const QFont titleFont = pointFont(TitlePoints, true);
    flow.advance(flow.paint(title, titleFont, 0, flow.width(), flow.top()));
    QString line = QStringLiteral("Päiväys %1    Siemen %2    Taso %3").arg(heading.date, heading.seed, heading.level);
    if (!heading.types.isEmpty())
        line += QStringLiteral("    Lajit %1").arg(heading.types);
    flow.advance(flow.paint(line, pointFont(TextPoints), 0, flow.width(), flow.top()));
    flow.advance(dots(6));
}

QString numberText(std::size_t index)
{
    return QStringLiteral("%1.").arg(index + 1);
}

QString cardText(const Exercise& exercise)
{
    if (!exercise.card)
        return {};
    QStringList rows;
    for (const auto& entry : exercise.card->entries())
        rows << QString::fromStdString(reittora::exercises::cardEntryText(entry));
    return QStringLiteral("Eksymätaulukko (KS: eks): ") + rows.join(QStringLiteral(", "));
}

QString answerBlanks(const Exercise& exercise)
{
    QStringList blanks;
    for (const auto& value : exercise.sought) {
        if (value.asked)
            blanks << text(reittora::exercises::valueName(value)) + QStringLiteral(" ________");
    }
    return QStringLiteral("Vastaus: ") + blanks.join(QStringLiteral("    "));
}

QString answers(const Exercise& exercise)
{
    QStringList values;
    for (const auto& value : exercise.sought)
        values << text(reittora::exercises::valueName(value)) + QLatin1Char(' ') + text(reittora::exercises::valueText(value));
    return values.join(QStringLiteral(", "));
}

// Writes through a painter on a PDF writer on a file that replaces the old
// one only when everything is written.
template <typename Paint>
bool writePdf(const QString& path, const QString& title, WriteFailure* failure, Paint paint)
{
    const auto failed = [failure](WriteFailure why) {
        if (failure)
            *failure = why;
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(openFailure(path));
    {
        QPdfWriter writer(&file);
        writer.setResolution(Resolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("reittora"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return failed(WriteFailure::WriteFailed);
        paint(writer, painter);
        painter.end();
    }
    return file.commit() || failed(writeFailure(file));
}

} // namespace

bool writeWorksheetPdf(
    const QString& path, const std::vector<Exercise>& exercises, const WorksheetHeading& heading, WriteFailure* failure)
{
    const QString title = QStringLiteral("Virtakolmiotehtävät");
    return writePdf(path, title, failure, [&](QPdfWriter& writer, QPainter& painter) {
        PageFlow flow(writer, painter);
        paintHeading(flow, title, heading);
        const QFont font = pointFont(TextPoints);
        const double indent = dots(8);
        for (std::size_t n = 0; n < exercises.size(); ++n) {
            const Exercise& exercise = exercises[n];
            QString body = text(exercise.text);
            if (const QString card = cardText(exercise); !card.isEmpty())
                body += QLatin1Char('\n') + card;
            const double bodyHeight = flow.measure(body, font, flow.width() - indent);
            flow.reserve(bodyHeight + dots(WorkingRoomMillimetres));
            flow.paint(numberText(n), font, 0, indent, flow.top());
            flow.advance(flow.paint(body, font, indent, flow.width() - indent, flow.top()));
            flow.advance(dots(WorkingRoomMillimetres) - flow.measure(answerBlanks(exercise), font, flow.width()));
            flow.advance(flow.paint(answerBlanks(exercise), font, indent, flow.width() - indent, flow.top()));
            flow.advance(dots(5));
        }
    });
}

bool writeAnswerKeyPdf(
    const QString& path, const std::vector<Exercise>& exercises, const WorksheetHeading& heading, WriteFailure* failure)
{
    const QString title = QStringLiteral("Virtakolmiotehtävät: vastaukset");
    return writePdf(path, title, failure, [&](QPdfWriter& writer, QPainter& painter) {
        PageFlow flow(writer, painter);
        paintHeading(flow, title, heading);
        const QFont font = pointFont(TextPoints);
        const QFont bold = pointFont(TextPoints, true);
        const double indent = dots(8);
        const double picture = dots(PictureMillimetres);
        const double textWidth = flow.width() - indent - picture - dots(4);
        QFont pictureFont = QGuiApplication::font();
        pictureFont.setPixelSize(static_cast<int>(PictureFontPixels));
        for (std::size_t n = 0; n < exercises.size(); ++n) {
            const Exercise& exercise = exercises[n];
            QStringList lines;
            for (const auto& step : reittora::exercises::shortSolution(exercise))
                lines << text(reittora::exercises::solutionLine(step));
            const QString answerLine = answers(exercise);
            const QString solution = lines.join(QLatin1Char('\n'));
            const auto triangle = reittora::exercises::exerciseTriangle(exercise);
            const double textHeight = flow.measure(answerLine, bold, textWidth) + flow.measure(solution, font, textWidth);
            const double height = std::max(textHeight, triangle ? picture : 0.0);
            flow.reserve(height);
            const double top = flow.top();
            flow.paint(numberText(n), bold, 0, indent, top);
            const double answerHeight = flow.paint(answerLine, bold, indent, textWidth, top);
            flow.paint(solution, font, indent, textWidth, top + answerHeight);
            if (triangle) {
                // The picture is laid out in screen pixels, as the window's, and scaled to the page.
                const double factor = Resolution / 96.0;
                painter.save();
                painter.translate(flow.width() - picture, top);
                painter.scale(factor, factor);
                paintTriangle(painter, reittora::triangleGeometry(*triangle, DecimalSeparator),
                    QSizeF(picture / factor, picture / factor), pictureFont);
                painter.restore();
            }
            flow.advance(height + dots(6));
        }
    });
}

} // namespace picture
