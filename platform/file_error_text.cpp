// The one table of causes: the German text for every errno value the file
// layer reports, on POSIX and Windows alike (the Windows layer maps its own
// error codes onto these).
#include "platform/file_access.h"

#include <cerrno>
#include <string>

namespace kalmora {

// Labels stacked without a return between them share one text, so EACCES and EPERM both read as
// refused access. 0 has no case of its own and would come out of the default as an I/O error, so
// ask for a text only after a failure.
std::string FileErrorText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case ENOENT:
    case ENOTDIR:
        return "Pfad nicht gefunden";
    case ENOSPC:
        return "Datenträger voll";
#ifdef EDQUOT
    case EDQUOT:
#endif
    // Stands outside the #ifdef so that the quota text exists even where the system defines no
    // EDQUOT. Its value must differ from every errno listed here, because two equal case labels do
    // not compile.
    case kErrorQuotaExceeded:
        return "Speicherplatz-Kontingent überschritten";
    case EROFS:
        return "Datenträger ist schreibgeschützt";
    case EISDIR:
        return "Der Name bezeichnet ein Verzeichnis";
    case ENODEV:
    case ENXIO:
        return "Der Name bezeichnet keine gewöhnliche Datei";
    case ENAMETOOLONG:
        return "Dateiname zu lang";
    case ELOOP:
        return "Zu viele Ebenen symbolischer Verknüpfungen (Schleife)";
    // ReadCapped also returns EFBIG when a file exceeds the caller's byte limit, so this text can
    // appear for a file the disk holds without trouble.
    case EFBIG:
    case EOVERFLOW:
        return "Datei zu groß";
    case EMFILE:
    case ENFILE:
        return "Zu viele geöffnete Dateien";
    case ENOMEM:
        return "Nicht genügend Arbeitsspeicher";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EEXIST:
        return "Die Datei ist bereits vorhanden";
    case ETXTBSY:
    case EBUSY:
        return "Die Datei wird gerade benutzt";
    case kErrorSharingViolation:
        return "Die Datei wird gerade von einem anderen Programm benutzt";
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so adding it as a further label would not
    // compile there.
    case EAGAIN:
    case ENOLCK:
        return "Die Datei ist gesperrt";
    case EXDEV:
        return "Die Datei liegt auf einem anderen Datenträger";
    case EINVAL:
    case EILSEQ:
        return "Der Dateiname ist auf diesem Datenträger nicht zulässig";
    case EMLINK:
        return "Zu viele Verknüpfungen";
    case EOPNOTSUPP:
        return "Vom Dateisystem nicht unterstützt";
#ifdef ESTALE
    case ESTALE:
        return "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig";
#endif
    case ETIMEDOUT:
#ifdef EHOSTDOWN
    case EHOSTDOWN:
#endif
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
        return "Das Netzlaufwerk antwortet nicht";
    // WriteAllBytes and the POSIX RegularFile::read repeat an interrupted call themselves; this
    // text is left for other steps, such as an open or a flush.
    case EINTR:
        return "Unterbrochen";
    case EBADF:
        return "Die Datei ist nicht geöffnet";
    // The offset is taken off again before display: kErrorWindowsBase + 1234 is shown as 1234,
    // while a plain errno is printed as it is.
    default:
        // A Windows error without a cause of its own shows the system's number.
        if (error >= kErrorWindowsBase)
            return "Ein-/Ausgabefehler (Systemfehler " + std::to_string(error - kErrorWindowsBase) +
                   ")";
        return "Ein-/Ausgabefehler (Systemfehler " + std::to_string(error) + ")";
    }
}

} // namespace kalmora
