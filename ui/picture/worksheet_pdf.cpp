/*
 * Turns exercises or position tasks into PDF pages, as a worksheet or as its key. Each public
 * function hands writePdf a callback that paints the head, measures the tasks into Blocks and lets
 * paintPages pack the blocks and run their paint closures. Measuring comes before painting, and
 * both go through PageText, so the heights used for packing match the text drawn. Page lengths are
 * in dots at Resolution, converted from millimetres by dots(). Practice sheet pages come last
 * because they change the writer's page layout. The old file is replaced only by the commit at the
 * end of writePdf.
 */
#include "worksheet_pdf.h"

#include "practice_area.h"
#include "sheet_layout.h"
#include "sheet_painter.h"
#include "solution_text.h"
#include "triangle_exercise.h"
#include "triangle_geometry.h"
#include "triangle_painter.h"
#include "worked_solution.h"
#include "worksheet_layout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <functional>

namespace picture {

namespace {

using reittora::exercises::Exercise;

constexpr int Resolution = 300;
constexpr double MarginMillimetres = 15;
constexpr double MillimetresPerInch = 25.4;
constexpr int TextPoints = 10;
constexpr int SmallPoints = 8;
constexpr int TitlePoints = 16;
// The number's column at the left of each exercise.
constexpr double IndentMillimetres = 9;
// Between exercises.
constexpr double GapMillimetres = 5;
// The key's triangle beside the solution.
constexpr double PictureMillimetres = 52;
// Pixels of a 96 dpi screen, not dots: paintKeyPicture scales the font together with the picture.
constexpr double PictureFontPixels = 11;
constexpr char DecimalSeparator = ',';
// The card's table: room in each cell, between column pairs, and its lines.
constexpr double CellPaddingMillimetres = 1.2;
constexpr double PairGapMillimetres = 2;
const QColor RuleColour(0x80, 0x80, 0x80);
const QColor HeaderFill(0xe6, 0xe6, 0xe6);
const QColor NoteColour(0x40, 0x40, 0x40);

// 25.4 mm gives 300 dots, the 15 mm margin about 177. The result stays fractional, so adding up
// many lengths gathers no rounding error.
double dots(double millimetres)
{
    return millimetres / MillimetresPerInch * Resolution;
}

// The bytes are read as UTF-8, which signs such as the degree need.
QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Sized in points, so the device it is measured or painted on decides the dots: 10 points are 10 /
// 72 * 300, about 42 dots on this page. Needs a running QGuiApplication for the family.
QFont pointFont(int points, bool bold = false)
{
    QFont font = QGuiApplication::font();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Text measured and painted on the page, wrapped to a width.
class PageText {
public:
    PageText(QPdfWriter& writer, QPainter& painter)
        : writer_(writer)
        , painter_(painter)
    {
    }

    // The box is made far taller than a page, so only the width limits the text and the result is
    // the full wrapped height. Line breaks inside the text count too, which the solutions rely on.
    double height(const QString& line, const QFont& font, double width) const
    {
        return metrics(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, line).height();
    }

    // The advance of the text on one line, without wrapping.
    double width(const QString& line, const QFont& font) const { return metrics(font).horizontalAdvance(line); }

    double lineHeight(const QFont& font) const { return metrics(font).height(); }

    // Returns the height painted.
    double paint(const QString& line, const QFont& font, const QRectF& box, int flags = Qt::TextWordWrap)
    {
        painter_.setFont(font);
        // Callers mostly pass a box of height 0 and let the text set it. The measure wraps at the
        // box's width whatever the flags are, while flags without Qt::TextWordWrap draw without
        // wrapping.
        const double used = height(line, font, box.width());
        // A box taller than the text keeps its height, which gives Qt::AlignBottom in paintField
        // something to align to. The colour is the pen the caller has left set.
        painter_.drawText(QRectF(box.left(), box.top(), box.width(), std::max(used, box.height())), flags, line);
        return used;
    }

private:
    // Bound to the writer so that point sizes are measured at 300 dpi. Metrics made from the font
    // alone would use the screen's resolution, and the wrapped heights would not fit the page.
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &writer_); }

