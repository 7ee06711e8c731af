#pragma once
// Qt implementations of the dialogs and the printer.
#include "app/qt/plan_printer.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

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
    std::optional<PaperSize> choosePaper(PaperSize preset) override;
    QPrinter& printer() { return printer_; }

  private:
    std::optional<std::string> run(DialogId id, const FileDialogRequest& req, bool save);
    QWidget* parent_;
    QPrinter printer_{QPrinter::HighResolution};
    std::map<DialogId, QString> lastFilter_;
};

// A page canvas painting onto a QPrinter (a real printer or a PDF file).
class QPainterPageCanvas : public PageCanvas {
  public:
    enum class Target { Printer, PdfFile };
    explicit QPainterPageCanvas(QPrinter& printer, Target target = Target::Printer)
        : printer_(printer), target_(target) {}
    void setPortrait() override;
    void beginJob() override;
    void endJob() override;
    void setFontName(std::string_view name) override;
    void setFontHeight(int height) override;
    void setFontStyle(FontStyle style) override;
    void setTextBackground(Rgb c) override;
    void textOut(int x, int y, std::string_view text) override;

  private:
    void applyFont();
    QPrinter& printer_;
    Target target_;
    std::unique_ptr<QPainter> painter_;
    QString fontName_ = QStringLiteral("Courier New");
    int fontHeight_ = 40;
    FontStyle style_{};
    QColor background_ = Qt::white;
};

class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QPrinter& printer) : printerDevice_(printer), canvas_(printer) {}
    PageCanvas& page() override { return canvas_; }
    // An A4 page into a PDF file; the chosen printer is left as it is.
    PageCanvas& pdfPage(const std::string& path) override;
    PlanSheets& planSheets() override;
    PlanSheets& planPdf(const std::string& path) override;

  private:
    QPrinter& printerDevice_;
    std::unique_ptr<QtPlanSheets> plan_;
    QPainterPageCanvas canvas_;
    QPrinter pdfPrinter_{QPrinter::HighResolution};
    QPainterPageCanvas pdfCanvas_{pdfPrinter_, QPainterPageCanvas::Target::PdfFile};
};

// "Profildatei(*.dat)|*.dat|..." into Qt's "Profildatei(*.dat);;..." form.
QString toQtFilter(const std::string& filter);

} // namespace kalmora::qt
