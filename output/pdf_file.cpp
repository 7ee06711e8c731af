/*
 * Draws text, lines and areas into a libharu document held in memory and hands the finished bytes
 * to WriteOutputFile. PdfPage and PdfPlanSheets each own a PdfDocument, made when the job or
 * document begins and released at its end, after its bytes are taken. Callers work in millimetres
 * or tenths of them from the top left, and PdfDocument converts to points from the bottom left.
 * Library errors are collected while drawing and raise only when the bytes are fetched, so nothing
 * reaches the disk from a drawing that failed.
 */
#include "output/pdf_file.h"

#include "calc/errors.h"
#include "calc/utf8.h"
#include "calc/windows1252.h"
#include "output/output_files.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalmora {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kA4WidthMm = 210, kA4HeightMm = 297;

// libharu reports errors through a C callback, which must not throw: the first
// one is kept, and the file counts as not made.
void keepError(HPDF_STATUS error, HPDF_STATUS, void* data) {
    // Later errors are often consequences of the first, so they do not overwrite it; bytes() tests
    // the kept value.
    auto* first = static_cast<HPDF_STATUS*>(data);
    if (*first == HPDF_OK) *first = error;
}

FileError notMade(const std::string& path) {
    return FileError("Die Datei \"%s\" kann nicht geschrieben werden.", {path});
}

} // namespace

// Owns the libharu handle and the current page. The library holds the address of error_ as its
// callback data, so an object must stay where it was made, and copying is disabled.
class PdfDocument {
  public:
    explicit PdfDocument(const std::string& path) : path_(path) {
        doc_ = HPDF_New(keepError, &error_);
        // A throw here skips the destructor, so HPDF_Free is not reached with a null handle.
        if (!doc_) throw notMade(path_);
        // Compressed where the library has zlib; without it the same content unpacked.
        if (HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL) != HPDF_OK) {
            // Both records of the failure must be cleared: the library's own, which would make
            // later calls fail, and error_, which would make bytes() refuse the document.
            HPDF_ResetError(doc_);
            error_ = HPDF_OK;
        }
        HPDF_SetInfoAttr(doc_, HPDF_INFO_CREATOR, "Kalmora");
    }
    ~PdfDocument() { HPDF_Free(doc_); }
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void title(std::string_view text) {
        const std::string t = PdfText(text);
        HPDF_SetInfoAttr(doc_, HPDF_INFO_TITLE, t.c_str());
    }

    // A new page of the paper's size in whole points.
    void addPage(double widthMm, double heightMm) {
        // Every page starts with a fresh graphics state, so cap and join are set again each time.
        // The round cap is also what makes a single point visible in PdfPlanSheets::polyline.
        page_ = HPDF_AddPage(doc_);
        if (!page_) throw notMade(path_);
        // Kept for y(), which must flip around the same rounded height the page gets; otherwise
        // the drawing would sit slightly off the top edge.
        heightPt_ = PdfPagePoints(heightMm);
        HPDF_Page_SetWidth(page_, static_cast<HPDF_REAL>(PdfPagePoints(widthMm)));
        HPDF_Page_SetHeight(page_, static_cast<HPDF_REAL>(heightPt_));
        HPDF_Page_SetLineCap(page_, HPDF_ROUND_END);
        HPDF_Page_SetLineJoin(page_, HPDF_ROUND_JOIN);
    }
    HPDF_Page page() const { return page_; }

    // Page coordinates: millimetres from the top left corner, y downwards.
    HPDF_REAL x(double mm) const { return static_cast<HPDF_REAL>(mm * kPointsPerMm); }
    // PDF counts y upwards from the bottom edge. On A4, 842 pt high, 0 mm gives 842 and 25.4 mm
    // gives 842 - 72 = 770.
    HPDF_REAL y(double mm) const { return static_cast<HPDF_REAL>(heightPt_ - mm * kPointsPerMm); }

    HPDF_Font font(const char* name) {
        // The encoding must match the bytes PdfText produces, or umlauts would print as other
        // characters.
        HPDF_Font f = HPDF_GetFont(doc_, name, "WinAnsiEncoding");
        if (!f) throw notMade(path_);
        return f;
    }

    void strokeColour(Rgb c) {
        HPDF_Page_SetRGBStroke(page_, c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
    }
    void fillColour(Rgb c) {
        HPDF_Page_SetRGBFill(page_, c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
    }

    void path(std::span<const PlanPoint> points) {
        // Needs at least one point; the callers check that. The path is left open for the caller
        // to stroke or fill.
        HPDF_Page_MoveTo(page_, x(points[0].x), y(points[0].y));
        for (std::size_t i = 1; i < points.size(); ++i)
            HPDF_Page_LineTo(page_, x(points[i].x), y(points[i].y));
    }

    // Text with its baseline's start at (xMm, yMm).
    void text(HPDF_Font f, double sizePt, double xMm, double yMm, const std::string& winAnsi) {
        // Glyphs are painted in the current fill colour, so callers set that first. The string
        // must already have gone through PdfText.
        HPDF_Page_BeginText(page_);
        HPDF_Page_SetFontAndSize(page_, f, static_cast<HPDF_REAL>(sizePt));
        HPDF_Page_TextOut(page_, x(xMm), y(yMm), winAnsi.c_str());
        HPDF_Page_EndText(page_);
    }

    // The document's bytes; raises when anything failed on the way.
    std::string bytes() {
        // error_ is tested again after saving because the save itself can report through the
        // callback.
        if (error_ != HPDF_OK || HPDF_SaveToStream(doc_) != HPDF_OK || error_ != HPDF_OK)
            throw notMade(path_);
        std::string out(HPDF_GetStreamSize(doc_), '\0');
        // Goes in as the room in the buffer and comes back as the number of bytes read.
        HPDF_UINT32 size = static_cast<HPDF_UINT32>(out.size());
        const HPDF_STATUS read =
            out.empty()
                ? HPDF_INVALID_PARAMETER
                : HPDF_ReadFromStream(doc_, reinterpret_cast<HPDF_BYTE*>(out.data()), &size);
        // The whole stream read may end in "end of stream": what counts is the size.
        if ((read != HPDF_OK && read != HPDF_STREAM_EOF) || size != out.size())
            throw notMade(path_);
        return out;
    }

  private:
    std::string path_;
    HPDF_STATUS error_ = HPDF_OK;
    HPDF_Doc doc_ = nullptr;
    HPDF_Page page_ = nullptr;
    double heightPt_ = 0;
};

std::string PdfText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = DecodeUtf8(utf8, i);
        // Stops at the end of what can be decoded; with zero bytes to advance, the loop would
        // never end.
        if (c.bytes == 0) break;
        i += c.bytes;
        // Control characters such as a line feed and DEL become '?' too. The euro sign passes
        // although its byte is 0x80, because its code point 0x20AC is not below 0xa0.
        const std::optional<unsigned char> b = UnicodeToWindows1252(c.codePoint);
        // The C1 controls the code page leaves undefined print nothing useful either.
        out += b && (*b >= 0x20 && !(*b >= 0x7f && *b < 0xa0 && c.codePoint < 0xa0))
                   ? static_cast<char>(*b)
                   : '?';
    }
    return out;
}

