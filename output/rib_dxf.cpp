#include "output/rib_dxf.h"

#include "output/dxf_memory_writer.h"
#include "output/rib_files.h"

#include <dxflib/dl_dxf.h>

namespace kalmora {

namespace {

constexpr const char* kCut = "CUT";
constexpr const char* kEngrave = "ENGRAVE";
constexpr int kRed = 1, kBlue = 5;

void writeOutline(DL_Dxf& dxf, DL_WriterA& dw, const ribs::Polyline& pts, const char* layer = kCut,
                  bool closed = true) {
    const DL_Attributes attr(layer, 256, -1, -1, "BYLAYER");
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(pts.size()), 0, 0, closed ? 1 : 0),
                      attr);
    for (const ribs::Point& p : pts) dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
    dxf.writePolylineEnd(dw);
}

} // namespace

std::string FormatRibDxf(const ribs::Layout& layout, DxfVersion version,
                         const std::string& sheetPattern) {
    const DL_Codes::version v = version == DxfVersion::R12 ? DL_VERSION_R12 : DL_VERSION_2000;
    DL_Dxf dxf;
    // dxflib takes the version its entities are written in from out(); with
    // no file name it opens nothing and returns no writer.
    (void)dxf.out("", v);
    // A tenth of a micrometre is far below any cutter's resolution, and the
    // same on every platform.
    MemoryDxfWriter dw(v, 4);
    dxf.writeHeader(dw);
    WriteMillimetreUnitsAndLinetypes(dxf, dw);
    dw.tableLayers(3);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, -3, "CONTINUOUS"));
    dxf.writeLayer(dw, DL_LayerData(kCut, 0), DL_Attributes("", kRed, -1, -3, "CONTINUOUS"));
    dxf.writeLayer(dw, DL_LayerData(kEngrave, 0), DL_Attributes("", kBlue, -1, -3, "CONTINUOUS"));
    dw.tableEnd();
    WriteStyleAndClosingTables(dxf, dw, version == DxfVersion::R2000);

    if (version == DxfVersion::R2000) {
        WriteLayoutBlocks(dxf, dw);
    }

    dw.sectionEntities();
    // Each part's holes before its outline: a cutter that follows the file's
    // order cuts them while the part is still held by the sheet.
    for (const ribs::PlacedPart& p : layout.parts) {
        for (const ribs::Polyline& h : p.holes) writeOutline(dxf, dw, h);
        writeOutline(dxf, dw, p.outline);
    }
    const DL_Attributes engrave(kEngrave, 256, -1, -1, "BYLAYER");
    for (const ribs::PlacedPart& p : layout.parts) {
        // Centred on its point both ways (horizontal 1, vertical 2).
        const double x = p.labelAt.x, y = p.labelAt.y;
        dxf.writeText(
            dw, DL_TextData(x, y, 0, x, y, 0, p.labelHeight, 1.0, 0, 1, 2, p.label, "Standard", 0),
            engrave);
    }
    for (const ribs::PlacedPart& p : layout.parts)
        if (!p.leader.empty()) writeOutline(dxf, dw, p.leader, kEngrave, false);
    // The sheets' frames, numbers and check bars.
    const RibSheetMarks marks = SheetMarks(layout, sheetPattern);
    for (const ribs::Polyline& f : marks.frames) writeOutline(dxf, dw, f, kEngrave);
    for (const ribs::Polyline& l : marks.lines) writeOutline(dxf, dw, l, kEngrave, false);
    for (const RibSheetMarks::Text& t : marks.texts) {
        // On the baseline, from its start (horizontal 0) or to its end (2).
        const double x = t.at.x, y = t.at.y;
        dxf.writeText(dw,
                      DL_TextData(x, y, 0, x, y, 0, t.height, 1.0, 0, t.right ? 2 : 0, 0, t.text,
                                  "Standard", 0),
                      engrave);
    }
    dw.sectionEnd();
    if (version == DxfVersion::R2000) {
        dxf.writeObjects(dw);
        dxf.writeObjectsEnd(dw);
    }
    dw.dxfEOF();
    return version == DxfVersion::R2000 ? WithObjectOwners(dw.bytes()) : dw.bytes();
}

} // namespace kalmora
