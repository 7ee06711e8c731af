#pragma once
// Output files made by Qt (the PDF page, the PNG and SVG pictures) go to the one
// safe writer of the core as bytes, under the name's bytes.
#include "calc/errors.h"
#include "platform/file_access.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace kalmora::qt {

// The bytes of a file name as the system takes them (a name from a Qt dialog).
std::string fileNameBytes(const QString& path);

// Writes the content whole (WriteOutputFile): a failure raises a FileError
// naming the file and the cause, and an old file of that name stays as it was.
void writeOutput(const std::string& pathBytes, const QByteArray& content,
                 FileSystem& fs = SystemFileSystem());

// The error for an output that could not even be made (a painter that did not
// start): the file's name, no cause from the system.
FileError notMadeError(const std::string& pathBytes);

} // namespace kalmora::qt
