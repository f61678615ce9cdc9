// A calculator double for the link tests: opens the emulator's side (port 1)
// of the link library's emulator link and answers as a TI-89 or a TI-92 Plus
// would a computer that checks it is ready, sends a variable, asks for the
// list of variables or for one variable (a TI-92: only receiving a variable). It keeps the
// variables it holds in memory, writes each one it receives into a folder, and can refuse, stay
// silent, or drop in the middle of a transfer (go silent after half a data
// packet, as a cable pulled out), or be slow (wait before it lets a variable
// come, as a calculator busy with its memory).
//
//   calculatrice [--modele 89|92p|92] [--refuser CODE] [--muet] [--couper] [--lent MS]
//                [--variable DOSSIER\NOM=FICHIER]... [--recus DOSSIER]
//                [--journal FICHIER]
//
// Prints "pret" once its side is open; stops on SIGTERM or SIGINT.

#define restrict __restrict
#include <ticables.h>
#undef restrict

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Packet commands (the TI-89 / TI-92 Plus family).
constexpr std::uint8_t VAR = 0x06, CTS = 0x09, XDP = 0x15, SKP = 0x36, ACK = 0x56, RDY = 0x68,
                       EOT = 0x92, REQ = 0xA2, RTS = 0xC9;
constexpr std::uint8_t TypeTexte = 0x0B, TypeDossier = 0x1F, TypeListe = 0x1A;

volatile std::sig_atomic_t arret = 0;

struct Paquet {
    std::uint8_t machine = 0;
    std::uint8_t commande = 0;
    std::string donnees;
};

// `octets` bytes of `valeur`, low byte first.
void petitBoutiste(std::string &sortie, std::size_t valeur, int octets) {
    for (int i = 0; i < octets; ++i)
        sortie.push_back(static_cast<char>((valeur >> (8 * i)) & 0xFF));
}

bool porteDonnees(std::uint8_t commande) {
    switch (commande) {
    case 0x06:
    case 0x15:
    case 0x36:
    case 0x47:
    case 0x6F:
    case 0x70:
    case 0x88:
    case 0x89:
    case 0xA2:
    case 0xB7:
    case 0xC9:
    case 0xCA:
        return true;
    default:
        return false;
    }
}

struct Variable {
    std::string donnees; // from the size field to the 0xE0 type byte
};

class Calculatrice {
public:
    CableHandle *cable = nullptr;
    std::uint8_t machine = 0x98;
    int refus = -1;
    bool muette = false;
    bool coupure = false;
    int lenteur = 0; // milliseconds before a clear to send
    fs::path recus;
    std::ofstream journal;
    std::map<std::string, Variable> variables; // "dossier\nom"

    void noter(const char *qui, const Paquet &p) {
        if (!journal)
            return;
        char ligne[64];
        std::snprintf(ligne, sizeof ligne, "%s %02X %02X %zu :", qui, p.machine, p.commande,
                      p.donnees.size());
        journal << ligne;
        for (std::size_t i = 0; i < p.donnees.size() && i < 24; ++i) {
            std::snprintf(ligne, sizeof ligne, " %02X", static_cast<unsigned char>(p.donnees[i]));
            journal << ligne;
        }
        journal << '\n' << std::flush;
    }

