#pragma once
// Writing output files (the PDF page, the PNG and SVG pictures) so that a failed
// write never passes for success and never costs the file that was there.
#include <QByteArray>
#include <QString>

#include <string>

namespace kalmora::qt {

// Writes the whole content to `path`: into a temporary file beside it, which
// replaces the target only after every byte is written and flushed to disk
// (QSaveFile). A target that is not a regular file (a device such as
// /dev/stdout) is written directly and checked. False on any failure, with the
// old file left as it was.
bool writeWholeFile(const QString& path, const QByteArray& content);

// The same for a file name given as bytes (from the command line or the core);
// a name that is no text in the system's encoding is written all the same.
bool writeWholeFile(const std::string& pathBytes, const QByteArray& content);

// The message for a file that could not be written, naming it.
std::string notWrittenMessage(const QString& path);
std::string notWrittenMessage(const std::string& pathBytes);

// A file name from the command line or the core (the bytes of the name) as Qt
// file names take it; empty when Qt cannot name that file (bytes that are not
// text in the system's encoding would come back as another name).
QString fileNameFromBytes(const std::string& bytes);

} // namespace kalmora::qt
