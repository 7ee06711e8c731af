#include "output/plan_dxf.h"

#include "output/dxf_memory_writer.h"

#include "output/plan_files.h"

#include "calc/utf8.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <cstdio>
#include <iterator>

namespace kalmora {

namespace {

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

// Windows-1252 byte of a code point, 0 when it has none.
unsigned char cp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    static constexpr struct {
        char32_t cp;
        unsigned char byte;
    } kHigh[] = {{0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
                 {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
                 {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
                 {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
                 {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
                 {0x017E, 0x9E}, {0x0178, 0x9F}};
    for (const auto& h : kHigh)
        if (h.cp == cp) return h.byte;
    return 0;
}

// Texts in the drawing's code page (Windows-1252, as the header says), with
// \U+XXXX for characters it lacks.
std::string dxfText(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, len] = DecodeUtf8(utf8, i);
        if (len == 0) break;
        i += len;
        if (cp < 0x20) continue;
        if (const unsigned char b = cp1252(cp)) {
            out += static_cast<char>(b);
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
        const DL_Attributes attr(PlanLayerName(it.layer), 256, -1, -1, "BYLAYER");
        switch (it.kind) {
        case PlanItem::Polyline:
            if (it.points.size() == 2 && !it.closed) {
                const PlanPoint a = it.points[0], b = it.points[1];
                dxf.writeLine(dw, DL_LineData(a.x, -a.y, 0, b.x, -b.y, 0), attr);
                break;
            }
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