    // The next packet from the computer; false when the link is closed or
    // the double is stopping.
    //
    // While the computer's side is closed, a read of the emulator link
    // returns at once, takes nothing from the pipe and leaves the buffer as
    // it was. So the header is read in one piece, once something is there to
    // read: read in two parts, a computer that writes its last
    // acknowledgement and closes at once would leave the second part unread,
    // zeros in its place, and every later packet one byte off.
    bool lire(Paquet &p) {
        while (!arret) {
            CableStatus etat = STATUS_NONE;
            if (ticables_cable_check(cable, &etat) != 0 || !(etat & STATUS_RX)) {
                // Nothing yet, or the other side not open: short waits, so
                // that a stop is seen soon.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            std::uint8_t entete[4] = {};
            ticables_options_set_timeout(cable, 20);
            if (ticables_cable_recv(cable, entete, 4) != 0 || (entete[0] == 0 && entete[1] == 0)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            p.machine = entete[0];
            p.commande = entete[1];
            const std::size_t longueur = entete[2] | (entete[3] << 8);
            p.donnees.clear();
            if (porteDonnees(p.commande)) {
                std::string tampon(longueur + 2, '\0');
                ticables_options_set_timeout(cable, 20);
                if (coupure && !muette && p.commande == XDP) {
                    // Drop in the middle: half the data, then nothing more.
                    ticables_cable_recv(cable, reinterpret_cast<std::uint8_t *>(tampon.data()),
                                        static_cast<std::uint32_t>(tampon.size() / 2));
                    noter("PC", p);
                    muette = true; // a cable pulled out: nothing answers any more
                    return false;
                }
                if (ticables_cable_recv(cable, reinterpret_cast<std::uint8_t *>(tampon.data()),
                                        static_cast<std::uint32_t>(tampon.size())) != 0)
                    continue; // the computer gave up in the middle: wait for its next packet
                p.donnees = tampon.substr(0, longueur);
            }
            noter("PC", p);
            return true;
        }
        return false;
    }

    void envoyer(std::uint8_t commande, const std::string &donnees = {}, bool moitie = false) {
        std::string octets{static_cast<char>(machine), static_cast<char>(commande)};
        petitBoutiste(octets, donnees.size(), 2);
        if (porteDonnees(commande)) {
            octets += donnees;
            unsigned somme = 0;
            for (unsigned char c : donnees)
                somme += c;
            petitBoutiste(octets, somme, 2);
        }
        if (moitie)
            octets.resize(octets.size() / 2);
        noter("CALC", {machine, commande, donnees});
        // In blocks, as the link library itself writes: the emulator link
        // takes no more than a pipe holds at once.
        for (std::size_t debut = 0; debut < octets.size(); debut += 1024) {
            const std::size_t n = std::min<std::size_t>(1024, octets.size() - debut);
            if (ticables_cable_send(cable, reinterpret_cast<std::uint8_t *>(octets.data() + debut),
                                    static_cast<std::uint32_t>(n)) != 0)
                return;
        }
    }

    bool attendre(std::uint8_t commande) {
        Paquet p;
        return lire(p) && p.commande == commande;
    }

    // A variable header, the data of a request to send and of a request:
    // size (32 bits), type, name length, name.
    struct Entete {
        std::uint32_t taille = 0;
        std::uint8_t type = 0;
        std::string nom;
    };

    static Entete lireEntete(const std::string &d) {
        Entete e;
        if (d.size() < 6)
            return e;
        for (int i = 0; i < 4; ++i)
            e.taille |= std::uint32_t{static_cast<unsigned char>(d[i])} << (8 * i);
        e.type = static_cast<std::uint8_t>(d[4]);
        e.nom = d.substr(6, static_cast<unsigned char>(d[5]));
        return e;
    }

    static std::string entete(std::size_t taille, std::uint8_t type, const std::string &nom) {
        std::string d;
        petitBoutiste(d, taille, 4);
        d.push_back(static_cast<char>(type));
        d.push_back(static_cast<char>(nom.size()));
        return d + nom;
    }

    // The computer's header read and acknowledged, as the calculator does
    // before it answers.
    Entete accuser(const Paquet &p) {
        envoyer(ACK);
        return lireEntete(p.donnees);
    }

    // A skip packet with the reason code instead of the answer.
    void refuser(int code) {
        envoyer(SKP, std::string{static_cast<char>(code), 0, 0});
        attendre(ACK);
    }

    void recevoirVariable(const Paquet &rts) {
        const std::string nom = accuser(rts).nom;
        if (refus >= 0) {
            refuser(refus);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(lenteur));
        envoyer(CTS);
        if (!attendre(ACK))
            return;
        // A slow calculator also takes the data late: the computer's side
        // waits with its first bytes sent.
        std::this_thread::sleep_for(std::chrono::milliseconds(lenteur));
        Paquet donnees;
        if (!lire(donnees) || donnees.commande != XDP)
            return;
        envoyer(ACK);
        if (!attendre(EOT) || donnees.donnees.size() < 4)
            return;
        // Kept before the last acknowledgement, which ends the computer's wait.
        Variable v{donnees.donnees.substr(4)};
        if (!recus.empty()) {
            const std::size_t barre = nom.find('\\');
            const std::string dossier = barre == std::string::npos ? "main" : nom.substr(0, barre);
            const std::string variable = barre == std::string::npos ? nom : nom.substr(barre + 1);
            fs::create_directories(recus / dossier);
            const fs::path cible = recus / dossier / variable;
            {
                std::ofstream sortie(cible.string() + ".part", std::ios::binary);
                sortie << v.donnees;
            }
            fs::rename(cible.string() + ".part", cible);
        }
        variables[nom.find('\\') == std::string::npos ? "main\\" + nom : nom] = v;
        envoyer(ACK);
    }

    // Sends the computer one variable (or a listing) as the answer to a request.
    void envoyerVariable(const std::string &nom, std::uint8_t type, const std::string &donnees) {
        envoyer(VAR, entete(donnees.size(), type, nom));
        if (!attendre(ACK) || !attendre(CTS))
            return;
        envoyer(ACK);
        envoyer(XDP, std::string(4, '\0') + donnees, coupure);
        if (coupure) {
            muette = true;
            return;
        }
        if (!attendre(ACK))
            return;
        envoyer(EOT);
        attendre(ACK);
    }

    // One entry of a listing: name (8 bytes), type, attribute, size (24 bits), 0.
    static std::string entreeListe(const std::string &nom, std::uint8_t type, std::size_t taille) {
        std::string e = nom.substr(0, 8);
        e.resize(8, '\0');
        e.push_back(static_cast<char>(type));
        e.push_back(0);
        petitBoutiste(e, taille, 3);
        e.push_back(0);
        return e;
    }

    static std::string dossierDe(const std::string &complet) {
        return complet.substr(0, complet.find('\\'));
    }

    // The folders, each with the number of its variables.
    std::string listeDossiers() const {
        std::map<std::string, std::size_t> dossiers{{"main", 0}};
        for (const auto &[complet, v] : variables)
            ++dossiers[dossierDe(complet)];
        std::string liste;
        for (const auto &[dossier, n] : dossiers)
            liste += entreeListe(dossier, TypeDossier, n);
        return liste;
    }

    // The variables of `dossier`, after the folder's own entry.
    std::string listeVariables(const std::string &dossier) const {
        std::string liste = entreeListe(dossier, TypeDossier, 0);
        for (const auto &[complet, v] : variables) {
            if (dossierDe(complet) == dossier)
                liste +=
                    entreeListe(complet.substr(dossier.size() + 1), TypeTexte, v.donnees.size());
        }
        return liste;
    }

    void repondreDemande(const Paquet &req) {
        const Entete demande = accuser(req);
        if (demande.type == TypeListe) {
            // The special type asked is in the size's high byte: the folders,
            // or the variables of the folder the request names.
            const bool dossiers = (demande.taille >> 24) == TypeDossier;
            envoyerVariable(demande.nom, TypeDossier,
                            dossiers ? listeDossiers() : listeVariables(demande.nom));
            return;
        }
        const auto trouve = variables.find(demande.nom);
        if (trouve == variables.end() || refus >= 0) {
            refuser(refus >= 0 ? refus : 1);
            return;
        }
        envoyerVariable(demande.nom, TypeTexte, trouve->second.donnees);
    }

    void servir() {
        Paquet p;
        while (lire(p)) {
            if (muette)
                continue;
            switch (p.commande) {
            case RDY:
                envoyer(ACK);
                break;
            case RTS:
            case VAR: // the TI-92 announces a variable with its header
                recevoirVariable(p);
                break;
            case REQ:
                repondreDemande(p);
                break;
            case ACK:
                break;
            default:
                envoyer(ACK);
                break;
            }
        }
    }
};

std::string lireFichier(const std::string &chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

} // namespace

int main(int argc, char **argv) {
    Calculatrice calc;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool suivant = i + 1 < argc;
        if (a == "--modele" && suivant) {
            const std::string modele = argv[++i];
            calc.machine = modele == "92p" ? 0x88 : modele == "92" ? 0x89 : 0x98;
        } else if (a == "--refuser" && suivant) {
            calc.refus = std::atoi(argv[++i]);
        } else if (a == "--muet") {
            calc.muette = true;
        } else if (a == "--couper") {
            calc.coupure = true;
        } else if (a == "--lent" && suivant) {
            calc.lenteur = std::max(std::atoi(argv[++i]), 0);
        } else if (a == "--recus" && suivant) {
            calc.recus = argv[++i];
        } else if (a == "--journal" && suivant) {
            calc.journal.open(argv[++i]);
        } else if (a == "--variable" && suivant) {
            const std::string v = argv[++i];
            const std::size_t egal = v.find('=');
            const std::string fichier = lireFichier(v.substr(egal + 1));
            // A calculator file: the data from the size field (offset 86)
            // to the type byte, before the two checksum bytes.
            if (egal == std::string::npos || fichier.size() < 94) {
                std::fprintf(stderr, "calculatrice : --variable DOSSIER\\NOM=FICHIER\n");
                return 2;
            }
            calc.variables[v.substr(0, egal)] = {fichier.substr(86, fichier.size() - 88)};
        } else {
            std::fprintf(stderr, "calculatrice : argument inconnu %s\n", a.c_str());
            return 2;
        }
    }
    std::signal(SIGTERM, [](int) { arret = 1; });
    std::signal(SIGINT, [](int) { arret = 1; });

    ticables_library_init();
    calc.cable = ticables_handle_new(CABLE_TIE, PORT_1);
    if (!calc.cable || ticables_cable_open(calc.cable) != 0) {
        std::fprintf(stderr, "calculatrice : la liaison d'émulateur ne s'ouvre pas\n");
        return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    calc.servir();
    ticables_cable_close(calc.cable);
    ticables_handle_del(calc.cable);
    ticables_library_exit();
    return 0;
}
