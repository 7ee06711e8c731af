#pragma once
// PDF files without a window system: the results page and the sheets of the
// building plan and the rib templates, drawn with libharu into memory at true
// size (1 mm = 72 / 25.4 pt) in the PDF standard fonts (Courier for the page,
// Helvetica for the sheets) with the WinAnsi encoding, and written whole by
// WriteOutputFile, so a failure keeps the old file. The files carry no date: the
// same drawing gives the same bytes.
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/file_access.h"
#include "platform/plan_canvas.h"

#include <memory>
#include <string>
#include <string_view>

namespace kalmora {

// Text in WinAnsi (Windows-1252) bytes, as the standard fonts take it; a
// character the code page lacks becomes '?'.
std::string PdfText(std::string_view utf8);

// The paper of a page in whole points, as printers and PDF viewers name it
// (A4: 595 x 842); the drawing on it keeps its exact scale.
double PdfPagePoints(double mm);

// The drawing state shared by both surfaces: one document in memory.
class PdfDocument;

// The results page, one A4 page in portrait, page units of 0.1 mm from the
// printable area's top left, 10 pt (3.53 mm) in from the paper's edges as a PDF
// printer has it.
inline constexpr double kPdfPageMarginMm = 10 * 25.4 / 72;
class PdfPage : public PageCanvas {
  public:
    PdfPage(std::string path, FileSystem& fs = SystemFileSystem());
    ~PdfPage() override;
    void setPortrait() override {}
    void beginJob() override;
    // Writes the file; raises a FileError when it could not be made or written.
    void endJob() override;
    void setFontName(std::string_view name) override { fontName_ = name; }
    void setFontHeight(int height) override { fontHeight_ = height; }
    void setFontStyle(FontStyle style) override { style_ = style; }
    void setTextBackground(Rgb c) override { background_ = c; }
    void textOut(int x, int y, std::string_view text) override;

  private:
    std::string path_;
    FileSystem& files_;
    std::unique_ptr<PdfDocument> doc_;
    std::string fontName_ = "Courier New";
    int fontHeight_ = 40;
    FontStyle style_{};
    Rgb background_ = kWhite;
};

// The sheets of the building plan or of the rib templates as one PDF file.
class PdfPlanSheets : public PlanSheets {
  public:
    PdfPlanSheets(std::string path, FileSystem& fs = SystemFileSystem());
    ~PdfPlanSheets() override;
    void beginDocument(double pageWidthMm, double pageHeightMm) override;
    void newPage() override;
    void clipTo(PlanPoint topLeft, PlanPoint bottomRight) override;
    void noClip() override;
    void endDocument() override;
    void documentTitle(std::string_view title) override { title_ = title; }

    void setLayer(PlanLayer) override {}
    void setPen(Rgb color, double widthMm) override;
    void polyline(std::span<const PlanPoint> points, bool closed) override;
    void fillPolygon(std::span<const PlanPoint> points, Rgb fill) override;
    void text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) override;

  private:
    void addPage();
    std::string path_;
    FileSystem& files_;
    std::string title_ = "Bauplan";
    std::unique_ptr<PdfDocument> doc_;
    double widthMm_ = 0, heightMm_ = 0;
    Rgb pen_ = kBlack;
    double penMm_ = 0.25;
    bool clipped_ = false;
};

// The printer of a program without a window system: every output goes into a
// PDF file; there is nothing to print on.
class PdfFilePrinter : public Printer {
  public:
    explicit PdfFilePrinter(FileSystem& fs = SystemFileSystem()) : files_(&fs) {}
    ~PdfFilePrinter() override;
    void setFileSystem(FileSystem& fs) { files_ = &fs; }
    // Raises "Kein Drucker verfügbar…".
    PageCanvas& page() override;
    PageCanvas& pdfPage(const std::string& path) override;
    PlanSheets& planPdf(const std::string& path) override;
    PlanSheets& planSheets() override;
    bool printerAvailable() const override { return false; }

  private:
    FileSystem* files_;
    std::unique_ptr<PdfPage> page_;
    std::unique_ptr<PdfPlanSheets> sheets_;
};

} // namespace kalmora
