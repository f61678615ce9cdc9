/*
 * Finds the TI link devices on the USB bus from their libusb descriptors and decides which kind of
 * cable to open. peripheriquesUsb() takes the inventory, and choisirUsb() works on that list
 * alone, without touching the bus. When the device it settles on lacks a right, messageAcces()
 * words the refusal.
 */
#include "lien/usb.h"

#include "lien/erreurs.h"

#include <libusb.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace lien {

namespace {

constexpr std::uint16_t VendeurTI = 0x0451;
constexpr std::uint16_t ProduitSilverLink = 0xE001;
constexpr std::uint16_t ProduitTitanium = 0xE004;

} // namespace

std::vector<PeripheriqueUsb> peripheriquesUsb() {
    std::vector<PeripheriqueUsb> trouves;
    libusb_context *contexte = nullptr;
    // A libusb that cannot start gives an empty list, which choisirUsb() reports like an absent
    // cable.
    if (libusb_init(&contexte) != 0)
        return trouves;
    libusb_device **liste = nullptr;
    const ssize_t nombre = libusb_get_device_list(contexte, &liste);
    for (ssize_t i = 0; i < nombre; ++i) {
        libusb_device_descriptor descripteur{};
        if (libusb_get_device_descriptor(liste[i], &descripteur) != 0 ||
            descripteur.idVendor != VendeurTI ||
            (descripteur.idProduct != ProduitSilverLink &&
             descripteur.idProduct != ProduitTitanium)) {
            continue;
        }
        // Bus and address are 8-bit, so three digits always suffice: bus 3, address 7 gives
        // "/dev/bus/usb/003/007", 20 characters and the terminator.
        char noeud[32];
        std::snprintf(noeud, sizeof noeud, "/dev/bus/usb/%03u/%03u",
                      unsigned{libusb_get_bus_number(liste[i])},
                      unsigned{libusb_get_device_address(liste[i])});
        trouves.push_back({descripteur.idProduct == ProduitTitanium, noeud,
                           ::access(noeud, R_OK) == 0, ::access(noeud, W_OK) == 0});
    }
    // A negative count is an error: the loop did not run and there is no list to free. The 1 also
    // drops the reference held on each device, which must happen before libusb_exit().
    if (nombre >= 0)
        libusb_free_device_list(liste, 1);
    libusb_exit(contexte);
    return trouves;
}

ChoixUsb choisirUsb(Cable choix, int port, const std::vector<PeripheriqueUsb> &trouves) {
    if (choix == Cable::Auto) {
        const bool titanium = std::any_of(trouves.begin(), trouves.end(),
                                          [](const PeripheriqueUsb &p) { return p.titanium; });
        const bool silverLink = std::any_of(trouves.begin(), trouves.end(),
                                            [](const PeripheriqueUsb &p) { return !p.titanium; });
        if (!titanium && !silverLink)
            return {Cable::Auto, messageAucunCable(Cable::Auto, port)};
        // Access rights play no part here: a Titanium this account cannot open still wins over a
        // usable SilverLink, and the user gets the access message.
        choix = titanium ? Cable::Usb : Cable::SilverLink;
    }
    int rang = 0;
    for (const PeripheriqueUsb &p : trouves) {
        // The order of the tests matters: rang grows only for devices of the wanted kind. With
        // port 2 and SilverLink, Titanium, SilverLink plugged in, a SilverLink choice skips the
        // first at rang 1, passes over the Titanium uncounted and takes the third at rang 2.
        if (p.titanium != (choix == Cable::Usb) || ++rang < port)
            continue;
        if (!p.lecture || !p.ecriture)
            return {choix, messageAcces(p)};
        return {choix, {}};
    }
    return {choix, messageAucunCable(choix, port)};
}

// Expects at least one right to be missing, as the last branch takes write access to be the one.
std::string messageAcces(const PeripheriqueUsb &peripherique) {
    const std::string quoi = peripherique.titanium ? "La TI-89 Titanium" : "Le câble SilverLink";
    std::string droit;
    if (!peripherique.lecture && !peripherique.ecriture)
        droit = "de lire et d'écrire";
    else if (!peripherique.lecture)
        droit = "de lire";
    else
        droit = "d'écrire";
    return quoi + " est " + (peripherique.titanium ? "branchée" : "branché") +
           " en USB, mais ce compte n'a pas le droit " + droit + " " + peripherique.noeud +
           ". Les règles udev de la bibliothèque de liaison de Debian (paquet libticables2-8, "
           "/lib/udev/rules.d/69-libticables2-8.rules) donnent ce droit à la session ouverte "
           "sur ce poste : installez ce paquet, puis débranchez et rebranchez le câble.";
}

} // namespace lien
