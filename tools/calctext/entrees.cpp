/*
 * Parses command options, reads an input into editor text and builds calculator file bytes for
 * several commands. An input is classified in a fixed order: markup extension, calculator
 * extension, calculator signature, then plain text. Failures come back as an empty result with a
 * reason, which the caller hands to refuser or erreurUsage for the message and exit status.
 * Notices about characters dropped or replaced go to the error stream without stopping the read.
 */
#include "entrees.h"

#include "calcfile/codec.h"
#include "calcfile/conversion.h"
#include "calcfile/disque.h"
#include "calcfile/names.h"
#include "calcfile/raisons.h"
#include "calcfile/textebrut.h"
#include "remplacements.h"
#include "standard.h"

#ifdef AVEC_IMPORTATION
#include "importation/correspondance.h"
#endif

#include <algorithm>
#include <cctype>
#include <ctime>

namespace calctext {

namespace {

// Longest input read: a Markdown or HTML book, or a plain text, of any
// reasonable length; reading no further keeps a huge input from exhausting
// memory.
constexpr std::size_t MaxOctetsEntree = 64u << 20;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// accented bytes can give where char is signed.
std::string minuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Code-0 bytes a reader left out of the text are said on standard error.
void signalerZeros(std::ostream &erreurs, std::size_t zerosOtes, const std::string &chemin) {
    if (zerosOtes > 0)
        erreurs << "calctext : " << calcfile::nombre(zerosOtes)
                << " caractère(s) de code 0 laissé(s) de côté (" << chemin << ")\n";
}

} // namespace

std::string lireArguments(const std::vector<std::string> &args,
                          const std::set<std::string> &avecValeur,
                          const std::set<std::string> &drapeaux, Arguments &lus) {
    bool finOptions = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (finOptions) {
            lus.fichiers.push_back(a);
        } else if (a == "--") {
            finOptions = true;
        } else if (avecValeur.count(a) || drapeaux.count(a)) {
            // Presence is tested by key, since a flag is stored with an empty value.
            if (lus.options.count(a))
                return "l'option " + a + " est donnée deux fois";
            if (drapeaux.count(a)) {
                lus.options[a] = "";
            } else {
                if (i + 1 >= args.size())
                    return "l'option " + a + " attend une valeur";
                // The next argument is taken as it stands, even when it starts with a dash, and
                // the increment keeps it from being scanned again.
                lus.options[a] = args[++i];
            }
        } else if (a.size() > 1 && a.starts_with("-")) {
            return "option inconnue : " + a;
        } else {
            // A lone "-" lands here, as the test above needs more than one character.
            lus.fichiers.push_back(a);
        }
    }
    return {};
}

std::optional<Modele> modeleParNom(const std::string &nom) {
    if (nom == "89")
        return Modele{calcfile::TypeFichier::TI89};
    if (nom == "92p")
        return Modele{calcfile::TypeFichier::TI92Plus};
    if (nom == "92")
        return Modele{calcfile::TypeFichier::TI92};
    // The Voyage 200 is held as a TI-92 Plus type plus a flag; code that looks at type alone sees
    // a TI-92 Plus.
    if (nom == "v200")
        return Modele{calcfile::TypeFichier::TI92Plus, true};
    return std::nullopt;
}

std::optional<Modele> modeleParExtension(const std::string &chemin) {
    // Lowercased so that ".V2T" matches too. This case comes first because it must set the flag,
    // which a bare type cannot carry.
    const std::string extension = minuscules(calcfile::extension(chemin));
    if (extension == "v2t")
        return Modele{calcfile::TypeFichier::TI92Plus, true};
    const calcfile::TypeFichier type = calcfile::typeParExtension(chemin);
    if (type == calcfile::TypeFichier::TI89 || type == calcfile::TypeFichier::TI92Plus ||
        type == calcfile::TypeFichier::TI92)
        return Modele{type};
    return std::nullopt;
}

bool ecran89(const Modele &modele) {
    return modele.type == calcfile::TypeFichier::TI89;
}

