#pragma once
// Model files (*.dam): the texts of thirty input controls, one per line, each
// line ended by CR LF. The texts are kept exactly: nothing is converted,
// validated or trimmed.
//
// Character set: files are written in Windows-1252, which older model files
// use too. A model whose texts Windows-1252 cannot hold is written as UTF-8
// instead (the whole file, without a byte order mark), and a file that is valid
// UTF-8 and holds multi-byte sequences is read as UTF-8; so such a text opens
// again intact. Texts in memory are UTF-8.
#include "platform/file_access.h"
#include <array>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalmora {

inline constexpr int kModelFileLines = 30;

// Thirty lines of numbers and a name take a few hundred bytes; a file far
// beyond that is no model (a disk image, a 1 GB file of NULs) and is not read.
inline constexpr std::uint64_t kMaxModelFileBytes = std::uint64_t{1} << 20;

// The thirty texts in file order (line 1 is index 0), UTF-8.
using ModelTexts = std::array<std::string, kModelFileLines>;

enum class ModelFileEncoding { Windows1252, Utf8 };

struct ModelFileContents {
    // The model the file holds, or nothing for a file without any text.
    std::optional<ModelTexts> texts;
    ModelFileEncoding encoding = ModelFileEncoding::Windows1252;
};

// Reads a model file. Lines end at CR (an LF right after it belongs to the line
// end) or at a lone LF; a byte 0x1A ends the text. The file is read as records
// of thirty lines, each later record replacing the earlier one; a last,
// incomplete record leaves its missing lines empty, except that blank lines
// after the last complete record are ignored (an editor's extra empty line).
// A file larger than kMaxModelFileBytes is refused before a byte is read.
// Raises FileError: "Datei nicht gefunden" for a missing file, otherwise a text
// naming the file and the cause.
ModelFileContents ReadModelFile(const std::string& path, FileSystem& fs = SystemFileSystem());

// The same rules on bytes already in memory.
ModelFileContents ParseModelFile(std::string_view bytes);

// The bytes of a model file for these texts, and the character set chosen.
// A line break (CR, LF) or 0x1A inside a text would split the record and shift
// every later line, so each is written as one blank.
std::string FormatModelFile(const ModelTexts& texts, ModelFileEncoding* encoding = nullptr);

// Writes the model file. The previous file of that name is never damaged: the
// texts go to a temporary file beside it, which replaces the old file only after
// it was written completely and flushed to the disk; the file keeps its mode,
// owner, group, extended attributes and further names (WriteFileSafely). On any
// failure the old file stays as it was and a FileError names the file and the
// cause. Returns the character set used.
ModelFileEncoding WriteModelFile(const std::string& path, const ModelTexts& texts,
                                 FileSystem& fs = SystemFileSystem());

// The bytes of a model file of any kind (.dam or project file), read with the
// checks and messages of ReadModelFile.
std::string ReadModelFileBytes(const std::string& path, FileSystem& fs = SystemFileSystem());

// Writes a model file's bytes (any kind) as WriteModelFile does, with its
// messages: refused over 1 MiB, through WriteFileSafely.
void WriteModelFileBytes(const std::string& path, std::string_view bytes,
                         FileSystem& fs = SystemFileSystem());

} // namespace kalmora