    // Both are borrowed: writePdf makes this object after them and drops it first.
    QPdfWriter& writer_;
    QPainter& painter_;
};

// A block of a sheet: its height, and how it paints itself from a top with
// some extra room to work.
struct Block {
    // Includes the gap after the block but not the extra room, which is known only once the pages
    // are packed.
    double height;
    std::function<void(double top, double extraRoom)> paint;
};

// Packs the blocks onto pages by the worksheet's rule and paints them, the
// heading on the first page.
void paintPages(QPdfWriter& writer, double pageHeight, double headingHeight, const std::vector<Block>& blocks,
    bool shareRoom)
{
    std::vector<double> heights;
    for (const Block& block : blocks)
        heights.push_back(block.height);
    // The heading is painted before this call and only takes room here: with a page of 3150 dots
    // and a heading of 400, the first page holds 2750 and the later ones 3150.
    const double firstPage = pageHeight - headingHeight;
    const auto pages = reittora::exercises::packPages(heights, firstPage, pageHeight);
    // Indexed by block, not by page, like heights. Without sharing it is all zeros, so the loop
    // below needs no second case.
    const std::vector<double> extra = shareRoom ? reittora::exercises::sharedRoom(pages, heights, firstPage, pageHeight)
                                                : std::vector<double>(blocks.size(), 0.0);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The painter starts with the first page already open; a newPage there would leave a page
        // with nothing but the heading.
        if (p > 0)
            writer.newPage();
        double top = p == 0 ? headingHeight : 0;
        for (const std::size_t n : pages[p]) {
            blocks[n].paint(top, extra[n]);
            // Must add the same extra that the block was given, or the next block would overlap it
            // or leave a hole.
            top += heights[n] + extra[n];
        }
    }
}

// The deviation card as a grid of KS | eks column pairs, as many pairs across
// as the width takes.
class CardGrid {
public:
    // Measures the columns first, then picks how many pairs fit and lets cardTable arrange the
    // card for that many. Height and paint work from these stored sizes, so the block's height is
    // known before anything is drawn.
    CardGrid(PageText& page, const reittora::DeviationCard& card, double width)
        : font_(pointFont(SmallPoints))
    {
        // Padding for both sides of a cell; the text is centred, so each side gets half.
        const double padding = 2 * dots(CellPaddingMillimetres);
        headingWidth_ = std::max(page.width(QStringLiteral("000°"), font_),
                            page.width(text(std::string(reittora::exercises::CardHeadingColumn)), font_))
            + padding;
        // The escape takes exactly four hex digits, so the sample is a minus sign followed by 10°.
        // The column fits the wider of the sample and its title.
        deviationWidth_ = std::max(page.width(QStringLiteral("\u221210°"), font_),
                              page.width(text(std::string(reittora::exercises::CardDeviationColumn)), font_))
            + padding;
        const double pairWidth = headingWidth_ + deviationWidth_ + dots(PairGapMillimetres);
        // The last pair needs no gap after it, so one gap is added to the width before dividing.
        // With columns of 180 dots together, a gap of 24 and a width of 1000, 1024 / 204 gives 5
        // pairs, which take 996; without the added gap it would be 4. At least one pair is kept
        // even when the width is too small.
        const auto across = static_cast<std::size_t>(std::max(1.0, (width + dots(PairGapMillimetres)) / pairWidth));
        table_ = reittora::exercises::cardTable(card, across);
        rowHeight_ = page.lineHeight(font_) * 1.25;
    }

    // One row more than the table has, for the column titles.
    double height() const { return rowHeight_ * static_cast<double>(table_.rows + 1); }

