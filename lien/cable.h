#pragma once
// The cables the link can go through, by the names the command line and the
// settings use.

#include <optional>
#include <string_view>

namespace lien {

enum class Cable {
    Auto,       // the first calculator cable found on USB
    SilverLink, // TI's USB SilverLink cable
    Usb,        // the TI-89 Titanium's own USB port
    Virtuel,    // the emulator link of the link library (emulators, tests)
};

constexpr Cable Cables[] = {Cable::Auto, Cable::SilverLink, Cable::Usb, Cable::Virtuel};

// "auto", "silverlink", "usb", "virtuel": the names of the command line and
// of the settings.
std::string_view nomCable(Cable cable);
std::optional<Cable> cableDepuisNom(std::string_view nom);

// What a person reads in a list of cables.
std::string_view libelleCable(Cable cable);

} // namespace lien
