/*
 * Finds which platform Qt would be started on and whether a display answers, without starting Qt's
 * own graphics. Each probe opens a real connection and closes it at once, so its answer holds for
 * the moment of the call only. A probe that lacks what it needs to try, such as a variable or a
 * library, answers false.
 */
#include "affichage.h"

#include <QLibrary>
#include <QStringList>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace shuttle {

QString plateformeDemandee(const QStringList &arguments) {
    QString nom;
    // A "-platform" that ends the list has no value after it, so the environment variable decides
    // then.
    const qsizetype position = arguments.indexOf(QStringLiteral("-platform"));
    if (position >= 0 && position + 1 < arguments.size())
        nom = arguments[position + 1];
    else
        nom = qEnvironmentVariable("QT_QPA_PLATFORM");
    // "wayland;xcb" gives "wayland", and "xcb:option" gives "xcb".
    return nom.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
}

bool serveurXJoignable() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // Loaded at run time, so that the program also starts on a system without libxcb; the 1 is the
    // library's major version.
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connecter = void *(*)(const char *, int *);
    using Erreur = int (*)(void *);
    using Deconnecter = void (*)(void *);
    const auto connecter = reinterpret_cast<Connecter>(xcb.resolve("xcb_connect"));
    const auto erreur = reinterpret_cast<Erreur>(xcb.resolve("xcb_connection_has_error"));
    const auto deconnecter = reinterpret_cast<Deconnecter>(xcb.resolve("xcb_disconnect"));
    if (connecter == nullptr || erreur == nullptr || deconnecter == nullptr)
        return false;
    // With a null display name, libxcb reads DISPLAY itself.
    void *connexion = connecter(nullptr, nullptr);
    // A failed connection is an object too, to be freed the same way.
    const bool joignable = erreur(connexion) == 0;
    deconnecter(connexion);
    return joignable;
}

bool compositeurWaylandJoignable() {
    QByteArray chemin = qgetenv("WAYLAND_DISPLAY");
    if (chemin.isEmpty())
        chemin = QByteArrayLiteral("wayland-0");
    if (!chemin.startsWith('/')) {
        const QByteArray dossier = qgetenv("XDG_RUNTIME_DIR");
        if (dossier.isEmpty())
            return false;
        chemin = dossier + '/' + chemin;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // A path that fills the whole array is refused too: the zeroed structure must keep at least
    // one null byte after it.
    if (static_cast<std::size_t>(chemin.size()) >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, chemin.constData(), static_cast<std::size_t>(chemin.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool joignable =
        ::connect(fd, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) == 0;
    ::close(fd);
    return joignable;
}

} // namespace shuttle