double PdfPagePoints(double mm) {
    // 210 mm are 595.28 pt and become 595.
    return std::round(mm * kPointsPerMm);
}

// ---- the results page

PdfPage::PdfPage(std::string path, FileSystem& fs) : path_(std::move(path)), files_(fs) {}
// Defined here, where PdfDocument is complete; the unique_ptr in the header could not delete a
// type that is only declared there.
PdfPage::~PdfPage() = default;

void PdfPage::beginJob() {
    // A second call drops a document that was not finished.
    doc_ = std::make_unique<PdfDocument>(path_);
    doc_->addPage(kA4WidthMm, kA4HeightMm);
}

void PdfPage::endJob() {
    // Without beginJob there is nothing to write, which counts as a failure.
    if (!doc_) throw notMade(path_);
    const std::string bytes = doc_->bytes();
    doc_.reset();
    WriteOutputFile(path_, bytes, files_);
}

void PdfPage::textOut(int x, int y, std::string_view text) {
    // Text outside a job is ignored, unlike endJob, which raises.
    if (!doc_) return;
    // The page's fixed-pitch font, its em a ninth smaller than the character
    // cell, which holds the internal leading; the baseline an ascent below the
    // cell's top (0.8325 em, as the metric-compatible screen font has it).
    const bool mono = fontName_.find("Courier") != std::string::npos;
    // Any font name containing "Courier" selects Courier, everything else Helvetica; of the style
    // only bold affects the choice.
    HPDF_Font f = doc_->font(mono ? (style_.bold ? "Courier-Bold" : "Courier")
                                  : (style_.bold ? "Helvetica-Bold" : "Helvetica"));
    // Integer division: a height of 40 (4 mm) gives 35, that is 3.5 mm. The minimum of 1 keeps the
    // font size above zero for tiny heights.
    const int em = std::max(1, fontHeight_ * 8 / 9); // 0.1 mm
    // For an em of 35 this is 29.1, rounded to 29, so the baseline lies 2.9 mm below the top.
    const double ascent = std::lround(em * 1705.0 / 2048.0);
    const double left = kPdfPageMarginMm + x / 10.0;
    const double top = kPdfPageMarginMm + y / 10.0;
    const double baseline = top + ascent / 10.0;
    const double sizePt = em / 10.0 * kPointsPerMm;
    const std::string t = PdfText(text);
    // libharu gives the width in thousandths of an em. Ten Courier characters of 600 each make
    // 6000 / 1000 * 3.5 mm = 21 mm.
    const double widthMm = HPDF_Font_TextWidth(f, reinterpret_cast<const HPDF_BYTE*>(t.data()),
                                               static_cast<HPDF_UINT>(t.size()))
                               .width /
                           1000.0 * em / 10.0;
    HPDF_Page page = doc_->page();
    // The background has to come before the text, or it would cover it. It fills the whole
    // character cell, not just the em, and starts at the bottom edge because a PDF rectangle grows
    // upwards from its lower left corner.
    if (background_ != kWhite) {
        doc_->fillColour(background_);
        HPDF_Page_Rectangle(page, doc_->x(left), doc_->y(top + fontHeight_ / 10.0),
                            static_cast<HPDF_REAL>(widthMm * kPointsPerMm),
                            static_cast<HPDF_REAL>(fontHeight_ / 10.0 * kPointsPerMm));
        HPDF_Page_Fill(page);
    }
    doc_->fillColour(kBlack);
    doc_->text(f, sizePt, left, baseline, t);
    // The em is in tenths of a millimetre, so em / 100 is a tenth of it in mm: for 35, the line
    // lies 0.35 mm down and is 0.175 mm thick.
    if (style_.underline && widthMm > 0) {
        // The standard fonts' underline: 0.1 em below the baseline, 0.05 em thick.
        const double under = baseline + em / 100.0;
        doc_->strokeColour(kBlack);
        HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(em / 200.0 * kPointsPerMm));
        // The page's round caps would let the line stick out beyond the text on both sides.
        HPDF_Page_SetLineCap(page, HPDF_BUTT_END);
        HPDF_Page_MoveTo(page, doc_->x(left), doc_->y(under));
        HPDF_Page_LineTo(page, doc_->x(left + widthMm), doc_->y(under));
        HPDF_Page_Stroke(page);
    }
}

