#include "modelfile/model_file.h"

#include "calc/errors.h"

#include "calc/utf8.h"
#include "calc/windows1252.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace kalmora {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfText = '\x1A';
constexpr const char* kBom = "\xEF\xBB\xBF";

// ---- character sets

// Decodes one UTF-8 character at text[i]; a byte that starts no valid sequence
// is taken as a Windows-1252 character, so no byte of a text is ever lost.
char32_t nextChar(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (const std::size_t n = ValidUtf8Length(text, i); n > 1) {
        const char32_t c = DecodeUtf8(text, i).codePoint;
        i += n;
        return c;
    }
    ++i;
    return Windows1252ToUnicode(b);
}

std::string decode(std::string_view raw, ModelFileEncoding encoding) {
    if (encoding == ModelFileEncoding::Utf8) return std::string(raw);
    std::string out;
    out.reserve(raw.size());
    for (char ch : raw) AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

// The text as it goes into the file: line breaks and 0x1A become blanks.
std::string lineText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == kCr && i + 1 < text.size() && text[i + 1] == kLf) continue;
        out += (c == kCr || c == kLf || c == kEndOfText) ? ' ' : c;
    }
    return out;
}

bool encodeCp1252(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = UnicodeToWindows1252(nextChar(text, i));
        if (!b) return false;
        out += static_cast<char>(*b);
    }
    return true;
}

void encodeUtf8(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) AppendUtf8(out, nextChar(text, i));
}

bool isBlank(std::string_view raw) {
    return raw.find_first_not_of(" \t") == std::string_view::npos;
}

// ---- reading

// Splits the bytes into lines and collects the records, piece by piece.
class ModelFileParser {
  public:
    void feed(std::string_view bytes) {
        for (char ch : bytes) {
            if (ended_) return;
            if (afterCr_) {
                afterCr_ = false;
                if (ch == kLf) continue;
            }
            if (ch == kEndOfText) {
                ended_ = true;
                return;
            }
            utf8_.feed(static_cast<unsigned char>(ch));
            if (ch == kCr || ch == kLf) {
                afterCr_ = ch == kCr;
                endLine();
            } else {
                line_ += ch;
                lineOpen_ = true;
            }
        }
    }

    ModelFileContents finish() {
        // Text after the last line end is one more line.
        if (lineOpen_) endLine();
        ModelFileContents result;
        result.encoding =
            utf8_.isUtf8Text() ? ModelFileEncoding::Utf8 : ModelFileEncoding::Windows1252;
        const std::vector<std::string>* raw = nullptr;
        const bool trailingBlank = std::all_of(current_.begin(), current_.end(),
                                               [](const std::string& l) { return isBlank(l); });
        if (!current_.empty() && !(haveComplete_ && trailingBlank))
            raw = &current_;
        else if (haveComplete_)
            raw = &complete_;
        if (!raw) return result;
        ModelTexts texts;
        for (std::size_t i = 0; i < raw->size(); ++i) texts[i] = decode((*raw)[i], result.encoding);
        // A byte order mark an editor put in front of the file is no part of the name.
        const bool firstRecord = completed_ == (raw == &current_ ? 0 : 1);
        if (firstRecord && result.encoding == ModelFileEncoding::Utf8 &&
            texts[0].rfind(kBom, 0) == 0)
            texts[0].erase(0, 3);
        result.texts = std::move(texts);
        return result;
    }

  private:
    void endLine() {
        current_.push_back(std::move(line_));
        line_.clear();
        lineOpen_ = false;
        if (current_.size() == kModelFileLines) {
            complete_.swap(current_);
            current_.clear();
            haveComplete_ = true;
            ++completed_;
        }
    }

    std::string line_;
    bool lineOpen_ = false;
    bool afterCr_ = false;
    bool ended_ = false;
    std::vector<std::string> current_;
    std::vector<std::string> complete_;
    bool haveComplete_ = false;
    int completed_ = 0;
    Utf8Check utf8_;
};

// ---- errors

[[noreturn]] void readFailed(const std::string& path, const std::string& cause) {
    throw FileError("Die Modelldatei \"%s\" kann nicht gelesen werden: %s", {path, cause});
}

[[noreturn]] void saveFailed(const std::string& path, int err) {
    throw FileError("Die Modelldatei \"%s\" kann nicht gespeichert werden: %s",
                    {path, FileErrorText(err)});
}

[[noreturn]] void tooLarge(const std::string& path) {
    throw FileError("Die Datei \"%s\" wird nicht geöffnet: Mit mehr als 1 MiB ist sie keine "
                    "Modelldatei.",
                    {path});
}

// Raises the error of a read that failed (ReadCapped's answer); nothing for 0.
void failedRead(const std::string& path, int error) {
    if (error == 0) return;
    if (error == ENOENT) throw FileError(kFileNotFound);
    if (error == EFBIG) tooLarge(path);
    readFailed(path, FileErrorText(error));
}

} // namespace

ModelFileContents ParseModelFile(std::string_view bytes) {
    ModelFileParser parser;
    parser.feed(bytes);
    return parser.finish();
}

ModelFileContents ReadModelFile(const std::string& path, FileSystem& fs) {
    ModelFileParser parser;
    failedRead(path, ReadCapped(
                         path, kMaxModelFileBytes,
                         [&](std::string_view piece) {
                             parser.feed(piece);
                             return true;
                         },
                         fs));
    return parser.finish();
}

std::string FormatModelFile(const ModelTexts& texts, ModelFileEncoding* encoding) {
    std::string out;
    bool fits = true;
    for (const std::string& t : texts) {
        if (!encodeCp1252(lineText(t), out)) {
            fits = false;
            break;
        }
        out += "\r\n";
    }
    // 8-bit text that happens to read as UTF-8 (such as "Ã¤") would open as
    // something else: such a model is written as UTF-8 too.
    if (fits) {
        Utf8Check check;
        for (char c : out) check.feed(static_cast<unsigned char>(c));
        fits = !check.isUtf8Text();
    }
    if (!fits) {
        out.clear();
        for (const std::string& t : texts) {
            encodeUtf8(lineText(t), out);
            out += "\r\n";
        }
        // The reader drops one byte order mark in front; keep a name's own.
        if (out.rfind(kBom, 0) == 0) out.insert(0, kBom);
    }
    if (encoding) *encoding = fits ? ModelFileEncoding::Windows1252 : ModelFileEncoding::Utf8;
    return out;
}

ModelFileEncoding WriteModelFile(const std::string& path, const ModelTexts& texts, FileSystem& fs) {
    ModelFileEncoding encoding{};
    WriteModelFileBytes(path, FormatModelFile(texts, &encoding), fs);
    return encoding;
}

void WriteModelFileBytes(const std::string& path, std::string_view bytes, FileSystem& fs) {
    // What is saved must open again.
    if (bytes.size() > kMaxModelFileBytes)
        throw FileError("Die Modelldatei \"%s\" kann nicht gespeichert werden: Mit mehr als 1 "
                        "MiB wäre sie keine Modelldatei.",
                        {path});
    if (const int err = WriteFileSafely(path, bytes, fs)) saveFailed(path, err);
}

std::string ReadModelFileBytes(const std::string& path, FileSystem& fs) {
    std::string bytes;
    failedRead(path, ReadWholeFile(path, kMaxModelFileBytes, bytes, fs));
    return bytes;
}

} // namespace kalmora
