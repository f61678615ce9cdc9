#include "calcfile/disque.h"

#include "calcfile/preparation.h"
#include "calcfile/raisons.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calcfile {

namespace fs = std::filesystem;

namespace {

constexpr int MaxLiens = 40; // as the kernel's own bound on a path's links

// Closes a descriptor when it goes out of scope.
class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;
    ~Descripteur() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    bool valide() const { return fd_ >= 0; }
    // Closes now, and says whether the close went well (a delayed write
    // error may show only here).
    int fermer() {
        const int resultat = ::close(fd_);
        fd_ = -1;
        return resultat == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes all of `octets` from `position`; 0 or the errno value.
int ecrireTout(int fd, std::string_view octets, off_t position) {
    const char *p = octets.data();
    std::size_t reste = octets.size();
    while (reste > 0) {
        const ssize_t ecrit = ::pwrite(fd, p, reste, position);
        if (ecrit < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += ecrit;
        position += ecrit;
        reste -= static_cast<std::size_t>(ecrit);
    }
    return 0;
}

// The file that `chemin` names once its symbolic links are followed (the
// last one may name a file that does not exist yet); "" with the reason in
// `raison` for a loop.
fs::path suivreLiens(const fs::path &chemin, std::string &raison) {
    fs::path courant = chemin;
    for (int n = 0; n <= MaxLiens; ++n) {
        struct stat info;
        if (::lstat(courant.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return courant;
        std::array<char, PATH_MAX> tampon;
        const ssize_t longueur = ::readlink(courant.c_str(), tampon.data(), tampon.size());
        if (longueur < 0) {
            raison = raisonSysteme(errno);
            return {};
        }
        const fs::path lien(std::string(tampon.data(), static_cast<std::size_t>(longueur)));
        courant = lien.is_absolute() ? lien : courant.parent_path() / lien;
    }
    raison = raisonSysteme(ELOOP);
    return {};
}

bool lectureSeule(const struct stat &info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The file a write to `chemin` reaches, and whether it may be written.
struct Cible {
    fs::path chemin; // links followed
    bool existe = false;
    struct stat info {}; // when it exists
    std::string raison;  // why it may not be written; empty when it may
};

Cible examinerCible(const fs::path &chemin) {
    Cible cible;
    if (chemin.empty()) {
        cible.raison = raisonSysteme(ENOENT);
        return cible;
    }
    cible.chemin = suivreLiens(chemin, cible.raison);
    if (cible.chemin.empty())
        return cible;
    cible.existe = ::stat(cible.chemin.c_str(), &cible.info) == 0;
    // A link whose text names no file (/dev/stdout, /proc/self/fd/1 onto a
    // pipe: "pipe:[…]") still reaches one through the system: that one is
    // the target, and it is no regular file.
    if (!cible.existe && errno == ENOENT && ::stat(chemin.c_str(), &cible.info) == 0) {
        cible.existe = true;
        cible.chemin = chemin;
    }
    if (!cible.existe) {
        if (errno != ENOENT)
            cible.raison = raisonSysteme(errno);
        return cible;
    }
    if (S_ISDIR(cible.info.st_mode))
        cible.raison = raisonSysteme(EISDIR);
    else if (!S_ISREG(cible.info.st_mode))
        cible.raison = PasFichierOrdinaire;
    else if (lectureSeule(cible.info))
        cible.raison = FichierLectureSeule;
    else if (::access(cible.chemin.c_str(), W_OK) != 0)
        cible.raison = raisonSysteme(errno);
    return cible;
}

// An existing file opened for writing, without waiting on a pipe or a
// device.
int ouvrirEnEcriture(const fs::path &chemin) {
    return ::open(chemin.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

// Why `fd`, just opened by ouvrirEnEcriture, cannot be written: it did not
// open, or it is no regular file (French); empty when it can, with its
// state in `info`.
std::string refusEnEcriture(const Descripteur &fd, struct stat &info) {
    if (!fd.valide())
        return raisonSysteme(errno);
    if (::fstat(fd.get(), &info) != 0)
        return raisonSysteme(errno);
    if (!S_ISREG(info.st_mode))
        return std::string(PasFichierOrdinaire);
    return {};
}

// Rewrites the existing file `cible` in place. The room for a longer content
// is taken first, so that a full disk or a size limit fails before any old
// byte is overwritten.
std::string ecrireSurPlace(const fs::path &cible, std::string_view octets) {
    Descripteur fd(ouvrirEnEcriture(cible));
    struct stat info;
    if (std::string raison = refusEnEcriture(fd, info); !raison.empty())
        return raison;
    const auto longueur = static_cast<off_t>(octets.size());
    if (longueur > info.st_size) {
        const int code = ::posix_fallocate(fd.get(), 0, longueur);
        if (code != 0) {
            // Whatever the attempt added past the old end goes again.
            (void)::ftruncate(fd.get(), info.st_size);
            return raisonSysteme(code);
        }
    }
    if (const int code = ecrireTout(fd.get(), octets, 0); code != 0)
        return raisonSysteme(code);
    if (longueur < info.st_size && ::ftruncate(fd.get(), longueur) != 0)
        return raisonSysteme(errno);
    if (::fsync(fd.get()) != 0)
        return raisonSysteme(errno);
    if (const int code = fd.fermer(); code != 0)
        return raisonSysteme(code);
    return {};
}

// A temporary name beside `nom` in `dossier` that the folder's name limit
// allows: ".NAME.XXXXXX", the name cut as needed.
std::string modeleTemporaire(const fs::path &dossier, const std::string &nom) {
    long maximum = ::pathconf(dossier.c_str(), _PC_NAME_MAX);
    if (maximum <= 0)
        maximum = NAME_MAX;
    constexpr std::string_view Suffixe = ".XXXXXX";
    const std::size_t place = static_cast<std::size_t>(maximum) > Suffixe.size() + 1
                                  ? static_cast<std::size_t>(maximum) - Suffixe.size() - 1
                                  : 0;
    return (dossier / ("." + nom.substr(0, place) + std::string(Suffixe))).string();
}

// Errors of the temporary file's creation or renaming after which writing
// the file in place can still succeed.
bool repliSurPlace(int code) {
    return code == EACCES || code == EPERM || code == ENAMETOOLONG || code == EBUSY ||
           code == EXDEV;
}

} // namespace

std::optional<std::string> lireFichier(const fs::path &chemin, std::size_t limite,
                                       std::string *raison, std::uint64_t *taille) {
    auto echec = [&](std::string_view pourquoi) -> std::optional<std::string> {
        if (raison)
            *raison = pourquoi;
        return std::nullopt;
    };
    // Non-blocking, so that a pipe without a writer cannot hold the open.
    Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valide())
        return echec(raisonSysteme(errno));
    struct stat info;
    if (::fstat(fd.get(), &info) != 0)
        return echec(raisonSysteme(errno));
    if (S_ISDIR(info.st_mode))
        return echec(raisonSysteme(EISDIR));
    if (!S_ISREG(info.st_mode))
        return echec(PasFichierOrdinaire);
    // Room for the whole file and one byte more, read straight into the
    // result: one read call for a file that does not change meanwhile (a
    // short read of a regular file is its end). A file that grew is read on,
    // in steps, up to the limit.
    const std::size_t annonce = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    std::string octets(std::min(limite, annonce + 1), '\0');
    std::size_t lus = 0;
    while (lus < limite) {
        if (lus == octets.size())
            octets.resize(std::min(limite, octets.size() + 65536));
        const ssize_t lu = ::read(fd.get(), octets.data() + lus, octets.size() - lus);
        if (lu < 0) {
            if (errno == EINTR)
                continue;
            return echec(raisonSysteme(errno));
        }
        if (lu == 0)
            break;
        lus += static_cast<std::size_t>(lu);
        if (lus < octets.size() && lus >= annonce)
            break;
    }
    octets.resize(lus);
    if (taille) {
        // Read to its end, the file is what was read; stopped at the limit,
        // it is as long as the system now says (it may have grown).
        *taille = lus;
        if (lus == limite && ::fstat(fd.get(), &info) == 0)
            *taille = std::max<std::uint64_t>(lus, static_cast<std::uint64_t>(info.st_size));
    }
    return octets;
}

std::string cibleRefusee(const fs::path &chemin) {
    return examinerCible(chemin).raison;
}

Preparation preparer(const fs::path &chemin, std::string_view octets) {
    Preparation p;
    const Cible examen = examinerCible(chemin);
    if (!examen.raison.empty()) {
        p.raison = examen.raison;
        return p;
    }
    p.cible = examen.chemin;
    p.existe = examen.existe;
    const struct stat &ancien = examen.info;

    fs::path dossier = p.cible.parent_path();
    if (dossier.empty())
        dossier = ".";
    std::string temporaire = modeleTemporaire(dossier, p.cible.filename().string());
    Descripteur fd(::mkostemp(temporaire.data(), O_CLOEXEC));
    auto abandonner = [&](int code) {
        if (fd.valide())
            ::unlink(temporaire.c_str());
        p.code = code;
        p.raison = raisonSysteme(code);
        return p;
    };
    if (!fd.valide())
        return abandonner(errno);
    if (const int code = ecrireTout(fd.get(), octets, 0); code != 0)
        return abandonner(code);
    if (p.existe) {
        // The owner first: changing it may clear the set-id bits.
        if (ancien.st_uid != ::geteuid() || ancien.st_gid != ::getegid())
            (void)::fchown(fd.get(), ancien.st_uid, ancien.st_gid);
        (void)::fchmod(fd.get(), ancien.st_mode & 07777);
    } else {
        // mkstemp makes the file 0600; a new file gets the usual permissions.
        const mode_t masque = ::umask(0);
        ::umask(masque);
        (void)::fchmod(fd.get(), 0666 & ~masque);
    }
    if (::fsync(fd.get()) != 0)
        return abandonner(errno);
    if (const int code = fd.fermer(); code != 0) {
        ::unlink(temporaire.c_str());
        p.code = code;
        p.raison = raisonSysteme(code);
        return p;
    }
    p.temporaire = temporaire;
    return p;
}

void synchroniserDossier(const fs::path &fichier) {
    fs::path dossier = fichier.parent_path();
    if (dossier.empty())
        dossier = ".";
    Descripteur ouvert(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (ouvert.valide())
        (void)::fsync(ouvert.get());
}

std::string ecrireFichier(const fs::path &chemin, std::string_view octets) {
    const Preparation p = preparer(chemin, octets);
    if (!p.raison.empty()) {
        if (p.existe && repliSurPlace(p.code))
            return ecrireSurPlace(p.cible, octets);
        return p.raison;
    }
    if (::rename(p.temporaire.c_str(), p.cible.c_str()) != 0) {
        const int code = errno;
        ::unlink(p.temporaire.c_str());
        if (p.existe && repliSurPlace(code))
            return ecrireSurPlace(p.cible, octets);
        return raisonSysteme(code);
    }
    // The renaming itself reaches the disk with the folder.
    synchroniserDossier(p.cible);
    return {};
}

std::string ajouterAuFichier(const fs::path &chemin, std::string_view octets) {
    const Cible examen = examinerCible(chemin);
    if (!examen.raison.empty())
        return examen.raison;
    if (!examen.existe)
        return ecrireFichier(examen.chemin, octets);
    Descripteur fd(ouvrirEnEcriture(examen.chemin));
    struct stat info;
    if (std::string raison = refusEnEcriture(fd, info); !raison.empty())
        return raison;
    if (octets.empty())
        return {};
    const off_t fin = info.st_size;
    // Back to the old length on any failure: nothing half-added stays.
    auto abandonner = [&](int code) {
        (void)::ftruncate(fd.get(), fin);
        return raisonSysteme(code);
    };
    if (const int code = ::posix_fallocate(fd.get(), fin, static_cast<off_t>(octets.size()));
        code != 0)
        return abandonner(code);
    if (const int code = ecrireTout(fd.get(), octets, fin); code != 0)
        return abandonner(code);
    if (::fsync(fd.get()) != 0)
        return abandonner(errno);
    if (const int code = fd.fermer(); code != 0)
        return raisonSysteme(code);
    return {};
}

bool memeFichier(const fs::path &a, const fs::path &b) {
    struct stat infoA, infoB;
    if (::stat(a.c_str(), &infoA) != 0 || ::stat(b.c_str(), &infoB) != 0)
        return false;
    return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
}

} // namespace calcfile
