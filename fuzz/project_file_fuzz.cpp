// Any bytes as a project file: no crash, no undefined behaviour, only the
// reader's own error; what was read is written so that it reads back the same.
#include "calc/errors.h"
#include "model/project_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kalmora::ProjectFileContents read;
    try {
        read = kalmora::ParseProjectFile(bytes, "fuzz.kalmora");
    } catch (const kalmora::FileError&) {
        return 0;
    }
    const std::string written =
        kalmora::FormatProjectFile(read.model, read.buildData, "fuzz.kalmora", read.masses);
    const kalmora::ProjectFileContents again = kalmora::ParseProjectFile(written, "fuzz.kalmora");
    if (!again.ignored.empty()) std::abort();
    if (kalmora::ModelToTexts(again.model) != kalmora::ModelToTexts(read.model)) std::abort();
    if (again.buildData.has_value() != read.buildData.has_value()) std::abort();
    if (again.masses != read.masses) std::abort();
    if (kalmora::FormatProjectFile(again.model, again.buildData, "fuzz.kalmora", again.masses) !=
        written)
        std::abort();
    return 0;
}
