#include "app/qt/safe_file.h"

#include "calc/visible_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kalmora::qt {

bool writeWholeFile(const QString& path, const QByteArray& content) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // A temporary file and a rename would replace the device itself.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly)) return false;
        const bool written = device.write(content) == content.size() && device.flush();
        device.close();
        return written && device.error() == QFileDevice::NoError;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string notWrittenMessage(const std::string& pathBytes) {
    return "Die Datei " + visibleText(pathBytes) + " konnte nicht geschrieben werden.";
}

std::string notWrittenMessage(const QString& path) {
    return notWrittenMessage(QFile::encodeName(path).toStdString());
}

QString fileNameFromBytes(const std::string& bytes) {
    const QByteArray encoded = QByteArray::fromStdString(bytes);
    const QString name = QFile::decodeName(encoded);
    return QFile::encodeName(name) == encoded ? name : QString();
}

} // namespace kalmora::qt
