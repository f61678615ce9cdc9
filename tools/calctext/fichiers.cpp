/*
 * Reads whole files and replaces them. ecrireFichier writes the bytes, sets the permissions,
 * flushes to disk and closes, and only then renames; this order makes the new content complete
 * before the target's name points to it.
 */
#include "fichiers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace calctext {

std::optional<std::string> lireFichier(const std::filesystem::path &chemin, std::size_t limite) {
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(chemin, erreur))
        return std::nullopt;
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux)
        return std::nullopt;
    std::string octets;
    std::array<char, 65536> tampon;
    while (octets.size() < limite) {
        const std::size_t voulu = std::min(tampon.size(), limite - octets.size());
        flux.read(tampon.data(), static_cast<std::streamsize>(voulu));
        octets.append(tampon.data(), static_cast<std::size_t>(flux.gcount()));
        // A short read at the end of the file sets the fail bit too, so this is the normal way
        // out; bad() below tells a real error apart.
        if (!flux)
            break;
    }
    if (flux.bad())
        return std::nullopt;
    return octets;
}

std::string ecrireFichier(const std::filesystem::path &chemin, std::string_view octets) {
    std::filesystem::path dossier = chemin.parent_path();
    if (dossier.empty())
        dossier = ".";
    // In the target's own folder, because rename cannot cross file systems; mkstemp fills in the
    // X's in place.
    std::string modele = (dossier / ("." + chemin.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return std::strerror(errno);

    // The code comes in by value, as close and unlink may change errno.
    auto abandonner = [&](int code) {
        ::close(fd);
        ::unlink(modele.c_str());
        return std::string(std::strerror(code));
    };
    const char *p = octets.data();
    std::size_t reste = octets.size();
    while (reste > 0) {
        // An interrupted write is tried again, and a partial one goes on from the bytes left.
        ssize_t ecrit = ::write(fd, p, reste);
        if (ecrit < 0) {
            if (errno == EINTR)
                continue;
            return abandonner(errno);
        }
        p += ecrit;
        reste -= static_cast<std::size_t>(ecrit);
    }
    // mkstemp creates the file 0600; give it the usual permissions.
    mode_t masque = ::umask(0);
    ::umask(masque);
    ::fchmod(fd, 0666 & ~masque);
    if (::fsync(fd) != 0)
        return abandonner(errno);
    if (::close(fd) != 0) {
        int code = errno;
        ::unlink(modele.c_str());
        return std::strerror(code);
    }
    if (std::rename(modele.c_str(), chemin.c_str()) != 0) {
        int code = errno;
        ::unlink(modele.c_str());
        return std::strerror(code);
    }
    return {};
}

} // namespace calctext
