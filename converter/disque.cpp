/*
 * Reads and replaces files through POSIX calls, turning errno into a French reason at the point of
 * failure. A read opens the path first and checks what it opened before taking any byte. A write
 * goes through a fixed order: links resolved, target checked, temporary file filled beside the
 * target, permissions copied, data synced, descriptor closed, then the rename. The old content
 * stays in place until that last step, so the order must be kept.
 */
#include "disque.h"

#include <cerrno>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shuttle {

namespace {

// Closes a descriptor when it goes out of scope.
class Descripteur {
public:
    // Takes ownership of `fd`; a negative one, from a failed open, is accepted and not closed.
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;
    int get() const { return fd_; }
    // Closes now, for the error that a close may report; 0 or errno.
    int fermer() {
        // The member becomes -1 before the close, so the destructor doesn't close the same number
        // again, which could by then belong to another file.
        const int resultat = ::close(std::exchange(fd_, -1));
        return resultat == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".", so that adding "/name" to the result
// always forms a usable path.
QByteArray dossierDe(const QByteArray &chemin) {
    const qsizetype barre = chemin.lastIndexOf('/');
    if (barre < 0)
        return QByteArrayLiteral(".");
    return barre == 0 ? QByteArrayLiteral("/") : chemin.left(barre);
}

// The path that a write to `chemin` reaches: symbolic links followed, even to
// a file that does not exist yet. Nothing after too many links.
std::optional<QByteArray> resoudreLiens(QByteArray chemin) {
    // The bound ends a cycle of links, which would otherwise be followed forever.
    for (int sauts = 0; sauts < 40; ++sauts) {
        struct stat info {};
        if (::lstat(chemin.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return chemin;
        QByteArray cible(4096, '\0');
        // readlink() adds no final zero and returns the length, hence the truncation below.
        const ssize_t lu = ::readlink(chemin.constData(), cible.data(), cible.size());
        if (lu < 0)
            return chemin;
        cible.truncate(lu);
        // A relative target counts from the link's own folder, not from the current one: "/a/l"
        // pointing to "../b/f" becomes "/a/../b/f".
        chemin = cible.startsWith('/') ? cible : dossierDe(chemin) + '/' + cible;
    }
    return std::nullopt;
}

// write() may take fewer bytes than asked, so the rest is offered again until none is left. On
// false, errno still holds the cause for the caller.
bool toutEcrire(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t ecrits = ::write(fd, octets.data(), octets.size());
        if (ecrits < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrits));
    }
    return true;
}

// A new file of a name nobody uses, hidden in `dossier`, created with the
// usual permissions (0666 less the umask); its name in `nom`.
int creerTemporaire(const QByteArray &dossier, QByteArray &nom) {
    static std::mt19937 hasard{std::random_device{}()};
    for (int essai = 0; essai < 100; ++essai) {
        nom = dossier + "/.shuttle-" + QByteArray::number(hasard(), 36);
        // O_EXCL makes the open fail when the name exists, so no existing file is ever reused.
        // Just that failure is worth another name; any other, such as a refused permission, goes
        // back at once.
        const int fd =
            ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

Entree entree(const QByteArray &chemin) {
    struct stat info {};
    // Any failure of stat() counts as Absente, so a link to a missing file does too.
    if (chemin.isEmpty() || ::stat(chemin.constData(), &info) != 0)
        return {};
    Entree resultat;
    resultat.genre = S_ISREG(info.st_mode)   ? Entree::Genre::Ordinaire
                     : S_ISDIR(info.st_mode) ? Entree::Genre::Dossier
                                             : Entree::Genre::Autre;
    // Device and inode together identify a file, which is what memeFichier() compares.
    resultat.peripherique = info.st_dev;
    resultat.inode = info.st_ino;
    return resultat;
}

QString raisonSysteme(int erreur) {
    switch (erreur) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission refusée.");
    case ENOENT:
        return QStringLiteral("Aucun fichier ou dossier de ce nom.");
    case ENOTDIR:
        return QStringLiteral("Un élément du chemin n'est pas un dossier.");
    case EISDIR:
        return QStringLiteral("C'est un dossier.");
    case ENOSPC:
        return QStringLiteral("Plus de place sur le disque.");
    case EDQUOT:
        return QStringLiteral("Quota de disque dépassé.");
    case EFBIG:
        return QStringLiteral("Fichier trop grand pour la limite de taille des fichiers.");
    case EROFS:
        return QStringLiteral("Système de fichiers en lecture seule.");
    case ENAMETOOLONG:
        return QStringLiteral("Nom de fichier trop long.");
    case ELOOP:
        return QStringLiteral("Trop de liens symboliques.");
    case EIO:
        return QStringLiteral("Erreur d'entrée-sortie.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Trop de fichiers ouverts.");
    default:
        return QStringLiteral("Erreur système n° %1.").arg(erreur);
    }
}

Lecture lire(const QByteArray &chemin, qint64 maximum) {
    // Opened without waiting, then checked: a pipe is never waited for.
    Descripteur fd(::open(chemin.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return {{}, raisonSysteme(errno)};
    struct stat info {};
    // Asked of the open descriptor rather than of the path, so the file checked is the file read.
    if (::fstat(fd.get(), &info) != 0)
        return {{}, raisonSysteme(errno)};
    if (!S_ISREG(info.st_mode))
        return {{}, QStringLiteral("Ce n'est pas un fichier ordinaire.")};
    // With a maximum of 10, up to 11 bytes are read: a result of 11 tells the caller that the file
    // is too long.
    QByteArray octets(maximum + 1, '\0');
    qsizetype total = 0;
    while (total < octets.size()) {
        const ssize_t lu = ::read(fd.get(), octets.data() + total,
                                  static_cast<std::size_t>(octets.size() - total));
        if (lu < 0) {
            if (errno == EINTR)
                continue;
            return {{}, raisonSysteme(errno)};
        }
        if (lu == 0)
            break;
        total += lu;
    }
    octets.truncate(total);
    return {octets, {}};
}

std::optional<QString> cibleRefusee(const QByteArray &chemin) {
    const Entree existante = entree(chemin);
    if (existante.genre == Entree::Genre::Dossier)
        return QStringLiteral("C'est un dossier.");
    if (existante.genre == Entree::Genre::Autre)
        return QStringLiteral("Ce n'est pas un fichier ordinaire.");
    // Without any write permission the file is read-only, even to root,
    // whom access() lets write anything.
    struct stat info {};
    // The second test looks at the three write bits: mode 0444 & 0222 is 0, so the file is
    // refused.
    if (existante.existe() &&
        (::access(chemin.constData(), W_OK) != 0 ||
         (::stat(chemin.constData(), &info) == 0 && (info.st_mode & 0222) == 0)))
        return QStringLiteral("Le fichier est en lecture seule.");
    return std::nullopt;
}

QString ecrire(const QByteArray &chemin, std::string_view octets) {
    const std::optional<QByteArray> final = resoudreLiens(chemin);
    if (!final)
        return raisonSysteme(ELOOP);
    if (const auto refus = cibleRefusee(*final))
        return *refus;

    QByteArray temporaire;
    // The temporary file shares the target's folder because rename() can't move a file across file
    // systems.
    Descripteur fd(creerTemporaire(dossierDe(*final), temporaire));
    if (fd.get() < 0)
        return raisonSysteme(errno);
    // The error number is copied into the parameter before unlink() runs, which may change errno.
    auto echec = [&](int erreur) {
        ::unlink(temporaire.constData());
        return raisonSysteme(erreur);
    };
    struct stat ancien {};
    // A missing target makes stat() fail and skips the copy. The mask 07777 keeps the permission
    // bits and drops the file type.
    if (::stat(final->constData(), &ancien) == 0 && ::fchmod(fd.get(), ancien.st_mode & 07777) != 0)
        return echec(errno);
    // The data must be on disk before the rename, or a crash could leave the name on an incomplete
    // file.
    if (!toutEcrire(fd.get(), octets) || ::fsync(fd.get()) != 0)
        return echec(errno);
    if (const int erreur = fd.fermer(); erreur != 0)
        return echec(erreur);
    // rename() replaces the target in one step: another program sees the old file or the new one,
    // not a mixture.
    if (::rename(temporaire.constData(), final->constData()) != 0)
        return echec(errno);
    return {};
}

} // namespace shuttle
