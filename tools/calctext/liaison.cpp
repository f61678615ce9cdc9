/*
 * Sends texts to a calculator over a link cable, receives one, or lists what it holds. Each
 * command reads its options with lireOptions, makes a lien::Liaison from them and turns the
 * result's error into a refusal. Sending goes through a list first: lireAEnvoyer fills it from the
 * files, ajouterTexte notes what stands in the way of a text, and the link is made only if nothing
 * does. Avancement shows progress during a transfer and must be gone before a message is printed,
 * so that its line is ended.
 */
#include "liaison.h"

#include "calcfile/codec.h"
#include "calcfile/disque.h"
#include "calcfile/format.h"
#include "calcfile/groupe.h"
#include "calcfile/names.h"
#include "calcfile/raisons.h"
#include "calcfile/textebrut.h"
#include "charset/display.h"
#include "commandes.h"
#include "lien/liaison.h"
#include "lien/variable.h"
#include "standard.h"

#include <unistd.h>

#include <functional>
#include <iostream>
#include <optional>
#include <utility>

namespace calctext {

const char *const UsageLiaison =
    "        calctext envoyer [--cable auto|silverlink|usb|virtuel] [--port N] FICHIER...\n"
    "        calctext recevoir [--cable C] [--port N] [--modele 89|92p|92] DOSSIER\\VARIABLE "
    "SORTIE\n"
    "        calctext liste [--cable C] [--port N] [--modele 89|92p|92]\n";

const char *const AideLiaison =
    "\n"
    "envoyer   envoie à la calculatrice chaque fichier texte de calculatrice (.89t, .9xt,\n"
    "          .92t) sous le dossier et le nom de variable qu'il porte ; d'un fichier de\n"
    "          groupe (.89g, .9xg, .92g), tous ses textes.\n"
    "recevoir  reçoit le texte DOSSIER\\VARIABLE de la calculatrice dans SORTIE : fichier de\n"
    "          calculatrice si son extension est .89t, .9xt ou .92t, texte brut UTF-8 sinon.\n"
    "liste     écrit les textes de la calculatrice, un par ligne : DOSSIER\\VARIABLE, une\n"
    "          tabulation, la taille en octets.\n"
    "\n"
    "--cable   auto (par défaut : le premier câble trouvé en USB), silverlink, usb (port USB\n"
    "          de la TI-89 Titanium), virtuel (liaison d'émulateur)\n"
    "--port N  quel câble de ce genre, à partir de 1\n"
    "--modele  89 (TI-89, Titanium), 92p (TI-92 Plus, Voyage 200) ou 92 (TI-92) ; par défaut\n"
    "          le modèle de l'extension de SORTIE, sinon 89\n"
    "\n"
    "Un texte passe par la liaison s'il fait au plus 65 525 octets sur la calculatrice.\n";

namespace {

using calcfile::TypeFichier;

// What lireOptions found: cable and port, the model if one was asked, and the other arguments in
// their order.
struct OptionsLiaison {
    lien::Options lien;
    std::optional<TypeFichier> modele;
    std::vector<std::string> restants;
};

// Says the reason and gives the code for a command wrongly written; refus does the same for one
// that was understood but could not be done.
int usage(std::ostream &erreurs, const std::string &raison) {
    erreurs << "calctext : " << raison << '\n';
    return Usage;
}

int refus(std::ostream &erreurs, const std::string &raison) {
    erreurs << "calctext : " << raison << '\n';
    return Refus;
}

// The options of the link commands; "" or the reason of a usage error.
std::string lireOptions(const std::vector<std::string> &args, bool avecModele,
                        OptionsLiaison &options) {
    bool finOptions = false, cableDonne = false, portDonne = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        // After -- each argument is kept as it is, so a file name that begins with a dash can
        // still be given.
        if (finOptions) {
            options.restants.push_back(a);
        } else if (a == "--") {
            finOptions = true;
        } else if (a == "--cable" || a == "--port" || (avecModele && a == "--modele")) {
            if (i + 1 >= args.size())
                return "l'option " + a + " attend une valeur";
            // The next argument is the value whatever it looks like, and ++i keeps it from being
            // read again as an argument of its own.
            const std::string &valeur = args[++i];
            if (a == "--cable") {
                // exchange gives the old value and sets the flag, so the first --cable passes and
                // a second is refused.
                if (std::exchange(cableDonne, true))
                    return "l'option " + a + " est donnée deux fois";
                const std::optional<lien::Cable> cable = lien::cableDepuisNom(valeur);
                if (!cable)
                    return "--cable attend auto, silverlink, usb ou virtuel : " + valeur;
                options.lien.cable = *cable;
            } else if (a == "--port") {
                if (std::exchange(portDonne, true))
                    return "l'option " + a + " est donnée deux fois";
                // One character from 1 to 4, so 0, 5, 12 and 01 are refused; the subtraction then
                // gives the number, '3' - '0' being 3.
                if (valeur.size() != 1 || valeur[0] < '1' || valeur[0] > '4')
                    return "--port attend un nombre de 1 à 4 : " + valeur;
                options.lien.port = valeur[0] - '0';
            } else {
                if (options.modele)
                    return "l'option " + a + " est donnée deux fois";
                if (valeur == "89")
                    options.modele = TypeFichier::TI89;
                else if (valeur == "92p")
                    options.modele = TypeFichier::TI92Plus;
                else if (valeur == "92")
                    options.modele = TypeFichier::TI92;
                else
                    return "--modele attend 89, 92p ou 92 : " + valeur;
            }
        } else if (a.size() > 1 && a.starts_with("-")) {
            // A lone - does not come here: its size is 1, so it joins the files. --modele does
            // when avecModele is false, as for envoyer.
            return "option inconnue : " + a;
        } else {
            options.restants.push_back(a);
        }
    }
    return {};
}

// Progress on the error stream when it is a terminal: one line rewritten.
class Avancement {
public:
    // Active only for std::cerr itself on a terminal: a log file, a pipe or another stream gets no
    // rewritten lines.
    Avancement(std::ostream &erreurs, std::string quoi)
        : erreurs_(erreurs), quoi_(std::move(quoi)),
          actif_(&erreurs == &std::cerr && ::isatty(STDERR_FILENO)) {}
    // Ends the rewritten line so that the next message starts on its own; does nothing when no
    // progress was shown.
    ~Avancement() {
        if (affiche_)
            erreurs_ << '\n' << std::flush;
    }
    void operator()(std::size_t fait, std::size_t total) {
        if (!actif_)
            return;
        erreurs_ << '\r' << quoi_ << " : " << calcfile::nombre(fait) << " / "
                 << calcfile::nombre(total) << " octets" << std::flush;
        affiche_ = true;
    }

private:
    std::ostream &erreurs_;
    std::string quoi_;
    bool actif_;
    bool affiche_ = false;
};

} // namespace

