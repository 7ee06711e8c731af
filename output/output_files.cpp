/*
 * Matches output file names against the rows of kOutputFormats and writes finished bytes to disk.
 * A command passes its use bits, and a row counts when it shares at least one of them; name check,
 * message text and dialog filter all select rows this way, so a new format needs only a table row.
 * Refusing an output that is also an input is a separate call, which WriteOutputFile does not make
 * itself.
 */
#include "output/output_files.h"

#include "calc/errors.h"
#include "calc/text_pattern.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace kalmora {

namespace {

std::vector<std::string_view> endingsOf(unsigned uses) {
    std::vector<std::string_view> out;
    for (const OutputFormat& f : kOutputFormats)
        if ((f.uses & uses) != 0) out.push_back(f.ending);
    return out;
}

} // namespace

std::string FileEnding(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "a.b/plan" has no ending, and neither has
    // "plan.", while "Plan.PDF" gives "pdf".
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string s(path.substr(dot + 1));
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of UTF-8 umlauts can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool TakesOutputName(unsigned uses, std::string_view path) {
    const std::string ending = FileEnding(path);
    const std::vector<std::string_view> endings = endingsOf(uses);
    return !ending.empty() && std::find(endings.begin(), endings.end(), ending) != endings.end();
}

std::string OutputEndingsText(unsigned uses) {
    const std::vector<std::string_view> endings = endingsOf(uses);
    std::string out;
    for (std::size_t i = 0; i < endings.size(); ++i) {
        if (i > 0) out += i + 1 == endings.size() ? " oder " : ", ";
        out += '.';
        out += endings[i];
    }
    return out;
}

std::string OutputDialogFilter(unsigned uses) {
    std::string out;
    for (const OutputFormat& f : kOutputFormats) {
        if ((f.uses & uses) == 0) continue;
        if (!out.empty()) out += '|';
        out += std::string(f.filterText) + "|*." + std::string(f.ending);
    }
    return out;
}

bool HasInputEnding(std::string_view path) {
    const std::string ending = FileEnding(path);
    return ending == "dam" || ending == "dat" || ending == "kalmora";
}

std::optional<std::string> InputUnderOutput(const std::string& output,
                                            const std::vector<std::string>& inputs) {
    // Empty names stand for inputs not given and are skipped; the first match in list order is the
    // one reported.
    for (const std::string& in : inputs)
        if (!in.empty() && SameFile(output, in)) return in;
    return std::nullopt;
}

void RefuseOutputOverInputs(const std::string& output, const std::vector<std::string>& inputs) {
    if (const auto in = InputUnderOutput(output, inputs))
        throw OutputIsInputError(kOutputIsInput, {output, *in});
}

namespace {
// Shared by the text function and the thrown FileError, so both word the failure alike.
constexpr const char* kOutputNotWritten = "Die Datei \"%s\" kann nicht geschrieben werden: %s";
} // namespace

std::string OutputNotWrittenText(const std::string& path, int error) {
    return FillPattern(kOutputNotWritten, {path, FileErrorText(error)});
}

void WriteOutputFile(const std::string& path, std::string_view bytes, FileSystem& fs) {
    if (const int err = WriteFileSafely(path, bytes, fs))
        throw FileError(kOutputNotWritten, {path, FileErrorText(err)});
}

} // namespace kalmora