    void paint(QPainter& painter, double left, double top) const
    {
        // The font and pen set here must not leak into the texts painted after the card.
        painter.save();
        painter.setFont(font_);
        // Without the gap, unlike the constructor's pairWidth; the gap is added when x is worked
        // out.
        const double pairWidth = headingWidth_ + deviationWidth_;
        for (std::size_t pair = 0; pair < table_.pairs; ++pair) {
            const double x = left + static_cast<double>(pair) * (pairWidth + dots(PairGapMillimetres));
            // Rows in use in this pair, up to the first empty heading. A pair that runs out early
            // gets its frame only that far down, not to the table's full height.
            std::size_t filled = 0;
            while (filled < table_.rows && !table_.cells[filled][pair][0].empty())
                ++filled;
            // Fill, then texts, then lines: the lines lie over the fill's edges and stay visible.
            painter.fillRect(QRectF(x, top, pairWidth, rowHeight_), HeaderFill);
            cell(painter, x, top, std::string(reittora::exercises::CardHeadingColumn),
                std::string(reittora::exercises::CardDeviationColumn));
            for (std::size_t row = 0; row < filled; ++row) {
                const auto& entry = table_.cells[row][pair];
                cell(painter, x, top + static_cast<double>(row + 1) * rowHeight_, entry[0], entry[1]);
            }
            const double bottom = top + static_cast<double>(filled + 1) * rowHeight_;
            painter.setPen(QPen(RuleColour, dots(0.15)));
            // The title row and the filled rows make filled + 1 rows, which need filled + 2 lines:
            // 3 entries give 5 lines, hence the <=.
            for (std::size_t row = 0; row <= filled + 1; ++row) {
                const double y = top + static_cast<double>(row) * rowHeight_;
                painter.drawLine(QPointF(x, y), QPointF(x + pairWidth, y));
            }
            for (const double at : {0.0, headingWidth_, pairWidth})
                painter.drawLine(QPointF(x + at, top), QPointF(x + at, bottom));
        }
        painter.restore();
    }

private:
    void cell(QPainter& painter, double x, double y, const std::string& heading, const std::string& deviation) const
    {
        // Set for each cell because the ruling of the previous pair leaves a grey pen.
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, y, headingWidth_, rowHeight_), Qt::AlignCenter, text(heading));
        painter.drawText(QRectF(x + headingWidth_, y, deviationWidth_, rowHeight_), Qt::AlignCenter, text(deviation));
    }

    QFont font_;
    reittora::exercises::CardTable table_;
    double headingWidth_ = 0;
    double deviationWidth_ = 0;
    double rowHeight_ = 0;
};

// Tasks are indexed from 0 and numbered from 1, the same way on the worksheet and in the key.
QString numberText(std::size_t index)
{
    return QStringLiteral("%1.").arg(index + 1);
}

QString pointsText(const Exercise& exercise)
{
    return text(reittora::exercises::pointsText(reittora::exercises::exercisePoints(exercise)));
}

QString infoLine(const WorksheetHeading& heading)
{
    QString line = QStringLiteral("Siemen %1  ·  Taso %2").arg(heading.seed, heading.level);
    // Without types the whole part goes, its separator included.
    if (!heading.types.isEmpty())
        line += QStringLiteral("  ·  Lajit %1").arg(heading.types);
    return line + QStringLiteral("  ·  Tehty %1").arg(heading.date);
}

// A label and the line after it to write on, from left to right; returns the line's end.
void paintField(QPainter& painter, PageText& page, const QString& label, double left, double right, double baseline)
{
    const QFont font = pointFont(TextPoints);
    const double labelWidth = page.width(label, font);
    const double height = page.lineHeight(font);
    // The box ends at the baseline and the label sits at its bottom, so the label stands above the
    // level of the writing line. The extra millimetre is slack, so that rounding does not wrap the
    // label when it is measured.
    page.paint(label, font, QRectF(left, baseline - height, labelWidth + dots(1), height), Qt::AlignBottom);
    painter.setPen(QPen(Qt::black, dots(0.2)));
    painter.drawLine(QPointF(left + labelWidth + dots(1.5), baseline), QPointF(right, baseline));
}