// The longest file read to be sent: a group of parts cut from a long text.
constexpr std::size_t MaxOctetsGroupe = 16u << 20;

namespace {

// A text to send, from a file of one text or a group file.
struct AEnvoyer {
    std::string chemin;
    // The type of the whole file: the texts of one group all carry the same one.
    TypeFichier type;
    calcfile::VariableTexte contenu;
    bool groupe = false; // one of the texts of a group file
};

// A text as a message names it: its file, and its names when the file holds
// several.
std::string libelle(const AEnvoyer &f) {
    return f.groupe ? f.chemin + " : " + lien::nomLisible(f.contenu.dossier, f.contenu.variable)
                    : f.chemin;
}

// The texts from `debut` on, each named once: a group file's texts together
// after their file's name.
std::string nonEnvoyes(const std::vector<AEnvoyer> &fichiers, std::size_t debut) {
    std::string liste;
    for (std::size_t i = debut; i < fichiers.size(); ++i) {
        const AEnvoyer &f = fichiers[i];
        // The test on debut matters when sending stops inside a group: the first text named has
        // nothing before it in the list, so it must open the group anew with its file's name.
        const bool suite =
            i > debut && f.groupe && fichiers[i - 1].groupe && fichiers[i - 1].chemin == f.chemin;
        const std::string nom = lien::nomLisible(f.contenu.dossier, f.contenu.variable);
        if (suite) {
            // The list ends with the group's closing parenthesis, so the name goes just before it:
            // g.89g (a) becomes g.89g (a, b).
            liste.insert(liste.size() - 1, ", " + nom);
            continue;
        }
        if (!liste.empty())
            liste += ", ";
        liste += f.groupe ? f.chemin + " (" + nom + ")" : f.chemin;
    }
    return liste;
}

// Why a file's stored checksum does not match its data.
constexpr std::string_view SommeIncorrecte =
    "Somme de contrôle incorrecte : le fichier est abîmé (ouvrez-le dans Quillet, vérifiez le "
    "texte et enregistrez-le à nouveau)";

// Adds the text to send, and what keeps it from going, if anything: a wrong
// checksum, names the calculator refuses, a length the link cannot carry.
void ajouterTexte(AEnvoyer texte, bool sommeCorrecte, std::vector<AEnvoyer> &fichiers,
                  std::vector<std::string> &refus) {
    // The checksum is judged first; what the link itself refuses is asked only for intact data.
    const std::string raison =
        sommeCorrecte ? lien::refusEnvoi(texte.contenu) : std::string(SommeIncorrecte);
    if (!raison.empty()) {
        std::string ligne = raison + " (" + libelle(texte) + ")";
        // A text too long for the link goes in parts.
        if (sommeCorrecte && raison == lien::donneesTexte(texte.contenu.texte).erreur)
            ligne += "\ncalctext : « calctext decouper » le coupe en textes que la liaison "
                     "transmet.";
        refus.push_back(std::move(ligne));
    }
    // Added even when refused: envoyer sends nothing as soon as there is one refusal.
    fichiers.push_back(std::move(texte));
}

// The texts of the file at `chemin`, added to `fichiers`; what keeps any of
// them from going, added to `refus`, one line for each.
void lireAEnvoyer(const std::string &chemin, std::vector<AEnvoyer> &fichiers,
                  std::vector<std::string> &refus) {
    std::string raison;
    std::optional<std::string> octets = lireChemin(chemin, MaxOctetsGroupe, &raison);
    if (!octets) {
        refus.push_back(
            calcfile::erreurFichier(calcfile::OperationFichier::Ouverture, chemin, raison));
        return;
    }
    // The extension is believed first; the first 8 bytes decide only when it names no calculator
    // type, so a renamed file can still be recognised. substr gives what there is of a shorter
    // file.
    TypeFichier type = calcfile::typeParExtension(chemin);
    if (!estCalculatrice(type))
        type = calcfile::typeParSignature(octets->substr(0, 8));
    if (!estCalculatrice(type)) {
        refus.push_back("Ce fichier n'est pas un fichier texte de calculatrice : " + chemin);
        return;
    }
    // A group file goes out whole, one text after the other.
    if (calcfile::estGroupe(*octets)) {
        calcfile::LectureGroupe groupe = calcfile::lireGroupe(*octets);
        if (!groupe.ok()) {
            refus.push_back(groupe.erreur + " (" + chemin + ")");
            return;
        }
        // sommesCorrectes runs parallel to textes, one result for each. A refused text does not
        // stop the loop, so the others in the group are still checked.
        for (std::size_t i = 0; i < groupe.textes.size(); ++i)
            ajouterTexte({chemin, type, std::move(groupe.textes[i]), true},
                         groupe.sommesCorrectes[i], fichiers, refus);
        return;
    }
    calcfile::Lecture lecture = calcfile::lireTI(*octets);
    if (!lecture.ok()) {
        refus.push_back(lecture.erreur + " (" + chemin + ")");
        return;
    }
    ajouterTexte({chemin, type, std::move(lecture.contenu)}, calcfile::checksumValide(*octets),
                 fichiers, refus);
}

} // namespace

