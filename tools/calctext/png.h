#pragma once
// A PNG picture written a row at a time: 8-bit palette pixels, compressed as
// they come, so that a tall picture never needs to be whole in memory.

#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include <zlib.h>

namespace calctext {

class EcrivainPng {
public:
    // The picture's size and its palette (0xRRGGBB, at most 256 colours).
    EcrivainPng(std::uint32_t largeur, std::uint32_t hauteur,
                std::span<const std::uint32_t> palette);
    ~EcrivainPng();
    EcrivainPng(const EcrivainPng &) = delete;
    EcrivainPng &operator=(const EcrivainPng &) = delete;

    // The next `fois` rows, all alike: `largeur` palette indexes.
    void ajouterRangee(std::span<const std::uint8_t> pixels, std::size_t fois = 1);

    // The file's bytes, once every row has been given.
    std::string terminer();

private:
    void compresser(std::span<const std::uint8_t> octets, int vidage);
    void bloc(const char type[4], std::string_view donnees);

    std::uint32_t largeur_;
    z_stream flux_{};
    std::vector<std::uint8_t> precedente_; // the row before, for the "Up" filter
    std::vector<std::uint8_t> filtree_;
    std::vector<std::uint8_t> repetee_; // a row like the one above, filtered: all zeros
    std::string donnees_;               // compressed rows not yet put in a chunk
    std::string fichier_;
    bool premiere_ = true;
};

} // namespace calctext
