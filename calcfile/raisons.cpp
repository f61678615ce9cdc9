/*
 * Builds the French wording of file errors, and makes paths fit to print. The functions share no
 * state and can be called in any order: raisonSysteme turns an errno value into a phrase that
 * erreurFichier can put in parentheses, and cheminLisible prepares a path before it goes into a
 * sentence.
 */
#include "calcfile/raisons.h"

#include "calcfile/format.h"
#include "charset/utf8.h"

#include <cerrno>
#include <cstdio>

namespace calcfile {

std::string fichierTropVolumineux(std::string_view chemin, std::uint64_t taille,
                                  std::uint64_t borne) {
    return "Fichier trop volumineux : " + std::string(chemin) + " fait " +
           nombre(static_cast<std::size_t>(taille)) + " octets, pour " +
           nombre(static_cast<std::size_t>(borne)) + " au plus.";
}

std::string erreurFichier(OperationFichier operation, std::string_view chemin,
                          std::string_view raison) {
    std::string phrase = "Erreur lors de ";
    switch (operation) {
    case OperationFichier::Ouverture:
        phrase += "l'ouverture";
        break;
    case OperationFichier::Lecture:
        phrase += "la lecture";
        break;
    case OperationFichier::Ecriture:
        phrase += "l'écriture";
        break;
    }
    phrase += " du fichier : ";
    phrase += chemin;
    if (!raison.empty()) {
        phrase += " (";
        phrase += raison;
        phrase += ')';
    }
    return phrase;
}

// The texts are fixed here, so they do not change with the locale. The caller must take errno
// before another call can overwrite it.
std::string raisonSysteme(int code) {
    switch (code) {
    case EACCES:
        return "Permission refusée";
    case EPERM:
        return "Opération non permise";
    case ENOENT:
        return "Aucun fichier ou dossier de ce nom";
    case ENOTDIR:
        return "Un élément du chemin n'est pas un dossier";
    case EISDIR:
        return "C'est un dossier";
    case ENOSPC:
        return "Plus de place sur le disque";
    case EDQUOT:
        return "Quota d'espace disque dépassé";
    case EFBIG:
        return "Taille de fichier limite dépassée";
    case EROFS:
        return "Système de fichiers en lecture seule";
    case ENAMETOOLONG:
        return "Nom de fichier trop long";
    case ELOOP:
        return "Trop de niveaux de liens symboliques";
    case EIO:
        return "Erreur d'entrée-sortie";
    case EEXIST:
        return "Le fichier existe déjà";
    case EBUSY:
        return "Périphérique ou ressource occupé";
    case ETXTBSY:
        return "Fichier exécutable en cours d'utilisation";
    case EMFILE:
    case ENFILE:
        return "Trop de fichiers ouverts";
    case ENOMEM:
        return "Mémoire insuffisante";
    case EXDEV:
        return "Lien entre systèmes de fichiers différents";
    case EINVAL:
        return "Argument invalide";
    case EAGAIN:
        return "Ressource temporairement indisponible";
    case ENXIO:
        return "Périphérique ou adresse inexistant";
    case ENODEV:
        return "Aucun périphérique de ce type";
    case EINTR:
        return "Opération interrompue";
    // The number is kept so that an unlisted error can still be looked up.
    default:
        return "Erreur système n° " + std::to_string(code);
    }
}

std::string cheminLisible(std::string_view chemin) {
    auto echapper = [](std::string &sortie, unsigned char octet) {
        // An escape is four characters and the final zero, so eight bytes are enough; the unsigned
        // byte keeps it to two hex digits.
        char tampon[8];
        std::snprintf(tampon, sizeof tampon, "\\x%02X", static_cast<unsigned>(octet));
        sortie += tampon;
    };
    std::string sortie;
    sortie.reserve(chemin.size());
    std::size_t pos = 0;
    while (pos < chemin.size()) {
        const auto octet = static_cast<unsigned char>(chemin[pos]);
        // Doubled so that a name that really holds \x41 comes out as \\x41 and is not taken for an
        // escaped byte.
        if (octet == '\\') {
            sortie += "\\\\";
            ++pos;
            continue;
        }
        // A copy, so that `pos` still marks the start of the character once lireUtf8 has moved
        // past it.
        std::size_t suite = pos;
        const std::optional<char32_t> c = charset::lireUtf8(chemin, suite);
        if (!c || *c < 0x20 || *c == 0x7F || (*c >= 0x80 && *c < 0xA0)) {
            // One escape per byte: a C1 control is two bytes in UTF-8.
            const std::size_t fin = c ? suite : pos + 1;
            for (; pos < fin; ++pos)
                echapper(sortie, static_cast<unsigned char>(chemin[pos]));
            continue;
        }
        // The character's own bytes are copied, so accented letters stay as they are.
        sortie.append(chemin, pos, suite - pos);
        pos = suite;
    }
    return sortie;
}

} // namespace calcfile