int envoyer(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs) {
    OptionsLiaison options;
    if (std::string raison = lireOptions(args, false, options); !raison.empty())
        return usage(erreurs, raison);
    if (options.restants.empty())
        return usage(erreurs, "envoyer attend au moins un fichier");

    // Every file is read and every text checked before anything goes out.
    std::vector<AEnvoyer> fichiers;
    std::vector<std::string> refuses;
    // The remaining files are read even after a refusal, so the user learns of the problems in one
    // run.
    for (const std::string &chemin : options.restants)
        lireAEnvoyer(chemin, fichiers, refuses);
    if (!refuses.empty()) {
        for (const std::string &raison : refuses)
            erreurs << "calctext : " << raison << '\n';
        return refus(erreurs, "Rien n'a été envoyé.");
    }

    lien::Liaison liaison(options.lien);
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        const AEnvoyer &f = fichiers[i];
        const std::string nom = lien::nomLisible(f.contenu.dossier, f.contenu.variable);
        lien::Resultat resultat;
        {
            // The braces end avancement before the result is looked at, so its newline comes
            // before the next message.
            Avancement avancement(erreurs, "Envoi de " + nom);
            // std::ref keeps a single object: a copy would set its own affiche_, and the
            // destructor here would not end the line.
            liaison.surProgression(std::ref(avancement));
            resultat = liaison.envoyer(f.type, f.contenu);
            // Taken away before avancement is destroyed, as the link was given only a reference to
            // it.
            liaison.surProgression({});
        }
        if (!resultat.ok()) {
            // The text under way did not arrive whole: it is among those not
            // sent, with every one after it.
            std::string message = resultat.erreur + " (" + f.chemin + ")";
            // A single text is already named by the message; with several, the list starts at i,
            // the one that failed.
            if (fichiers.size() > 1)
                message += "\ncalctext : non envoyés : " + nonEnvoyes(fichiers, i);
            return refus(erreurs, message);
        }
        sortie << "Envoyé : " << f.chemin << " -> " << nom << '\n';
    }
    return Succes;
}

