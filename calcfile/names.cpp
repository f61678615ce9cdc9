#include "calcfile/names.h"

#include "calcfile/format.h"

#include <array>

namespace calcfile {

namespace {

// Digits, capital and small letters, the underscore, the Greek letters and
// the international letters of the calculator's character set; 215 and 247
// (the multiplication and division signs) are not letters.
constexpr std::array<bool, 256> codesPermis() {
    std::array<bool, 256> permis{};
    constexpr struct {
        int premier, dernier;
    } plages[] = {{48, 57},   {65, 90},   {95, 95},   {97, 122},
                  {128, 148}, {192, 214}, {216, 246}, {248, 255}};
    for (const auto &plage : plages) {
        for (int code = plage.premier; code <= plage.dernier; ++code)
            permis[static_cast<std::size_t>(code)] = true;
    }
    return permis;
}

constexpr auto Permis = codesPermis();

} // namespace

std::string verifNom(std::string_view nom) {
    if (nom.empty() || nom.size() > LongueurNom)
        return "La longueur";
    for (const char c : nom) {
        if (!Permis[static_cast<unsigned char>(c)])
            return "Un caractère";
    }
    const auto premier = static_cast<unsigned char>(nom.front());
    if (premier >= '0' && premier <= '9')
        return "Le premier caractère";
    return {};
}

std::string phraseNom(std::string_view plainte, bool variable) {
    // "La longueur" is feminine, the two others masculine.
    const bool feminin = plainte.starts_with("La ");
    return std::string(plainte) + (variable ? " du nom de variable" : " du nom de répertoire") +
           (feminin ? " n'est pas correcte." : " n'est pas correct.");
}

} // namespace calcfile
