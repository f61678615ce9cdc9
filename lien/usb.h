#pragma once
// The calculator cables plugged in on USB, and whether this account may use
// them, looked up without opening them.

#include "lien/cable.h"

#include <string>
#include <vector>

namespace lien {

struct PeripheriqueUsb {
    bool titanium = false; // a TI-89 Titanium's own port, else a SilverLink cable
    std::string noeud;     // its device file, /dev/bus/usb/BBB/DDD
    bool lecture = false;  // this account may read it
    bool ecriture = false; // and write it
};

// Every SilverLink cable and TI-89 Titanium on USB, in bus order.
std::vector<PeripheriqueUsb> peripheriquesUsb();

struct ChoixUsb {
    Cable cable = Cable::Auto; // SilverLink or Usb
    std::string erreur;        // why none can be used; empty when one can
    bool ok() const { return erreur.empty(); }
};

// Which kind of cable to open for `choix` (Auto: a TI-89 Titanium if one is
// plugged in, else a SilverLink cable), given what is plugged in: the
// `port`-th one of that kind must be there and usable.
ChoixUsb choisirUsb(Cable choix, int port, const std::vector<PeripheriqueUsb> &trouves);

// Why `peripherique`, found but not accessible, cannot be used, and what
// grants the access.
std::string messageAcces(const PeripheriqueUsb &peripherique);

} // namespace lien