int recevoir(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs) {
    OptionsLiaison options;
    if (std::string raison = lireOptions(args, true, options); !raison.empty())
        return usage(erreurs, raison);
    if (options.restants.size() != 2)
        return usage(erreurs, "recevoir attend DOSSIER\\VARIABLE et un fichier de sortie");
    const std::string &nom = options.restants[0];
    const std::string &chemin = options.restants[1];
    // Cut at the first backslash: main\notes gives main and notes. A second backslash stays in the
    // variable's part, for the check below to judge.
    const std::size_t barre = nom.find('\\');
    if (barre == std::string::npos)
        return usage(erreurs, "le texte se nomme DOSSIER\\VARIABLE : " + nom);

    std::string codes[2];
    const std::string parties[2] = {nom.substr(0, barre), nom.substr(barre + 1)};
    // 0 is the folder and 1 the variable, so i == 1 lets phraseNom word the complaint for the
    // right one. The link is not made until both pass.
    for (int i = 0; i < 2; ++i) {
        std::optional<std::string> c = charset::depuisUtf8(parties[i]);
        std::string verdict = c ? calcfile::verifNom(*c) : "Un caractère";
        if (!verdict.empty())
            return refus(erreurs, calcfile::phraseNom(verdict, i == 1) + " : « " +
                                      calcfile::cheminLisible(parties[i]) + " »");
        codes[i] = *c;
    }

    const TypeFichier typeSortie = calcfile::typeParExtension(chemin);
    // The model asked of the link: --modele first, then the output's extension, then the TI-89. A
    // .txt output without --modele gives the TI-89.
    const TypeFichier modele =
        options.modele.value_or(estCalculatrice(typeSortie) ? typeSortie : TypeFichier::TI89);
    lien::Liaison liaison(options.lien);
    lien::Reception reception;
    {
        Avancement avancement(erreurs, "Réception de " + nom);
        liaison.surProgression(std::ref(avancement));
        reception = liaison.recevoir(modele, codes[0], codes[1]);
    }
    if (!reception.ok())
        return refus(erreurs, reception.erreur);
    // A notice, not a failure: the text is still written.
    if (reception.zerosOtes > 0) {
        erreurs << "calctext : " << calcfile::nombre(reception.zerosOtes)
                << (reception.zerosOtes > 1 ? " caractères de code 0 laissés de côté ("
                                            : " caractère de code 0 laissé de côté (")
                << nom << ")\n";
    }
    std::string octets;
    if (estCalculatrice(typeSortie)) {
        // Run for any calculator output, so that a refusal counts even when these bytes are not
        // the ones kept.
        calcfile::Ecriture fichier = calcfile::ecrireTI(typeSortie, reception.contenu);
        if (!fichier.ok())
            return refus(erreurs, fichier.erreur);
        // When both types agree, the file the reception already carries is kept. With --modele 92p
        // and a .89t output they differ, and the text encoded for the output is written instead.
        octets = typeSortie == modele ? reception.fichier : std::move(fichier.octets);
    } else {
        octets = calcfile::ecrireTexteBrut(reception.contenu.texte, calcfile::FormeTexte::Utf8);
    }
    if (std::string raison = ecrireChemin(chemin, octets); !raison.empty())
        return refus(erreurs,
                     calcfile::erreurFichier(calcfile::OperationFichier::Ecriture, chemin, raison));
    // On standard output the text alone: a script reads it as it is.
    if (!estStandard(chemin))
        sortie << "Reçu : " << nom << " -> " << chemin << '\n';
    return Succes;
}

int liste(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs) {
    OptionsLiaison options;
    if (std::string raison = lireOptions(args, true, options); !raison.empty())
        return usage(erreurs, raison);
    if (!options.restants.empty())
        return usage(erreurs, "liste n'attend pas de fichier : " + options.restants[0]);
    lien::Liaison liaison(options.lien);
    // There is no output file to tell the model, so it is --modele or the TI-89.
    const lien::Liste liste = liaison.lister(options.modele.value_or(TypeFichier::TI89));
    if (!liste.ok())
        return refus(erreurs, liste.erreur);
    // With no text to list, nothing is printed and the command still succeeds.
    for (const lien::EntreeTexte &texte : liste.textes)
        sortie << lien::nomLisible(texte.dossier, texte.variable) << '\t' << texte.taille << '\n';
    return Succes;
}

} // namespace calctext
