/*
 * Carries out the program's dialogs and text printing with Qt. QtDialogs turns filters, captions
 * and file name bytes into what Qt expects, runs the dialog and turns the answer back, with an
 * empty optional for a cancelled file, folder or paper choice. It also owns the printer that the
 * setup dialog changes. QtPrinter reports on a printer and opens plan sheets on it, while
 * QPainterPageCanvas prints text in units of 0.1 mm. Its font and background settings are kept in
 * members, so they can be made before beginJob opens the painter and are applied then.
 */
#include "app/qt/qt_platform.h"

#include "app/mnemonics.h"
#include "app/qt/language.h"
#include "app/qt/paper_dialog.h"
#include "app/qt/safe_file.h"
#include "calc/errors.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace kalmora::qt {

QString toQtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList entries;
    // Titles and patterns alternate, so "A|*.a|B|*.b" gives two entries; a last title without a
    // pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString title = trq(parts[i].toStdString());
        // Qt reads the patterns from the parentheses of the title; the name
        // stands apart from them ("PDF-Datei (*.pdf)").
        if (!title.contains(QLatin1Char('(')))
            title += QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        else if (const qsizetype open = title.indexOf(QLatin1Char('('));
                 open > 0 && title[open - 1] != QLatin1Char(' '))
            title.insert(open, QLatin1Char(' '));
        entries << title;
    }
    return entries.join(QStringLiteral(";;"));
}

// Gives the extension of an entry with exactly one plain pattern: "PDF-Datei (*.pdf)" gives "pdf",
// while "(*.a *.b)" and "(*.*)" give nothing. The last pair of parentheses is read, so others may
// stand earlier in the title.
QString suffixOfFilter(const QString& entry) {
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) return {};
    const QStringList patterns =
        entry.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (patterns.size() != 1 || !patterns[0].startsWith(QStringLiteral("*."))) return {};
    const QString ext = patterns[0].mid(2);
    // A star left after the leading "*." means the pattern names no single extension.
    return ext.contains(QLatin1Char('*')) ? QString() : ext;
}

namespace {

QString selectedEntry(const std::string& filter, int index) {
    const QStringList entries = toQtFilter(filter).split(QStringLiteral(";;"));
    // The index counts from 1; outside the range the result is empty and the caller selects no
    // entry.
    if (index >= 1 && index <= entries.size()) return entries[index - 1];
    return {};
}

// A question box's buttons in the language shown, each with its mnemonic.
QStringList buttonCaptions(const std::vector<std::string>& german) {
    // The captions are translated first, as the mnemonics must be letters of the text shown. The
    // order stays that of the input, since callers find their buttons by index.
    std::vector<std::string> shown;
    for (const std::string& g : german) shown.push_back(trq(g).toStdString());
    QStringList out;
    for (const std::string& s : WithMnemonics(shown)) out << QString::fromStdString(s);
    return out;
}

} // namespace

// Returns the active window if it is the main window or descends from it, so that a dialog opened
// from another dialog lies above that one. Any other active window is passed over for parent_.
QWidget* QtDialogs::owner() const {
    QWidget* active = QApplication::activeWindow();
    for (QWidget* w = active; w && parent_; w = w->parentWidget())
        if (w == parent_->window()) return active;
    return parent_;
}

std::optional<std::string> QtDialogs::run(DialogId id, const FileDialogRequest& req, bool save) {
    QFileDialog dlg(owner());
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setNameFilter(toQtFilter(req.filter));
    if (!req.defaultExt.empty()) dlg.setDefaultSuffix(QString::fromStdString(req.defaultExt));
    // Filter index 0 keeps the entry this dialog had the last time.
    QString& last = lastFilter_[id];
    const QString chosen = req.filterIndex > 0 ? selectedEntry(req.filter, req.filterIndex) : last;
    if (!chosen.isEmpty()) dlg.selectNameFilter(chosen);
    // File names are the system's bytes, as far as Qt can carry them.
    // A preset ending in a separator is the folder to start in.
    const QString preset = QFile::decodeName(QByteArray::fromStdString(req.fileName));
    if (preset.endsWith(QLatin1Char('/')) || preset.endsWith(QLatin1Char('\\')))
        dlg.setDirectory(preset);
    else if (!preset.isEmpty())
        dlg.selectFile(preset);
    // Applies to saving alone, and only where the request asks for a default extension at all.
    if (save && !req.defaultExt.empty()) {
        // A name typed without extension gets the one of the kind chosen.
        const auto follow = [&dlg](const QString& entry) {
            // An entry without a single extension, such as one for all files, leaves the suffix
            // set before.
            if (const QString ext = suffixOfFilter(entry); !ext.isEmpty())
                dlg.setDefaultSuffix(ext);
        };
        // filterSelected reports later changes but not the entry selected at the start, so that
        // one is handled by a direct call.
        follow(dlg.selectedNameFilter());
        QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, follow);
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    // Reached only after a confirmed choice; a cancelled dialog leaves the remembered entry alone.
    last = dlg.selectedNameFilter();
    return fileNameBytes(dlg.selectedFiles().first());
}