// ---- the sheets

PdfPlanSheets::PdfPlanSheets(std::string path, FileSystem& fs)
    : path_(std::move(path)), files_(fs) {}
PdfPlanSheets::~PdfPlanSheets() = default;

void PdfPlanSheets::beginDocument(double w, double h) {
    doc_ = std::make_unique<PdfDocument>(path_);
    // The title is taken over at this moment; a documentTitle call made later affects only the
    // next document.
    doc_->title(title_);
    widthMm_ = w;
    heightMm_ = h;
    // A new document has no saved graphics state, so a flag left from an unfinished one must not
    // trigger a restore.
    clipped_ = false;
    addPage();
}

void PdfPlanSheets::addPage() {
    doc_->addPage(widthMm_, heightMm_);
}

void PdfPlanSheets::newPage() {
    noClip(); // each page's content closes what it opened
    addPage();
}

void PdfPlanSheets::clipTo(PlanPoint a, PlanPoint b) {
    // Lifts the old clip first, so the new rectangle replaces it rather than being intersected
    // with it, and saved states never nest.
    noClip();
    HPDF_Page page = doc_->page();
    // A PDF clip can only shrink; going back to the state saved here is the way to lift it. The
    // restore also resets colours and line width, which does no harm because the drawing methods
    // set what they need on each call.
    HPDF_Page_GSave(page);
    clipped_ = true;
    // The corners may come in any order. On paper y1 is the lower edge, so it gives the
    // rectangle's origin and the height comes out positive.
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    HPDF_Page_Rectangle(page, doc_->x(x0), doc_->y(y1), doc_->x(x1) - doc_->x(x0),
                        doc_->y(y0) - doc_->y(y1));
    HPDF_Page_Clip(page);
    // Ends the path without painting it; the clip takes effect only once the path is ended.
    HPDF_Page_EndPath(page);
}

