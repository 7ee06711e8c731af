#pragma once
// dxflib's writer with its output in memory instead of a file of its own: a
// drawing is written whole by the one safe writer, and never touches $TMPDIR.
// The numbers go through dxflib's own formatting (dxfReal and dxfHex end in
// dxfString); only the two calls that would reach its file are taken here.
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

class MemoryDxfWriter : public DL_WriterA {
  public:
    // An empty name opens no file.
    explicit MemoryDxfWriter(DL_Codes::version version = DL_Codes::AC1015)
        : DL_WriterA("", version) {}
    // Every number with exactly `decimals` decimals (rounded correctly by
    // std::to_chars), instead of dxflib's seventeen significant digits, whose
    // last ones differ between the C libraries of Linux and Windows.
    MemoryDxfWriter(DL_Codes::version version, int decimals)
        : DL_WriterA("", version), decimals_(decimals) {}
    void dxfReal(int gc, double value) const override {
        if (decimals_ < 0) {
            DL_WriterA::dxfReal(gc, value);
            return;
        }
        char buf[400];
        const auto r =
            std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals_);
        std::string text = r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string("0");
        // "-0.0000" is zero.
        if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
        put(gc, text);
    }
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
    int decimals_ = -1;
};

// dxflib writes the objects of an R2000 file without their owners; a reader
// then has to guess them (and an audit reports each one). Each object that a
// dictionary lists gets that dictionary as its owner (group 330 right after its
// handle), the root dictionary none (handle 0).
inline std::string WithObjectOwners(const std::string& dxf) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t at = 0;
    while (at < dxf.size()) {
        const std::size_t a = dxf.find('\n', at);
        if (a == std::string::npos) break;
        const std::size_t b = dxf.find('\n', a + 1);
        if (b == std::string::npos) break;
        pairs.emplace_back(dxf.substr(at, a - at), dxf.substr(a + 1, b - a - 1));
        at = b + 1;
    }
    const auto code = [](const std::string& c) {
        const std::size_t first = c.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : c.substr(first);
    };
    std::size_t objects = pairs.size();
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i)
        if (code(pairs[i].first) == "0" && pairs[i].second == "SECTION" &&
            code(pairs[i + 1].first) == "2" && pairs[i + 1].second == "OBJECTS")
            objects = i;
    std::map<std::string, std::string> owner;
    std::string current;
    bool dictionary = false;
    for (std::size_t i = objects; i < pairs.size(); ++i) {
        const std::string c = code(pairs[i].first);
        if (c == "0") {
            dictionary =
                pairs[i].second == "DICTIONARY" || pairs[i].second == "ACDBDICTIONARYWDFLT";
            current.clear();
        } else if (c == "5" && current.empty()) {
            current = pairs[i].second;
        } else if (c == "350" && dictionary && !current.empty()) {
            owner.emplace(pairs[i].second, current);
        }
    }
    std::string out;
    out.reserve(dxf.size() + owner.size() * 16);
    bool first = true;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        out += pairs[i].first + '\n' + pairs[i].second + '\n';
        if (i <= objects || code(pairs[i].first) != "5" || code(pairs[i - 1].first) != "0")
            continue;
        const auto it = owner.find(pairs[i].second);
        const bool hasOwner = i + 1 < pairs.size() && code(pairs[i + 1].first) == "330";
        if (hasOwner) continue;
        if (it != owner.end())
            out += "330\n" + it->second + '\n';
        else if (first)
            out += "330\n0\n";
        first = false;
    }
    return out + dxf.substr(at);
}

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
