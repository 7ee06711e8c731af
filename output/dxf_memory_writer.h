#pragma once
// dxflib's writer with its output in memory instead of a file of its own: a
// drawing is written whole by the one safe writer, and never touches $TMPDIR.
// The numbers go through dxflib's own formatting (dxfReal and dxfHex end in
// dxfString); only the two calls that would reach its file are taken here.
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <string>
#include <string_view>

namespace kalmora {

class MemoryDxfWriter : public DL_WriterA {
  public:
    // An empty name opens no file.
    explicit MemoryDxfWriter(DL_Codes::version version = DL_Codes::AC1015)
        : DL_WriterA("", version) {}
    void dxfInt(int gc, int value) const override { put(gc, std::to_string(value)); }
    void dxfString(int gc, const char* value) const override { put(gc, value ? value : ""); }
    void dxfString(int gc, const std::string& value) const override { put(gc, value); }
    std::string bytes() const { return bytes_; }

  private:
    void put(int gc, std::string_view value) const {
        // The group code right-aligned in three columns, as the format has it.
        bytes_ += gc < 10 ? "  " : gc < 100 ? " " : "";
        bytes_ += std::to_string(gc);
        bytes_ += '\n';
        bytes_ += value;
        bytes_ += '\n';
    }
    mutable std::string bytes_;
};

// Ends a header begun by the caller with the units of a millimetre drawing, and
// opens the tables with the viewport and the three line types every file names.
inline void WriteMillimetreUnitsAndLinetypes(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4); // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1); // metric
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
}

// The tables after the layers, to the end of their section: the text style,
// and in R2000 the view, UCS, application id, dimension style and block records.
inline void WriteStyleAndClosingTables(DL_Dxf& dxf, DL_WriterA& dw, bool r2000) {
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    if (r2000) {
        dxf.writeView(dw);
        dxf.writeUcs(dw);
        dw.tableAppid(1);
        dxf.writeAppid(dw, "ACAD");
        dw.tableEnd();
        dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
        dxf.writeBlockRecord(dw);
        dw.tableEnd();
    }
    dw.sectionEnd();
}

// The blocks section of an R2000 file: the model and paper space layouts that
// every reader of that version expects.
inline void WriteLayoutBlocks(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();
}

} // namespace kalmora