std::optional<std::string> QtDialogs::openFile(DialogId id, const FileDialogRequest& req) {
    return run(id, req, false);
}

std::optional<std::string> QtDialogs::saveFile(DialogId id, const FileDialogRequest& req) {
    return run(id, req, true);
}

QPrinter& QtDialogs::printer() {
    // Created on first use and then kept, so what is chosen in the setup dialog still holds for
    // the next print.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtDialogs::printerSetup() {
    QPrintDialog dlg(&printer(), parent_);
    dlg.setWindowTitle(trq("Drucker einstellen"));
    // The dialog only chooses the printer: its confirming button must not say
    // "Drucken". Set again once shown, after the dialog has set up its own texts.
    const auto relabel = [&dlg] {
        // Where the platform shows its own native dialog there may be no such button box, and the
        // loop then changes nothing.
        for (QDialogButtonBox* box : dlg.findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(trq("OK"));
    };
    relabel();
    // A timer of 0 ms fires once exec runs its event loop. With the dialog as context it cannot
    // fire after the dialog is gone.
    QTimer::singleShot(0, &dlg, relabel);
    // The result is not needed: on confirmation the dialog itself writes the choice into the
    // printer.
    dlg.exec();
}

SaveChangesAnswer QtDialogs::askSaveChanges(const std::string& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kalmora"), trq(question),
                    QMessageBox::NoButton, owner());
    const QStringList labels = buttonCaptions({"Ja", "Nein", "Abbrechen"});
    QPushButton* yes = box.addButton(labels[0], QMessageBox::YesRole);
    QPushButton* no = box.addButton(labels[1], QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(labels[2], QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape and closing the window count as this button, so neither can be taken for a "no" that
    // discards changes.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return SaveChangesAnswer::Yes;
    if (box.clickedButton() == no) return SaveChangesAnswer::No;
    return SaveChangesAnswer::Cancel;
}

// Returns the index of the chosen answer. The first answer is the default button and the last one
// the escape button, so callers should put the answer that changes nothing last.
std::size_t QtDialogs::ask(const std::string& question, const std::vector<std::string>& answers) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kalmora"), trq(question),
                    QMessageBox::NoButton, owner());
    std::vector<QPushButton*> buttons;
    const QStringList labels = buttonCaptions(answers);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const bool last = i + 1 == answers.size();
        // The role test runs from the front, so a single answer gets the accepting role although
        // it is also the last.
        buttons.push_back(box.addButton(labels[static_cast<qsizetype>(i)],
                                        i == 0 ? QMessageBox::AcceptRole
                                        : last ? QMessageBox::RejectRole
                                               : QMessageBox::DestructiveRole));
    }
    // Without answers there is no button to use as default, and the 0 returned is then no valid
    // index.
    if (buttons.empty()) return 0;
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // A box closed without one of these buttons counts as the last answer.
    return chosen == buttons.end() ? buttons.size() - 1
                                   : static_cast<std::size_t>(chosen - buttons.begin());
}

std::optional<std::string> QtDialogs::chooseFolder(DialogId id, const std::string& preset) {
    QFileDialog dlg(owner());
    if (id == DialogId::CoreFolderDialog) dlg.setWindowTitle(trq("Ordner für die Kernschnitte"));
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    if (!preset.empty()) dlg.setDirectory(QFile::decodeName(QByteArray::fromStdString(preset)));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return fileNameBytes(dlg.selectedFiles().first());
}

std::string QtPrinter::outputFile() const {
    const QPrinter& printer = printerDevice_();
    // An empty name tells the caller that the output does not go to a PDF file.
    if (printer.outputFormat() != QPrinter::PdfFormat) return {};
    return printer.outputFileName().toStdString();
}

bool QtPrinter::printerAvailable() const {
    const QPrinter& printer = printerDevice_();
    // Without any printer Qt quietly turns the printer into a PDF writer without
    // a file name; that is no printer either.
    const bool toFile =
        printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    return toFile || (!QPrinterInfo::availablePrinters().isEmpty() &&
                      printer.outputFormat() == QPrinter::NativeFormat);
}

