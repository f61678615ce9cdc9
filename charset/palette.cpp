/*
 * Holds four fixed lists of calculator codes and hands them out, with their captions, as one
 * shared array of views over static storage.
 */
#include "palette.h"

#include <iterator>

namespace charset {

namespace {

// clang-format off
constexpr unsigned char Math[] = {
    28, 29, 30, 31, 149, 150,
    151, 152, 153, 154, 155, 156,
    157, 158, 159, 168, 176, 177,
    178, 179, 180, 188, 189, 190,
    215, 247, 183, 173, 175, 184,
};

// Code 181, the micro sign, stands between lambda and xi, where mu belongs.
constexpr unsigned char Grec[] = {
    128, 129, 130, 131, 132, 133,
    134, 135, 136, 137, 181, 138,
    139, 140, 141, 142, 143, 144,
    145, 146, 147, 148,
};

// Codes 192 to 253 without 215 and 247, the multiplication and division signs, which are in Math:
// 60 codes, exactly NombreBoutons.
constexpr unsigned char International[] = {
    192, 193, 194, 195, 196, 197,
    198, 199, 200, 201, 202, 203,
    204, 205, 206, 207, 208, 209,
    210, 211, 212, 213, 214, 216,
    217, 218, 219, 220, 221, 222,
    223, 224, 225, 226, 227, 228,
    229, 230, 231, 232, 233, 234,
    235, 236, 237, 238, 239, 240,
    241, 242, 243, 244, 245, 246,
    248, 249, 250, 251, 252, 253,
};

// The last entry, 124, is the one printable ASCII code in the palette.
constexpr unsigned char Divers[] = {
    14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25,
    26, 27, 127, 160, 161, 162,
    163, 164, 165, 166, 167, 169,
    170, 171, 172, 174, 182, 185,
    186, 187, 191, 124,
};
// clang-format on

static_assert(std::size(Math) == 30 && std::size(Grec) == 22 && std::size(International) == 60 &&
              std::size(Divers) == 34);

} // namespace

// The order is part of the contract, since callers select a category by index.
const std::array<Categorie, 4> &categories() {
    static const std::array<Categorie, 4> liste = {{
        {"Math  (F5)", Math},
        {"Grec  (F6)", Grec},
        {"International  (F7)", International},
        {"Divers  (F8)", Divers},
    }};
    return liste;
}

} // namespace charset