// The worksheet's head: the title, lines for the student's name, class and
// date, what made the sheet and the points. Returns its height.
double paintWorksheetHead(QPainter& painter, PageText& page, double width, const QString& title,
    const WorksheetHeading& heading, int total)
{
    // The running y starts from the title's real height, so a title that wraps pushes the rest
    // down.
    double y = page.paint(title, pointFont(TitlePoints, true), QRectF(0, 0, width, 0));
    y += dots(6);
    const double gap = dots(5);
    // The fields hang upwards from y, which is why 6 mm were added first. They start at 0, 55 and
    // 75 per cent of the width, and the first two end 5 mm before the next.
    paintField(painter, page, QStringLiteral("Nimi"), 0, width * 0.55 - gap, y);
    paintField(painter, page, QStringLiteral("Luokka"), width * 0.55, width * 0.75 - gap, y);
    paintField(painter, page, QStringLiteral("Päiväys"), width * 0.75, width, y);
    y += dots(3);
    const QFont small = pointFont(SmallPoints);
    painter.setPen(NoteColour);
    // Takes the left 70 per cent and may wrap; the points take the other 30 on the same level.
    const double infoHeight = page.paint(infoLine(heading), small, QRectF(0, y, width * 0.7, 0));
    painter.setPen(Qt::black);
    const QFont font = pointFont(TextPoints);
    const QString points = QStringLiteral("Pisteet ______ / %1").arg(text(reittora::exercises::pointsText(total)));
    page.paint(points, font, QRectF(width * 0.7, y, width * 0.3, 0), Qt::AlignRight);
    // The taller of the two sides counts, so a wrapped info line does not run into the first
    // exercise.
    return y + std::max(infoHeight, page.lineHeight(font)) + dots(GapMillimetres);
}

// Like the worksheet's head without the name fields, the total joined to the info line. The pen is
// set back to black for the blocks that follow. Returns its height with the gap below.
double paintKeyHead(QPainter& painter, PageText& page, double width, const QString& title,
    const WorksheetHeading& heading, int total)
{
    double y = page.paint(title, pointFont(TitlePoints, true), QRectF(0, 0, width, 0));
    y += dots(1.5);
    painter.setPen(NoteColour);
    y += page.paint(infoLine(heading) + QStringLiteral("  ·  Yhteensä %1").arg(text(reittora::exercises::pointsText(total))),
        pointFont(SmallPoints), QRectF(0, y, width, 0));
    painter.setPen(Qt::black);
    return y + dots(GapMillimetres);
}

// Only values marked asked get a blank, while answers() below lists every sought value.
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

// The key's small triangle, its vectors each with its own arrowheads: laid
// out in screen pixels, as the window's, and scaled to the page.
void paintKeyPicture(QPainter& painter, const reittora::TriangleGeometry& geometry, QPointF at, double side)
{
    // From 96 dpi pixels to dots: 300 / 96 is 3.125, so a side of 614 dots is a view of about
    // 196.5 pixels.
    const double factor = Resolution / 96.0;
    const QSizeF view(side / factor, side / factor);
    // The same function makes the font for measuring and for painting; if they differed, labels
    // would not fit the places laid out for them.
    const auto fontAt = [](double zoom) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(static_cast<int>(std::lround(PictureFontPixels * zoom)));
        return font;
    };
    const auto zoomed = reittora::exercises::keyPictureLayout(
        geometry, [&](double zoom) { return measureLabels(geometry, fontAt(zoom)); }, {view.width(), view.height()});
    painter.save();
    painter.translate(at);
    // Layout and font are made zoom times larger, and this scales them back, so the picture keeps
    // its side. At a zoom of 1.5 the view is about 295 pixels and the scale 2.083, again 614 dots.
    // The translation comes before it, so at stays in page dots.
    painter.scale(factor / zoomed.zoom, factor / zoomed.zoom);
    paintLaidOutTriangle(painter, geometry, zoomed.layout, view * zoomed.zoom, fontAt(zoomed.zoom));
    painter.restore();
}

