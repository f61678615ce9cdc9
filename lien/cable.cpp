/*
 * Gives each cable its settings name and its label. Names are read back by comparing them with
 * what nomCable() returns, so the two directions cannot disagree.
 */
#include "lien/cable.h"

namespace lien {

std::string_view nomCable(Cable cable) {
    switch (cable) {
    case Cable::SilverLink:
        return "silverlink";
    case Cable::Usb:
        return "usb";
    case Cable::Virtuel:
        return "virtuel";
    case Cable::Auto:
        break;
    }
    return "auto";
}

// The match is exact, case included. An unknown name gives nothing rather than Auto, so the caller
// can tell it from "auto".
std::optional<Cable> cableDepuisNom(std::string_view nom) {
    for (Cable cable : Cables) {
        if (nomCable(cable) == nom)
            return cable;
    }
    return std::nullopt;
}

std::string_view libelleCable(Cable cable) {
    switch (cable) {
    case Cable::SilverLink:
        return "SilverLink";
    case Cable::Usb:
        return "USB direct (TI-89 Titanium)";
    case Cable::Virtuel:
        return "Liaison d'émulateur";
    case Cable::Auto:
        break;
    }
    return "Automatique";
}

} // namespace lien