std::optional<Entree> lireEntree(const std::string &chemin, std::ostream &erreurs,
                                 std::string &raison) {
    std::string systeme;
    std::uint64_t taille = 0;
    // One byte beyond the limit is requested so that an oversized input shows: 67,108,864 bytes
    // pass, while a longer file fills the extra byte and is refused.
    std::optional<std::string> octets = lireChemin(chemin, MaxOctetsEntree + 1, &systeme, &taille);
    if (!octets) {
        raison = calcfile::erreurFichier(calcfile::OperationFichier::Ouverture, chemin, systeme);
        return std::nullopt;
    }
    if (octets->size() > MaxOctetsEntree) {
        raison = tropVolumineux(chemin, taille, MaxOctetsEntree);
        return std::nullopt;
    }
    Entree entree{{}, std::nullopt, std::string(calcfile::DossierParDefaut)};

#ifdef AVEC_IMPORTATION
    // The extension alone decides here, before any look at the signature, and the entry keeps no
    // model and the default folder.
    if (const auto format = importation::formatParExtension(chemin)) {
        importation::Resultat resultat = importation::depuisFichier(*octets, *format);
        if (std::string resume = importation::resume(resultat); !resume.empty()) {
            // Safe to shorten only because the condition above excludes an empty summary.
            resume.pop_back(); // its full stop: the file's name follows
            erreurs << "calctext : " << resume << " (" << chemin << ")\n";
        }
        entree.texte = std::move(resultat.texte);
        return entree;
    }
#endif

    std::optional<Modele> modele = modeleParExtension(chemin);
    if (!modele) {
        // Consulted only when the extension names no model. An input shorter than eight bytes
        // simply gives a shorter view.
        const auto type = calcfile::typeParSignature(std::string_view(*octets).substr(0, 8));
        if (type != calcfile::TypeFichier::Texte)
            modele = Modele{type};
    }
    if (modele) {
        calcfile::Lecture lecture = calcfile::lireTI(*octets);
        if (!lecture.ok()) {
            raison = lecture.erreur + " (" + chemin + ")";
            return std::nullopt;
        }
        signalerZeros(erreurs, lecture.zerosOtes, chemin);
        entree.texte = std::move(lecture.contenu.texte);
        entree.dossier = std::move(lecture.contenu.dossier);
        // The model comes from the extension or signature found above, not from what lireTI
        // returns.
        entree.modele = modele;
        return entree;
    }
    // Everything else is plain text; modele stays empty, which lets the caller choose its own
    // default.
    calcfile::LectureTexteBrut lecture = calcfile::lireTexteLong(*octets);
    if (!lecture.ok()) {
        raison = lecture.erreur + " (" + chemin + ")";
        return std::nullopt;
    }
    signalerZeros(erreurs, lecture.zerosOtes, chemin);
    signalerRemplacements(erreurs, lecture.substitutions, chemin);
    entree.texte = std::move(lecture.texte);
    return entree;
}

std::optional<std::string> fichierCalculatrice(const Modele &modele, const std::string &dossier,
                                               const std::string &variable,
                                               const std::string &texte, std::string &raison) {
    // The file is first built for the base type; only a Voyage 200 model goes on to the conversion
    // below, which starts from these TI-92 Plus bytes.
    calcfile::Ecriture ecriture = calcfile::ecrireTI(modele.type, {dossier, variable, texte});
    if (!ecriture.ok()) {
        raison = ecriture.erreur;
        return std::nullopt;
    }
    // The explicit move matters: a member of a local object is not moved implicitly on return, so
    // the bytes would be copied.
    if (!modele.v200)
        return std::move(ecriture.octets);
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    // Fills the local structure instead of the static buffer that std::localtime shares between
    // callers.
    localtime_r(&maintenant, &local);
    return calcfile::versV200(ecriture.octets, calcfile::dateConversion(local));
}

// Returns the status as well as printing, so a command can end with "return refuser(...)"; 1
// matches Refus, as 2 below matches Usage.
int refuser(std::ostream &erreurs, const std::string &raison) {
    erreurs << "calctext : " << raison << '\n';
    return 1;
}

int erreurUsage(std::ostream &erreurs, const std::string &raison) {
    erreurs << "calctext : " << raison << "\nusage : calctext --aide\n";
    return 2;
}

} // namespace calctext