// The practice sheet on a page of its own, at its true scale: the page takes
// the sheet's paper size, without margins.
void paintSheetPage(QPdfWriter& writer, QPainter& painter, const reittora::SheetConstruction& construction,
    reittora::SheetPaper paper)
{
    const QFont font = QGuiApplication::font();
    const reittora::SheetLayout sheet
        = reittora::layoutSheet(reittora::practiceArea(), construction, paper, sheetMeasure(font));
    const QSizeF millimetres(sheet.paper.width / reittora::SheetUnitsPerMm, sheet.paper.height / reittora::SheetUnitsPerMm);
    // Set just before newPage, since a new layout applies from the next page on. It then stays in
    // force, so no A4 text page may follow without setting the layout again.
    writer.setPageLayout(QPageLayout(QPageSize(millimetres, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(),
        QPageLayout::Millimeter));
    writer.newPage();
    painter.save();
    painter.resetTransform();
    // The sheet is laid out in units of 96 to the inch, and this brings them to 300 dots, which
    // keeps the plotting scale true on paper.
    painter.scale(Resolution / 96.0, Resolution / 96.0);
    paintSheet(painter, sheet, font);
    painter.restore();
}

// The blocks of the position tasks: number, heading and text, the card, and
// what the task leaves: room and blanks on the worksheet, the answers and the
// steps in the key.
std::vector<Block> positionBlocks(QPainter& painter, PageText& page, double width,
    const std::vector<PositionTask>& tasks, bool answerKey)
{
    const QFont font = pointFont(TextPoints);
    const QFont bold = pointFont(TextPoints, true);
    const QFont small = pointFont(SmallPoints);
    const double indent = dots(IndentMillimetres);
    const double bodyWidth = width - indent;
    std::vector<Block> blocks;
    for (std::size_t n = 0; n < tasks.size(); ++n) {
        const PositionTask& task = tasks[n];
        const double headingHeight = page.height(task.heading, bold, bodyWidth);
        const double bodyHeight = page.height(task.text, font, bodyWidth);
        // Filled only on the worksheet; the key leaves the card out and its height counts as 0.
        std::optional<CardGrid> card;
        if (task.card && !answerKey)
            card.emplace(page, *task.card, bodyWidth);
        const double cardHeight = card ? dots(2) + card->height() : 0;
        QStringList blanks;
        for (const QString& name : task.answerNames)
            blanks << name + QStringLiteral(" ______________");
        // One line with two uses: the blanks on the worksheet, the answers in bold in the key. The
        // font chosen for measuring must be the one chosen in the closure.
        const QString last = answerKey ? task.answers : QStringLiteral("Vastaus: ") + blanks.join(QStringLiteral("    "));
        const QString steps = answerKey ? task.solution.join(QLatin1Char('\n')) : QString();
        const double lastHeight = page.height(last, answerKey ? bold : font, bodyWidth);
        const double stepsHeight = answerKey ? page.height(steps, small, bodyWidth) : 0;
        const double room = answerKey ? 0 : dots(25);
        const double height
            = headingHeight + bodyHeight + cardHeight + room + lastHeight + stepsHeight + dots(GapMillimetres);
        // Painted after this returns: the fonts and sizes go by value.
        blocks.push_back({height, [=, &page, &painter, &tasks](double top, double extra) {
            page.paint(numberText(n), bold, QRectF(0, top, indent, 0));
            page.paint(tasks[n].heading, bold, QRectF(indent, top, bodyWidth, 0));
            page.paint(tasks[n].text, font, QRectF(indent, top + headingHeight, bodyWidth, 0));
            double y = top + headingHeight + bodyHeight;
            if (card)
                card->paint(painter, indent, y + dots(2));
            // The extra room goes above the last line, so it widens the working space and the
            // blanks stay at the bottom of the block.
            y += cardHeight + room + extra;
            page.paint(last, answerKey ? bold : font, QRectF(indent, y, bodyWidth, 0));
            if (answerKey)
                page.paint(steps, small, QRectF(indent, y + lastHeight, bodyWidth, 0));
        }});
    }
    return blocks;
}

// One point for each answer name; the worksheet and the key both take their total from here.
int positionPoints(const std::vector<PositionTask>& tasks)
{
    int points = 0;
    for (const PositionTask& task : tasks)
        points += static_cast<int>(task.answerNames.size());
    return points;
}

// Writes through a painter on a PDF writer on a file that replaces the old
// one only when everything is written.
template <typename Paint>
bool writePdf(const QString& path, const QString& title, WriteFailure* failure, Paint paint)
{
    // Returns false so that a caller can record the reason and return in one expression. The
    // reason may be null, and on success it is left untouched.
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
        // Resolution and layout are set before the painter begins, so the viewport the callbacks
        // read is the area inside the margins in dots: 180 mm, about 2126, across.
        writer.setResolution(Resolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("reittora"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter));
        QPainter painter;
        // Returning here skips the commit, and QSaveFile then leaves the old file as it was.
        if (!painter.begin(&writer))
            return failed(WriteFailure::WriteFailed);
        PageText page(writer, painter);
        paint(writer, painter, page);
        // Finishes the PDF. The end of the scope then destroys the writer while the file is still
        // open, and only after that may the commit run.
        painter.end();
    }
    return file.commit() || failed(writeFailure(file));
}

} // namespace

