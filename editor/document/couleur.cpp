/*
 * Converts between packed integers and QColor; a packed value taken there and back keeps its low
 * 24 bits.
 */
#include "editor/document/couleur.h"

namespace quillet {

QColor versQColor(std::uint32_t couleur) {
    return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                  static_cast<int>((couleur >> 16) & 0xFF));
}

std::uint32_t depuisQColor(const QColor &couleur) {
    if (!couleur.isValid())
        return 0;
    const QColor rvb = couleur.toRgb();
    // Channels run 0 to 255, so the shifted bytes cannot overlap: red 1, green 2, blue 3 give
    // 0x030201.
    return static_cast<std::uint32_t>(rvb.red()) | static_cast<std::uint32_t>(rvb.green()) << 8 |
           static_cast<std::uint32_t>(rvb.blue()) << 16;
}

} // namespace quillet
