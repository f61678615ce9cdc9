/*
 * Builds an indexed-colour PNG in memory as one string. The constructor writes the signature,
 * header and palette and starts a zlib stream; rows are then filtered and fed to it, and the
 * compressed bytes gather in donnees_ until they leave as IDAT chunks. The zlib stream and the
 * previous row carry over between calls, so rows must come from top to bottom, and terminer once,
 * after the last.
 */
#include "png.h"

#include <algorithm>
#include <array>

namespace calctext {

namespace {

constexpr std::size_t TailleBloc = 1 << 16; // compressed bytes per IDAT chunk

// PNG integers are big-endian: 258 is appended as 00 00 01 02.
void ajouter32(std::string &octets, std::uint32_t valeur) {
    for (int decalage = 24; decalage >= 0; decalage -= 8)
        octets.push_back(static_cast<char>((valeur >> decalage) & 0xFF));
}

} // namespace

EcrivainPng::EcrivainPng(std::uint32_t largeur, std::uint32_t hauteur,
                         std::span<const std::uint32_t> palette)
    : largeur_(largeur), precedente_(largeur), filtree_(largeur + 1), repetee_(largeur + 1) {
    repetee_[0] = 2;
    fichier_ = "\x89PNG\r\n\x1A\n";
    std::string entete;
    ajouter32(entete, largeur);
    ajouter32(entete, hauteur);
    // The braces build the string from a list of bytes, so its zeros are kept; a C string would
    // end at the first one.
    entete += std::string{8, 3, 0, 0, 0}; // 8 bits, palette, deflate, filters, no interlace
    bloc("IHDR", entete);
    std::string couleurs;
    for (const std::uint32_t c : palette) {
        couleurs.push_back(static_cast<char>((c >> 16) & 0xFF));
        couleurs.push_back(static_cast<char>((c >> 8) & 0xFF));
        couleurs.push_back(static_cast<char>(c & 0xFF));
    }
    bloc("PLTE", couleurs);
    // Z_RLE looks only for runs of one repeated byte, which suits the zeros left by the filter.
    deflateInit2(&flux_, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE);
}

EcrivainPng::~EcrivainPng() {
    deflateEnd(&flux_);
}

void EcrivainPng::ajouterRangee(std::span<const std::uint8_t> pixels, std::size_t fois) {
    if (fois == 0)
        return;
    // Filter "Up" (each byte less the one above): a row like the one before
    // is all zeros, which compresses to almost nothing.
    filtree_[0] = premiere_ ? 0 : 2;
    // A row shorter than the picture is filled with index 0, and a longer one is cut.
    const std::size_t donnes = std::min<std::size_t>(pixels.size(), largeur_);
    for (std::size_t x = 0; x < largeur_; ++x) {
        const std::uint8_t p = x < donnes ? pixels[x] : 0;
        // The difference wraps modulo 256: 3 under 5 is stored as 254.
        filtree_[x + 1] = static_cast<std::uint8_t>(p - (premiere_ ? 0 : precedente_[x]));
        precedente_[x] = p;
    }
    premiere_ = false;
    compresser(filtree_, Z_NO_FLUSH);
    // precedente_ already holds this row, so the copies need no update of it.
    for (std::size_t n = 1; n < fois; ++n)
        compresser(repetee_, Z_NO_FLUSH);
}

std::string EcrivainPng::terminer() {
    compresser({}, Z_FINISH);
    if (!donnees_.empty())
        bloc("IDAT", donnees_);
    bloc("IEND", {});
    return std::move(fichier_);
}

void EcrivainPng::compresser(std::span<const std::uint8_t> octets, int vidage) {
    flux_.next_in = const_cast<Bytef *>(octets.data());
    flux_.avail_in = static_cast<uInt>(octets.size());
    std::array<Bytef, 16384> sortie;
    int etat = Z_OK;
    // A full output buffer may mean that more is waiting, so deflate runs again; when finishing,
    // it runs until the stream's end is written.
    do {
        flux_.next_out = sortie.data();
        flux_.avail_out = sortie.size();
        etat = deflate(&flux_, vidage);
        if (etat == Z_STREAM_ERROR)
            break;
        donnees_.append(reinterpret_cast<const char *>(sortie.data()),
                        sortie.size() - flux_.avail_out);
        // Tested after an append of up to 16384 bytes, so a chunk can reach 65535 + 16384 = 81919
        // bytes.
        if (donnees_.size() >= TailleBloc) {
            bloc("IDAT", donnees_);
            donnees_.clear();
        }
    } while (flux_.avail_out == 0 || (vidage == Z_FINISH && etat != Z_STREAM_END));
}

// The length counts the data alone, while the CRC covers type and data, hence debut taken after
// the length.
void EcrivainPng::bloc(const char type[4], std::string_view donnees) {
    ajouter32(fichier_, static_cast<std::uint32_t>(donnees.size()));
    const std::size_t debut = fichier_.size();
    fichier_.append(type, 4);
    fichier_.append(donnees);
    const auto *octets = reinterpret_cast<const Bytef *>(fichier_.data() + debut);
    ajouter32(fichier_, static_cast<std::uint32_t>(
                            crc32(0, octets, static_cast<uInt>(fichier_.size() - debut))));
}

} // namespace calctext