bool writeWorksheetPdf(
    const QString& path, const std::vector<Exercise>& exercises, const WorksheetHeading& heading, WriteFailure* failure)
{
    const QString title = QStringLiteral("Virtakolmiotehtävät");
    return writePdf(path, title, failure, [&](QPdfWriter& writer, QPainter& painter, PageText& page) {
        const double width = painter.viewport().width();
        // Painted first because the packing needs its height.
        const double headHeight = paintWorksheetHead(
            painter, page, width, title, heading, reittora::exercises::totalPoints(exercises));
        const QFont font = pointFont(TextPoints);
        const QFont bold = pointFont(TextPoints, true);
        const double indent = dots(IndentMillimetres);
        const double pointsWidth = page.width(QStringLiteral("00 p"), bold) + dots(3);
        // Only the text leaves room for the points at the right; the card and the blanks lie below
        // it and use the full width after the number.
        const double bodyWidth = width - indent - pointsWidth;
        std::vector<Block> blocks;
        for (std::size_t n = 0; n < exercises.size(); ++n) {
            const Exercise& exercise = exercises[n];
            const QString body = text(exercise.text);
            const double bodyHeight = page.height(body, font, bodyWidth);
            std::optional<CardGrid> card;
            if (exercise.card)
                card.emplace(page, *exercise.card, width - indent);
            const double cardHeight = card ? dots(2) + card->height() : 0;
            const double room = dots(reittora::exercises::workingRoomMillimetres(exercise));
            const QString blanks = answerBlanks(exercise);
            const double blanksHeight = page.height(blanks, font, width - indent);
            const double height = bodyHeight + cardHeight + room + blanksHeight + dots(GapMillimetres);
            // What belongs to one round of the loop is copied, as it is gone when the closure
            // runs. The fonts and widths outside the loop are references, which is enough because
            // paintPages runs before this callback returns.
            blocks.push_back({height, [&, n, body, card, bodyHeight, cardHeight, room, blanks](double top, double extra) {
                page.paint(numberText(n), bold, QRectF(0, top, indent, 0));
                page.paint(pointsText(exercises[n]), bold, QRectF(width - pointsWidth, top, pointsWidth, 0),
                    Qt::AlignRight);
                page.paint(body, font, QRectF(indent, top, bodyWidth, 0));
                if (card)
                    card->paint(painter, indent, top + bodyHeight + dots(2));
                page.paint(blanks, font, QRectF(indent, top + bodyHeight + cardHeight + room + extra, width - indent, 0));
            }});
        }
        paintPages(writer, painter.viewport().height(), headHeight, blocks, true);
    });
}

