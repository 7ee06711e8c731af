#pragma once
// Qt implementations of the dialogs and the printer.
#include "app/qt/plan_printer.h"
#include "output/pdf_file.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/file_access.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace kalmora::qt {

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> openFile(DialogId id, const FileDialogRequest& req) override;
    std::optional<std::string> saveFile(DialogId id, const FileDialogRequest& req) override;
    void printerSetup() override;
    SaveChangesAnswer askSaveChanges(const std::string& question) override;
    std::size_t ask(const std::string& question, const std::vector<std::string>& answers) override;
    std::optional<std::string> chooseFolder(DialogId id, const std::string& preset) override;
    std::optional<PaperChoice> choosePaper(PaperChoice preset,
                                           const std::vector<PaperOption>& options) override;
    // The printer chosen in "Drucker einstellen"; made at its first use, since
    // setting up a printer asks the print system, which the start need not wait for.
    QPrinter& printer();

  private:
    std::optional<std::string> run(DialogId id, const FileDialogRequest& req, bool save);
    // The window a dialog belongs to: the program's window in front (the rib
    // or airfoil window when it asked), so the focus goes back there.
    QWidget* owner() const;
    QWidget* parent_;
    std::unique_ptr<QPrinter> printer_;
    std::map<DialogId, QString> lastFilter_;
};

// A page canvas painting onto a QPrinter.
class QPainterPageCanvas : public PageCanvas {
  public:
    explicit QPainterPageCanvas(QPrinter& printer);
    // The printer as the provider gives it at each use.
    explicit QPainterPageCanvas(std::function<QPrinter&()> printer);
    ~QPainterPageCanvas() override;
    void setPortrait() override;
    void beginJob() override;
    void endJob() override;
    void setFontName(std::string_view name) override;
    void setFontHeight(int height) override;
    void setFontStyle(FontStyle style) override;
    void setTextBackground(Rgb c) override;
    void textOut(int x, int y, std::string_view text) override;
    // The font a text of that name, cell height (page units) and style is
    // drawn in.
    static QFont pageFont(const QString& name, int height, FontStyle style);

  private:
    void applyFont();
    QPrinter& printer() { return printer_(); }
    std::function<QPrinter&()> printer_;
    std::unique_ptr<QPainter> painter_;
    QString fontName_ = QStringLiteral("Courier New");
    int fontHeight_ = 40;
    FontStyle style_{};
    QColor background_ = Qt::white;
};

// The chosen printer; PDF files are written by the program's own PDF writer
// (output/pdf_file.h), as the command line writes them.
class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QPrinter& printer)
        : printerDevice_([&printer]() -> QPrinter& { return printer; }), canvas_(printer) {}
    explicit QtPrinter(std::function<QPrinter&()> printer)
        : printerDevice_(printer), canvas_(std::move(printer)) {}
    PageCanvas& page() override { return canvas_; }
    // An A4 page into a PDF file; the chosen printer is left as it is.
    PageCanvas& pdfPage(const std::string& path) override { return pdf_.pdfPage(path); }
    PlanSheets& planSheets() override;
    PlanSheets& planPdf(const std::string& path) override { return pdf_.planPdf(path); }
    std::string outputFile() const override;
    bool printerAvailable() const override;
    // The file operations the PDF files are written through (tests make them fail).
    void setFileSystem(FileSystem& fs) { pdf_.setFileSystem(fs); }

  private:
    std::function<QPrinter&()> printerDevice_;
    std::unique_ptr<QtPlanSheets> plan_;
    QPainterPageCanvas canvas_;
    PdfFilePrinter pdf_;
};

// "Profildatei(*.dat)|*.dat|..." into Qt's "Profildatei (*.dat);;..." form, the
// names translated and set apart from their patterns by a blank.
QString toQtFilter(const std::string& filter);
// The extension a file name typed without one gets under a filter entry of
// Qt's form: the entry's one pattern "*.ext", else nothing.
QString suffixOfFilter(const QString& entry);

} // namespace kalmora::qt
