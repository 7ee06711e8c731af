#include "app/qt/safe_file.h"

#include "output/output_files.h"

#include <QFile>

namespace kalmora::qt {

std::string fileNameBytes(const QString& path) {
#ifdef _WIN32
    // The file layer takes UTF-8 there; encodeName would give the ANSI code page.
    return path.toUtf8().toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

void writeOutput(const std::string& pathBytes, const QByteArray& content, FileSystem& fs) {
    WriteOutputFile(pathBytes,
                    std::string_view(content.constData(), static_cast<std::size_t>(content.size())),
                    fs);
}

FileError notMadeError(const std::string& pathBytes) {
    return FileError("Die Datei \"%s\" kann nicht geschrieben werden.", {pathBytes});
}

} // namespace kalmora::qt