bool writeAnswerKeyPdf(
    const QString& path, const std::vector<Exercise>& exercises, const WorksheetHeading& heading, WriteFailure* failure)
{
    const QString title = QStringLiteral("Virtakolmiotehtävät: vastaukset");
    return writePdf(path, title, failure, [&](QPdfWriter& writer, QPainter& painter, PageText& page) {
        const double width = painter.viewport().width();
        const double headHeight
            = paintKeyHead(painter, page, width, title, heading, reittora::exercises::totalPoints(exercises));
        const QFont font = pointFont(TextPoints);
        const QFont bold = pointFont(TextPoints, true);
        const QFont small = pointFont(SmallPoints);
        const double indent = dots(IndentMillimetres);
        const double picture = dots(PictureMillimetres);
        // Leaves the picture's column and 4 mm free even when an exercise has no triangle, so the
        // texts of the key line up: 180 - 9 - 52 - 4 is 115 mm.
        const double textWidth = width - indent - picture - dots(4);
        std::vector<Block> blocks;
        for (std::size_t n = 0; n < exercises.size(); ++n) {
            const Exercise& exercise = exercises[n];
            const QString given = QStringLiteral("Annettu: ") + text(reittora::exercises::givenValuesText(exercise));
            const QString answerLine = answers(exercise);
            QStringList lines;
            for (const auto& step : reittora::exercises::shortSolution(exercise))
                lines << text(reittora::exercises::solutionLine(step));
            const QString solution = lines.join(QLatin1Char('\n'));
            const auto triangle = reittora::exercises::exerciseTriangle(exercise);
            const double givenHeight = page.height(given, small, textWidth);
            const double answerHeight = page.height(answerLine, bold, textWidth);
            const double textHeight = givenHeight + answerHeight + page.height(solution, font, textWidth);
            // The text and the triangle stand side by side, so the taller one sets the height: a
            // short solution still keeps 52 mm when there is a triangle.
            const double height = std::max(textHeight, triangle ? picture : 0.0) + dots(GapMillimetres);
            // The extra room is ignored: the key calls paintPages without sharing, so it is 0.
            blocks.push_back({height, [&, n, given, answerLine, solution, triangle, givenHeight, answerHeight](
                                          double top, double) {
                page.paint(numberText(n), bold, QRectF(0, top, indent, 0));
                // Stacked under the number in the 9 mm column, in the small font.
                page.paint(pointsText(exercises[n]), small, QRectF(0, top + page.lineHeight(bold), indent, 0));
                painter.setPen(NoteColour);
                page.paint(given, small, QRectF(indent, top, textWidth, 0));
                painter.setPen(Qt::black);
                page.paint(answerLine, bold, QRectF(indent, top + givenHeight, textWidth, 0));
                page.paint(solution, font, QRectF(indent, top + givenHeight + answerHeight, textWidth, 0));
                if (triangle)
                    paintKeyPicture(painter,
                        reittora::triangleGeometry(*triangle,
                            reittora::exercises::exerciseTriangleLabels(*triangle, exercises[n].sought, DecimalSeparator),
                            DecimalSeparator),
                        QPointF(width - picture, top), picture);
            }});
        }
        paintPages(writer, painter.viewport().height(), headHeight, blocks, false);
    });
}

bool writePositionWorksheetPdf(const QString& path, const std::vector<PositionTask>& tasks,
    const WorksheetHeading& heading, bool answerKey, WriteFailure* failure)
{
    const QString title = answerKey ? QStringLiteral("Paikanmääritystehtävät: vastaukset")
                                    : QStringLiteral("Paikanmääritystehtävät");
    return writePdf(path, title, failure, [&](QPdfWriter& writer, QPainter& painter, PageText& page) {
        const double width = painter.viewport().width();
        const int points = positionPoints(tasks);
        const double headHeight = answerKey ? paintKeyHead(painter, page, width, title, heading, points)
                                            : paintWorksheetHead(painter, page, width, title, heading, points);
        // The key's tasks are packed tightly, while the worksheet's share the room left on a page.
        // The closures refer to the page, the painter and the tasks, all alive through this call.
        paintPages(writer, painter.viewport().height(), headHeight,
            positionBlocks(painter, page, width, tasks, answerKey), !answerKey);
        if (!answerKey) {
            // An empty construction gives the sheet with nothing drawn on it, one for the whole
            // worksheet.
            paintSheetPage(writer, painter, {}, reittora::SheetPaper::A3);
            return;
        }
        // One page for each task that has something constructed, in the tasks' order; the others
        // are skipped.
        for (const PositionTask& task : tasks) {
            if (!task.construction.empty())
                paintSheetPage(writer, painter, task.construction, reittora::SheetPaper::A4);
        }
    });
}

} // namespace picture
