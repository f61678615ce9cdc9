#pragma once
// The calculator cables plugged in on USB, and whether this account may use
// them, looked up without opening them.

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

// Why `peripherique`, found but not accessible, cannot be used, and what
// grants the access.
std::string messageAcces(const PeripheriqueUsb &peripherique);

} // namespace lien
