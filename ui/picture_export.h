#pragma once
// Saving and printing a window's picture, the same in every window that shows
// one: the file dialog with the window's formats, the suffix of the chosen
// format added to a bare name, the one question before replacing a file, the
// error box naming the reason, and the print dialog; tests stand in for both dialogs.

#include "picture_file.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class MessageBoxes;
class QPrinter;
class QWidget;

class PictureExport {
public:
    // Asks where to save the picture: the chosen file name, empty when cancelled.
    // The filter shown first comes in, the one the user chose goes out.
    using SaveNameQuery = std::function<QString(QString& filter)>;
    // Lets the user set up the printer; false when cancelled.
    using PrintQuery = std::function<bool(QPrinter& printer)>;

    static inline const QString SvgFilter = QStringLiteral("SVG-kuva (*.svg)");
    static inline const QString PngFilter = QStringLiteral("PNG-kuva (*.png)");
    static inline const QString PdfFilter = QStringLiteral("PDF-tiedosto (*.pdf)");

    // The window's formats by their filters, the first suggested; the name suggested first.
    PictureExport(QWidget& window, MessageBoxes& boxes, QStringList filters, QString suggestedName);

    void setSaveNameQuery(SaveNameQuery query);
    void setPrintQuery(PrintQuery query);

    // Asks for a name and writes the picture there through write; the path
    // written as shown to the user, empty when cancelled or failed (the box shown).
    QString save(const std::function<bool(const QString& path, picture::WriteFailure& failure)>& write);
    // Asks for the printer, set up first by prepare, and paints the pages; a box when it fails.
    void print(const std::function<void(QPrinter& printer)>& prepare, const std::function<bool(QPrinter& printer)>& paint);

    // Back to the window after a dialog or a box, which leave the focus elsewhere.
    void comeBack();

private:
    QString withSuffix(const QString& name, const QString& filter) const;
    QString askSaveName(QString& filter);
    bool askPrinter(QPrinter& printer);

    QWidget& window_;
    MessageBoxes& boxes_;
    QStringList filters_;
    QString suggestedName_;
    SaveNameQuery saveNameQuery_;
    PrintQuery printQuery_;
    QString lastSavePath_;
    QString lastFilter_;
};
