/*
 * Leads the user through saving or printing: a question, the work handed in by the caller, and an
 * error box when it fails. Both dialogs are reached through replaceable queries, and after each
 * dialog or box comeBack returns to the window. The last path and filter are kept between saves
 * and change only when a write succeeds, so a cancelled or failed attempt leaves the next
 * suggestion alone.
 */
#include "picture_export.h"

#include "message_boxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QString PictureSaveCaption = QStringLiteral("Tallenna kuva");
// Both places are filled by one arg call, so a path that itself contains %2 is not altered.
const QString SaveFailedMessage = QStringLiteral("Kuvan tallennus epäonnistui (%2): %1");
const QString PrintFailedMessage = QStringLiteral("Tulostus epäonnistui.");

// ".svg" of "SVG-kuva (*.svg)".
QString suffixOf(const QString& filter)
{
    // The star is at 10 in "SVG-kuva (*.svg)"; the rest is ".svg)" and the bracket is cut off.
    // Each filter must therefore end in one pattern.
    const qsizetype star = filter.lastIndexOf(QLatin1Char('*'));
    return filter.mid(star + 1).chopped(1);
}

} // namespace

// The filters must not be empty, as the first one becomes the starting filter.
PictureExport::PictureExport(QWidget& window, MessageBoxes& boxes, QStringList filters, QString suggestedName)
    : window_(window)
    , boxes_(boxes)
    , filters_(std::move(filters))
    , suggestedName_(std::move(suggestedName))
    , saveNameQuery_([this](QString& filter) { return askSaveName(filter); })
    , printQuery_([this](QPrinter& printer) { return askPrinter(printer); })
    , lastFilter_(filters_.front())
{
}

void PictureExport::setSaveNameQuery(SaveNameQuery query)
{
    saveNameQuery_ = std::move(query);
}

void PictureExport::setPrintQuery(PrintQuery query)
{
    printQuery_ = std::move(query);
}

// A name with one of the window's suffixes keeps it, in any case; a bare one gets the chosen filter's.
QString PictureExport::withSuffix(const QString& name, const QString& filter) const
{
    for (const QString& known : filters_) {
        if (name.endsWith(suffixOf(known), Qt::CaseInsensitive))
            return name;
    }
    // A filter that is not one of the window's falls back to the first.
    return name + suffixOf(filters_.contains(filter) ? filter : filters_.front());
}

QString PictureExport::save(const std::function<bool(const QString& path, picture::WriteFailure& failure)>& write)
{
    QString filter = lastFilter_;
    const QString chosen = saveNameQuery_(filter);
    comeBack();
    if (chosen.isEmpty())
        return {};
    // Comes before the check for an existing file: a typed "kuva" may become a "kuva.svg" that is
    // already there.
    const QString path = withSuffix(chosen, filter);
    const QString shownPath = QDir::toNativeSeparators(path);
    // The one question about replacing, whatever name was typed: the dialog asks none.
    if (QFileInfo::exists(path)) {
        const bool replace = askToReplace(boxes_, shownPath);
        comeBack();
        if (!replace)
            return {};
    }
    // Given a value here, so the error box can read it even if write leaves it unset.
    picture::WriteFailure failure{};
    if (!write(path, failure)) {
        boxes_.showError(SaveFailedMessage.arg(shownPath, picture::failureReason(failure)));
        comeBack();
        return {};
    }
    lastSavePath_ = path;
    lastFilter_ = filter;
    return shownPath;
}

void PictureExport::print(
    const std::function<void(QPrinter& printer)>& prepare, const std::function<bool(QPrinter& printer)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(window_.windowTitle());
    // Runs before the dialog, which then opens with these settings.
    prepare(printer);
    const bool chosen = printQuery_(printer);
    comeBack();
    if (!chosen)
        return;
    if (!paint(printer)) {
        boxes_.showError(PrintFailedMessage);
        comeBack();
    }
}

void PictureExport::comeBack()
{
    // A hidden window is left alone.
    if (window_.isVisible()) {
        window_.raise();
        window_.activateWindow();
    }
}

QString PictureExport::askSaveName(QString& filter)
{
    const QString suggestion = !lastSavePath_.isEmpty()
        ? lastSavePath_
        : QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(suggestedName_);
    return QFileDialog::getSaveFileName(
        &window_, PictureSaveCaption, suggestion, filters_.join(QStringLiteral(";;")), &filter, QFileDialog::DontConfirmOverwrite);
}

bool PictureExport::askPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, &window_);
    return dialog.exec() == QDialog::Accepted;
}
