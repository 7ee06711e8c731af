/*
 * Turns a list of plan items into the text of a DXF drawing, held in memory. FormatPlanDxf drives
 * one dxflib object and one writer through the sections in the order DXF readers expect: header,
 * tables, blocks, entities, objects, end mark. The layer table and the entities both take their
 * names from PlanLayerName, so the two agree. Plan y grows downwards, so writeItems negates it.
 */
#include "output/plan_dxf.h"

#include "output/dxf_memory_writer.h"

#include "output/plan_files.h"

#include "calc/utf8.h"
#include "calc/windows1252.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <cstdio>
#include <iterator>
#include <optional>

namespace kalmora {

namespace {

// The layer table is built from this list; a layer added to the enum needs an entry here too, or
// its entities name a layer the table does not hold.
constexpr PlanLayer kLayers[] = {PlanLayer::Outline, PlanLayer::Ribs, PlanLayer::Mac,
                                 PlanLayer::Marks, PlanLayer::Text};

// The layer's colour number in the DXF palette.
int layerColor(PlanLayer layer) {
    switch (layer) {
    case PlanLayer::Outline:
        return 7; // black on white, white on black
    case PlanLayer::Ribs:
        return 5; // blue
    case PlanLayer::Mac:
        return 3; // green
    case PlanLayer::Marks:
        return 1; // red
    case PlanLayer::Text:
        return 7;
    }
    return 7;
}

// Texts in the drawing's code page (Windows-1252, as the header says), with
// \U+XXXX for characters it lacks.
std::string dxfText(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, len] = DecodeUtf8(utf8, i);
        if (len == 0) break;
        i += len;
        // Dropped because DXF is line-based: a line break inside a text would end its value and
        // shift the pairs after it.
        if (cp < 0x20) continue;
        // The C1 controls, though the code page keeps five of them, are written out too.
        const bool control = cp >= 0x80 && cp < 0xA0;
        // One byte where the code page has the character, such as FC for ü; otherwise its number,
        // so α becomes \U+03B1.
        if (const auto b = control ? std::nullopt : UnicodeToWindows1252(cp)) {
            out += static_cast<char>(*b);
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
            out += buf;
        }
    }
    return out;
}

void writeItems(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<PlanItem>& items) {
    for (const PlanItem& it : items) {
        // Colour 256 and BYLAYER leave the look to the layer, so an item's own colour and pen
        // width do not reach the DXF.
        const DL_Attributes attr(PlanLayerName(it.layer), 256, -1, -1, "BYLAYER");
        switch (it.kind) {
        case PlanItem::Polyline:
            if (it.points.size() == 2 && !it.closed) {
                const PlanPoint a = it.points[0], b = it.points[1];
                dxf.writeLine(dw, DL_LineData(a.x, -a.y, 0, b.x, -b.y, 0), attr);
                break;
            }
            // The vertex count goes out ahead of the vertices, so the loop must write exactly that
            // many before the end call.
            dxf.writePolyline(
                dw, DL_PolylineData(static_cast<int>(it.points.size()), 0, 0, it.closed ? 1 : 0),
                attr);
            for (const PlanPoint& p : it.points)
                dxf.writeVertex(dw, DL_VertexData(p.x, -p.y, 0, 0));
            dxf.writePolylineEnd(dw);
            break;
        case PlanItem::Fill:
            if (it.points.size() == 4) {
                // A solid's third and fourth corner are taken crosswise.
                const auto& p = it.points;
                dxf.writeSolid(dw,
                               DL_SolidData(p[0].x, -p[0].y, 0, p[1].x, -p[1].y, 0, p[3].x, -p[3].y,
                                            0, p[2].x, -p[2].y, 0),
                               attr);
            }
            break;
        case PlanItem::Text: {
            const PlanPoint p = it.points.front();
            // DXF's horizontal justification: 0 left, 1 centre, 2 right. For the latter two the
            // second point places the text, hence the same point twice.
            const int h = it.align == TextAlign::Left ? 0 : it.align == TextAlign::Centre ? 1 : 2;
            dxf.writeText(dw,
                          DL_TextData(p.x, -p.y, 0, p.x, -p.y, 0, it.height, 1.0, 0, h, 0,
                                      dxfText(it.text), "Standard", 0),
                          attr);
            break;
        }
        }
    }
}

} // namespace

std::string FormatPlanDxf(const std::vector<PlanItem>& items) {
    DL_Dxf dxf;
    MemoryDxfWriter dw;
    dxf.writeHeader(dw);
    // writeHeader leaves the header section open, so the variable can still be added; it must name
    // the encoding dxfText produces.
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    WriteMillimetreUnitsAndLinetypes(dxf, dw);
    dw.tableLayers(1 + static_cast<int>(std::size(kLayers)));
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, -3, "CONTINUOUS"));
    for (PlanLayer l : kLayers)
        dxf.writeLayer(dw, DL_LayerData(PlanLayerName(l), 0),
                       DL_Attributes("", layerColor(l), -1, -3, "CONTINUOUS"));
    dw.tableEnd();
    WriteStyleAndClosingTables(dxf, dw, true);

    WriteLayoutBlocks(dxf, dw);

    dw.sectionEntities();
    writeItems(dxf, dw, items);
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return dw.bytes();
}

} // namespace kalmora
