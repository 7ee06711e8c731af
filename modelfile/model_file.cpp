#include "modelfile/model_file.h"

#include "calc/errors.h"

#include "calc/utf8.h"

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

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined
// map to the C1 controls of the same value, so every byte survives a round trip.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t cp1252ToUnicode(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kCp1252High[b - 0x80];
    return b;
}

std::optional<unsigned char> unicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Checks UTF-8 byte by byte (strict: no overlong forms, no surrogates, nothing
// above U+10FFFF), so a file can be judged while it is read in pieces.
class Utf8Check {
  public:
    void feed(unsigned char b) {
        if (!valid_) return;
        if (need_ == 0) {
            if (b < 0x80) return;
            multiByte_ = true;
            if (b >= 0xC2 && b <= 0xDF) {
                need_ = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                need_ = 2;
                lo_ = b == 0xE0 ? 0xA0 : 0x80;
                hi_ = b == 0xED ? 0x9F : 0xBF;
                return;
            } else if (b >= 0xF0 && b <= 0xF4) {
                need_ = 3;
                lo_ = b == 0xF0 ? 0x90 : 0x80;
                hi_ = b == 0xF4 ? 0x8F : 0xBF;
                return;
            } else {
                valid_ = false;
                return;
            }
            lo_ = 0x80;
            hi_ = 0xBF;
            return;
        }
        if (b < lo_ || b > hi_) {
            valid_ = false;
            return;
        }
        lo_ = 0x80;
        hi_ = 0xBF;
        --need_;
    }
    // Valid UTF-8 that is not plain ASCII.
    bool isUtf8Text() const { return valid_ && need_ == 0 && multiByte_; }

  private:
    bool valid_ = true;
    bool multiByte_ = false;
    int need_ = 0;
    unsigned char lo_ = 0x80, hi_ = 0xBF;
};

// Decodes one UTF-8 character at text[i]; a byte that starts no valid sequence
// is taken as a Windows-1252 character, so no byte of a text is ever lost.
char32_t nextChar(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    int need = 0;
    char32_t c = 0;
    if (b >= 0xC2 && b <= 0xDF)
        need = 1, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF)
        need = 2, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4)
        need = 3, c = b & 0x07;
    if (need > 0 && i + static_cast<std::size_t>(need) < text.size()) {
        Utf8Check check;
        for (int k = 0; k <= need; ++k) check.feed(byte(i + static_cast<std::size_t>(k)));
        if (check.isUtf8Text()) {
            for (int k = 1; k <= need; ++k)
                c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
            i += static_cast<std::size_t>(need) + 1;
            return c;
        }
    }
    ++i;
    return cp1252ToUnicode(b);
}

std::string decode(std::string_view raw, ModelFileEncoding encoding) {
    if (encoding == ModelFileEncoding::Utf8) return std::string(raw);
    std::string out;
    out.reserve(raw.size());
    for (char ch : raw) AppendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(ch)));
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
        const auto b = unicodeToCp1252(nextChar(text, i));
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
    throw FileError("Die Modelldatei \"" + path + "\" kann nicht gelesen werden: " + cause);
}

[[noreturn]] void saveFailed(const std::string& path, int err) {
    throw FileError("Die Modelldatei \"" + path +
                    "\" kann nicht gespeichert werden: " + FileErrorText(err));
}

[[noreturn]] void tooLarge(const std::string& path) {
    throw FileError("Die Datei \"" + path +
                    "\" wird nicht geöffnet: Mit mehr als 1 MiB ist sie keine Modelldatei.");
}

} // namespace

ModelFileContents ParseModelFile(std::string_view bytes) {
    ModelFileParser parser;
    parser.feed(bytes);
    return parser.finish();
}

ModelFileContents ReadModelFile(const std::string& path, FileSystem& fs) {
    RegularFile file(path, fs);
    if (file.error() == ENOENT) throw FileError(kFileNotFound);
    if (file.error() != 0) readFailed(path, FileErrorText(file.error()));
    if (file.size() > kMaxModelFileBytes) tooLarge(path);
    ModelFileParser parser;
    std::vector<char> buffer(64 * 1024);
    std::uint64_t total = 0;
    for (;;) {
        const long n = file.read(buffer.data(), buffer.size());
        if (n < 0) readFailed(path, FileErrorText(file.error()));
        if (n == 0) break;
        // A file that grows while it is read.
        total += static_cast<std::uint64_t>(n);
        if (total > kMaxModelFileBytes) tooLarge(path);
        parser.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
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
        throw FileError("Die Modelldatei \"" + path +
                        "\" kann nicht gespeichert werden: Mit mehr als 1 MiB wäre sie keine "
                        "Modelldatei.");
    if (const int err = WriteFileSafely(path, bytes, fs)) saveFailed(path, err);
}

std::string ReadModelFileBytes(const std::string& path, FileSystem& fs) {
    RegularFile file(path, fs);
    if (file.error() == ENOENT) throw FileError(kFileNotFound);
    if (file.error() != 0) readFailed(path, FileErrorText(file.error()));
    if (file.size() > kMaxModelFileBytes) tooLarge(path);
    std::string bytes;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const long n = file.read(buffer.data(), buffer.size());
        if (n < 0) readFailed(path, FileErrorText(file.error()));
        if (n == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        if (bytes.size() > kMaxModelFileBytes) tooLarge(path);
    }
    return bytes;
}

} // namespace kalmora
