#include "app/qt/safe_file.h"

#include "calc/visible_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

bool writeWholeFile(const std::string& pathBytes, const QByteArray& content) {
    const QString name = fileNameFromBytes(pathBytes);
    if (!name.isEmpty()) return writeWholeFile(name, content);
    // Qt cannot hold this name: the same steps on the bytes, a temporary file
    // beside the target (beside a symlink's target) renamed over it at the end.
    std::string target = pathBytes;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    if (exists) {
        if (char* real = ::realpath(target.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const std::size_t slash = target.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string(".") : target.substr(0, slash)) +
                       "/.kalmora-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, exists ? (old.st_mode & 07777) : (0666 & ~mask)) == 0;
    for (qsizetype done = 0; ok && done < content.size();) {
        const ssize_t n = ::write(fd, content.constData() + done,
                                  static_cast<std::size_t>(content.size() - done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += n;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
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
