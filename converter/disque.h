#pragma once
// The converter's file access, by the bytes of a path (chemins.h), so that a
// name that is not valid UTF-8 is reached as well. Failures come back as
// French reasons.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

#include <sys/types.h>

namespace shuttle {

// What a path names, symbolic links followed.
struct Entree {
    enum class Genre { Absente, Ordinaire, Dossier, Autre };
    Genre genre = Genre::Absente;
    dev_t peripherique{};
    ino_t inode{};

    bool existe() const { return genre != Genre::Absente; }
    // The same file under two names (a link, "..", a hard link).
    bool memeFichier(const Entree &autre) const {
        return existe() && autre.existe() && peripherique == autre.peripherique &&
               inode == autre.inode;
    }
};
Entree entree(const QByteArray &chemin);

// The French words for a system error number.
QString raisonSysteme(int erreur);

struct Lecture {
    QByteArray octets;
    QString erreur; // French reason; empty on success
    bool ok() const { return erreur.isEmpty(); }
};

// At most `maximum` bytes of a regular file, and one more to show that there
// are more. A pipe or a device is refused unread: it could wait for a writer
// or never end.
Lecture lire(const QByteArray &chemin, qint64 maximum);

// Why an existing file at `chemin` may not be replaced (not a regular file,
// read-only); nothing when it may, or when there is none.
std::optional<QString> cibleRefusee(const QByteArray &chemin);

// Writes `octets` as the whole file at `chemin`: into a new file beside it,
// moved into place only once complete and on disk, so that a failure leaves
// any existing file as it was and no temporary file behind. A symbolic link
// is written through (the file it names is replaced, the link stays); a
// replaced file keeps its permissions, a new one gets the usual ones.
// The French reason of a failure; empty on success.
QString ecrire(const QByteArray &chemin, std::string_view octets);

} // namespace shuttle