std::optional<PaperChoice> QtDialogs::choosePaper(PaperChoice preset,
                                                  const std::vector<PaperOption>& options) {
    // The dialog takes its own copy of the options, as its list and map refer to them while it is
    // open.
    PaperDialog dialog(options, preset, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

PlanSheets& QtPrinter::planSheets() {
    // Replaces the sheets of an earlier call, so a reference returned before is no longer valid.
    // The old object's destructor ends an open document and restores the page setup; the new one
    // saves that setup only in beginDocument, so it does not pick up the old plan's.
    plan_ = std::make_unique<QtPlanSheets>(printerDevice_());
    return *plan_;
}

void QPainterPageCanvas::setPortrait() {
    // Changes the printer itself, and endJob does not set it back.
    printer().setPageOrientation(QPageLayout::Portrait);
}

void QPainterPageCanvas::beginJob() {
    // Without any printer Qt quietly turns the printer into a PDF writer without a
    // file name; that is no printer either.
    const bool toFile =
        printer().outputFormat() == QPrinter::PdfFormat && !printer().outputFileName().isEmpty();
    if (!toFile && (QPrinterInfo::availablePrinters().isEmpty() ||
                    printer().outputFormat() != QPrinter::NativeFormat))
        throw KalmoraError("Kein Drucker verfügbar. Bitte einen Drucker einrichten oder "
                           "\"Als PDF speichern…\" verwenden.");
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer())) {
        // An empty painter_ is how the other methods know that no job is open, so a failed start
        // must not leave one behind.
        painter_.reset();
        throw KalmoraError("Der Druckauftrag konnte nicht gestartet werden.");
    }
    // Page units of 0.1 mm, y downwards, origin at the printable area's top left.
    const double unitsPerDot = 254.0 / printer().resolution();
    painter_->scale(1.0 / unitsPerDot, 1.0 / unitsPerDot);
    // Text is painted over its background colour only in this mode; without it setTextBackground
    // would have no effect.
    painter_->setBackgroundMode(Qt::OpaqueMode);
    // A newly begun painter has its default font, so the settings made so far are applied here.
    applyFont();
}

QPainterPageCanvas::QPainterPageCanvas(QPrinter& printer)
    : printer_([&printer]() -> QPrinter& { return printer; }) {}

QPainterPageCanvas::QPainterPageCanvas(std::function<QPrinter&()> printer)
    : printer_(std::move(printer)) {}

QPainterPageCanvas::~QPainterPageCanvas() = default;

void QPainterPageCanvas::endJob() {
    // Without an open job this does nothing, so it can be called again or after a failed beginJob.
    if (painter_) painter_->end();
    painter_.reset();
}

void QPainterPageCanvas::setFontName(std::string_view name) {
    fontName_ = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    applyFont();
}
void QPainterPageCanvas::setFontHeight(int height) {
    fontHeight_ = height;
    applyFont();
}
void QPainterPageCanvas::setFontStyle(FontStyle style) {
    style_ = style;
    applyFont();
}
void QPainterPageCanvas::setTextBackground(Rgb c) {
    background_ = QColor(c.r, c.g, c.b);
    // Without an open job the colour is just kept; applyFont sets it when one begins.
    if (painter_) painter_->setBackground(background_);
}

QFont QPainterPageCanvas::pageFont(const QString& name, int height, FontStyle style) {
    QFont f(name);
    // Where the machine has no Courier New, a metric-compatible fixed-pitch font
    // keeps the columns where the layout puts them.
    f.setFamilies({name, QStringLiteral("Liberation Mono"), QStringLiteral("Courier")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    // The cell height includes the internal leading: the em size is a bit smaller.
    f.setPixelSize(std::max(1, height * 8 / 9));
    f.setBold(style.bold);
    f.setUnderline(style.underline);
    return f;
}

void QPainterPageCanvas::applyFont() {
    if (!painter_) return;
    painter_->setFont(pageFont(fontName_, fontHeight_, style_));
    painter_->setBackground(background_);
}

void QPainterPageCanvas::textOut(int x, int y, std::string_view text) {
    // Text put out while no job is open is dropped without an error.
    if (!painter_) return;
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics fm(painter_->font());
    // y is the top of the line, but drawText expects the baseline, so the ascent is added.
    painter_->drawText(QPointF(x, y + fm.ascent()), t);
}

} // namespace kalmora::qt