void PdfPlanSheets::noClip() {
    // The flag pairs each restore with exactly one save, so repeated calls are harmless.
    if (!clipped_) return;
    HPDF_Page_GRestore(doc_->page());
    clipped_ = false;
}

void PdfPlanSheets::endDocument() {
    if (!doc_) throw notMade(path_);
    // Must precede bytes(), so that the last page's saved state is closed before the document is
    // saved.
    noClip();
    const std::string bytes = doc_->bytes();
    doc_.reset();
    WriteOutputFile(path_, bytes, files_);
}

void PdfPlanSheets::setPen(Rgb color, double widthMm) {
    pen_ = color;
    // PDF takes a width of 0 as the thinnest line the device can draw, which may be barely visible
    // in print; the floor is 0.05 mm.
    penMm_ = std::max(widthMm, 0.05);
}

void PdfPlanSheets::polyline(std::span<const PlanPoint> points, bool closed) {
    if (points.empty()) return;
    HPDF_Page page = doc_->page();
    doc_->strokeColour(pen_);
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(penMm_ * kPointsPerMm));
    doc_->path(points);
    if (points.size() == 1) // a dot: a round cap on a line of no length
        HPDF_Page_LineTo(page, doc_->x(points[0].x), doc_->y(points[0].y));
    if (closed)
        HPDF_Page_ClosePathStroke(page);
    else
        HPDF_Page_Stroke(page);
}

void PdfPlanSheets::fillPolygon(std::span<const PlanPoint> points, Rgb fill) {
    if (points.size() < 3) return;
    doc_->fillColour(fill);
    doc_->path(points);
    HPDF_Page_ClosePath(doc_->page());
    // Even-odd rule: where an outline overlaps itself, areas enclosed twice stay unfilled.
    HPDF_Page_Eofill(doc_->page());
}

void PdfPlanSheets::text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) {
    HPDF_Font f = doc_->font("Helvetica");
    const std::string t = PdfText(text);
    // Here heightMm is the em itself, without the cell correction of PdfPage::textOut.
    const double w = HPDF_Font_TextWidth(f, reinterpret_cast<const HPDF_BYTE*>(t.data()),
                                         static_cast<HPDF_UINT>(t.size()))
                         .width /
                     1000.0 * heightMm;
    double x = at.x;
    // at.x is the anchor: with x = 100 and a width of 20 mm, centred text starts at 90 and
    // right-aligned text at 80. at.y is the baseline in each case.
    if (align == TextAlign::Centre) x -= w / 2;
    if (align == TextAlign::Right) x -= w;
    // Text takes the pen's colour, but not its width.
    doc_->fillColour(pen_);
    doc_->text(f, heightMm * kPointsPerMm, x, at.y, t);
}

// ---- the printer

PdfFilePrinter::~PdfFilePrinter() = default;

PageCanvas& PdfFilePrinter::page() {
    throw KalmoraError("Kein Drucker verfügbar. Bitte einen Drucker einrichten oder "
                       "\"Als PDF speichern…\" verwenden.");
}

PageCanvas& PdfFilePrinter::pdfPage(const std::string& path) {
    // The printer owns the page, so the returned reference holds only until the next pdfPage call.
    // The page keeps the file system set at this moment; a later setFileSystem affects only pages
    // made afterwards.
    page_ = std::make_unique<PdfPage>(path, *files_);
    return *page_;
}

PlanSheets& PdfFilePrinter::planPdf(const std::string& path) {
    // The same ownership as in pdfPage, but in a separate member, so a results page and plan
    // sheets can exist side by side.
    sheets_ = std::make_unique<PdfPlanSheets>(path, *files_);
    return *sheets_;
}

PlanSheets& PdfFilePrinter::planSheets() {
    throw KalmoraError("Kein Drucker verfügbar. Bitte einen Drucker einrichten oder "
                       "\"Bauplan als PDF speichern…\" verwenden.");
}

} // namespace kalmora
