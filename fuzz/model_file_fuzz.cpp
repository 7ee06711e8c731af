// Any bytes as a model file: no crash, no undefined behaviour, and what was read
// is written so that it reads back the same.
#include "modelfile/model_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kalmora::ModelFileContents read = kalmora::ParseModelFile(bytes);
    if (!read.texts) return 0;
    const kalmora::ModelFileContents again =
        kalmora::ParseModelFile(kalmora::FormatModelFile(*read.texts));
    if (!again.texts || *again.texts != *read.texts) std::abort();
    return 0;
}
