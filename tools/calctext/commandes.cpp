/*
 * Runs the calctext command line: executer turns old names into French ones, then hands the
 * arguments to the handler that the first of them names. The handlers here that produce a file
 * parse their options, refuse an output that is their own input, convert in memory and write last,
 * so a refused input leaves no output begun. Failures become a message on the error stream and an
 * exit code, through usage for a malformed call and through Refuse for a file, name or text that
 * cannot be used. Build macros decide which drawing, link and export commands exist.
 */
#include "commandes.h"

#include "anciensnoms.h"
#include "calcfile/codec.h"
#include "calcfile/disque.h"
#include "calcfile/names.h"
#include "calcfile/raisons.h"
#include "calcfile/textebrut.h"
#include "charset/display.h"
#include "charset/nomsfichiers.h"
#include "importation.h"
#include "markup/scan.h"
#include "remplacements.h"
#include "standard.h"

#ifdef AVEC_APERCU
#include "apercu.h"
#endif
#ifdef AVEC_LIEN
#include "liaison.h"
#endif
#ifdef AVEC_EXPORTATION
#include "exporter.h"
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

namespace calctext {
namespace {

using calcfile::cheminLisible;
using calcfile::TypeFichier;

// The "--aide" line is also a landmark: usageComplet searches for it, with its eight spaces, to
// insert the other commands. Were it reworded here alone, the search would fail and insert would
// throw.
constexpr std::string_view TexteUsage =
    "usage : calctext creer [--octets] [--dossier DOSSIER] [--variable VARIABLE] ENTRÉE SORTIE\n"
    "        calctext extraire [--octets] ENTRÉE SORTIE\n"
    "        calctext decrire [--] FICHIER\n"
    "        calctext apercu [--modele 89|92] [--echelle N] ENTRÉE SORTIE.png\n"
    "        calctext --aide\n";

// The usage and help of all the commands.
std::string usageComplet() {
    std::string usage(TexteUsage);
    // Each insertion lands just before the "--aide" line, so the blocks appear in the order in
    // which they are inserted and "--aide" stays last.
    usage.insert(usage.rfind("        calctext --aide"), UsageImportation);
#ifdef AVEC_EXPORTATION
    usage.insert(usage.rfind("        calctext --aide"), UsageExportation);
#endif
    return usage;
}

// The empty first line sets the help apart from the usage printed before it. The blank line
// followed by "--octets" is where executer inserts the help of the other commands, so "--octets"
// has to remain the first option described.
constexpr std::string_view TexteAide =
    "\n"
    "creer    lit le texte brut ENTRÉE et écrit SORTIE, fichier texte de calculatrice du\n"
    "         modèle que donne son extension : .89t (TI-89), .9xt (TI-92 Plus), .92t (TI-92),\n"
    "         .v2t (Voyage 200).\n"
    "         Un fichier UTF-8 valide qui contient un caractère non ASCII ou commence par\n"
    "         une marque d'ordre est lu en UTF-8 ; tout autre fichier, octet par octet.\n"
    "         Les lignes finissent par CR LF, CR ou LF ; un CR ou un LF seul de l'entrée\n"
    "         (␍, ␊ en UTF-8 ; un code 10 dans une ligne d'un fichier de calculatrice)\n"
    "         devient une fin de ligne, et cela est signalé. Dossier main et variable\n"
    "         untitled par défaut.\n"
    "extraire écrit le texte du fichier de calculatrice ENTRÉE dans le texte brut SORTIE,\n"
    "         en UTF-8, lignes finies par LF.\n"
    "decrire  décrit un fichier de calculatrice.\n"
    "apercu   dessine le texte d'ENTRÉE (fichier de calculatrice ou texte brut) comme\n"
    "         l'écran de la calculatrice (--modele 89 ou 92, --echelle 1 à 4).\n"
    "\n"
    "--octets             texte brut octet par octet (un octet par code de la calculatrice),\n"
    "                     sans décodage ni encodage UTF-8\n"
    "--dossier DOSSIER    nom du dossier sur la calculatrice (1 à 8 caractères)\n"
    "--variable VARIABLE  nom de la variable sur la calculatrice (1 à 8 caractères)\n"
    "--                   fin des options : les arguments suivants sont des fichiers\n"
    "\n"
    "Un fichier nommé - est l'entrée standard, lue, ou la sortie standard, écrite\n"
    "(calctext extraire cours.89t - écrit le texte au terminal).\n"
    "Un texte tient dans un fichier de calculatrice s'il y fait au plus 65 531 octets ;\n"
    "un texte brut est lu jusqu'à 8 Mio. L'entrée et la sortie doivent être deux\n"
    "fichiers différents ; la sortie, si elle existe, doit être un fichier ordinaire\n"
    "que l'on peut modifier (ses droits sont gardés, un lien symbolique est suivi).\n"
    "Code de sortie : 0 fait, 1 entrée refusée (aucun fichier écrit), 2 erreur d'usage.\n";

// Enough of an input file for either reader: a calculator file's header, its
// largest text, end bytes and checksum; for plain text one byte more than the
// longest file read, so that a longer one is seen to be too large. Reading no
// further keeps a huge input from exhausting memory.
constexpr std::size_t LongueurLue =
    std::max(calcfile::TailleHorsTexte + calcfile::MaxTexteEcrit, calcfile::MaxOctetsTexteLong + 1);

// The default covers the types that are not a calculator's. decrire does not reach it, since
// lireCalculatrice has already refused those.
std::string_view nomModele(TypeFichier type) {
    switch (type) {
    case TypeFichier::TI89:
        return "TI-89";
    case TypeFichier::TI92Plus:
        return "TI-92 Plus";
    case TypeFichier::TI92:
        return "TI-92";
    case TypeFichier::V200:
        return "Voyage 200";
    default:
        return "texte";
    }
}

using calcfile::estCalculatrice;

// The model of an existing file: its extension, else its signature.
TypeFichier typeDuFichier(const std::string &chemin, std::string_view octets) {
    // A known extension wins without a look at the contents. The signature serves names that say
    // nothing, such as "-" for the standard input; substr accepts a file shorter than 8 bytes and
    // gives what there is.
    TypeFichier type = calcfile::typeParExtension(chemin);
    if (!estCalculatrice(type))
        type = calcfile::typeParSignature(octets.substr(0, 8));
    return type;
}

// A name given on the command line as calculator codes, or the complaint
// completed as the editor completes it.
std::optional<std::string> nomCalculatrice(const std::string &utf8, bool variable,
                                           std::string &plainte) {
    // Two failures share one path: a character with no calculator code gives the verdict "Un
    // caractère" directly, while a name that converts gets its verdict from verifNom, empty when
    // the name is good. phraseNom then makes the sentence, for a variable or a folder according to
    // `variable`.
    std::optional<std::string> codes = charset::depuisUtf8(utf8);
    std::string verdict = codes ? calcfile::verifNom(*codes) : "Un caractère";
    if (!verdict.empty()) {
        // The reason stays on one line whatever the name holds.
        plainte = calcfile::phraseNom(verdict, variable) + " : « " + cheminLisible(utf8) + " »";
        return std::nullopt;
    }
    return codes;
}

// Prints the reason and gives the exit code of a refusal in one expression, so that a handler can
// write "return refuser(...)". It holds a reference to the stream, which must outlive it.
struct Refuse {
    std::ostream &erreurs;
    int operator()(const std::string &raison) const {
        erreurs << "calctext : " << raison << '\n';
        return Refus;
    }
};

// For a call that is itself wrong: unlike Refuse, it repeats the usage after the reason and
// returns the usage error's code.
int usage(std::ostream &erreurs, std::string_view raison) {
    erreurs << "calctext : " << raison << '\n' << usageComplet();
    return Usage;
}

// The last step of the handlers that write a file: its result is their exit code, so a failed
// write is reported as a refusal and not as a success.
int ecrire(const std::string &chemin, std::string_view octets, const Refuse &refuser) {
    std::string raison = ecrireChemin(chemin, octets);
    if (!raison.empty())
        return refuser(calcfile::erreurFichier(calcfile::OperationFichier::Ecriture,
                                               cheminLisible(chemin), raison));
    return Succes;
}

// An input file, at most as much as the readers need, and the file's whole
// size in `taille` when given; nothing, with the message said, when it cannot
// be read.
std::optional<std::string> lire(const std::string &chemin, std::string &message,
                                std::uint64_t *taille = nullptr) {
    std::string raison;
    // The read stops at LongueurLue while `taille` receives the whole size, so a message about a
    // file that is too large can give its real size and not the length read.
    std::optional<std::string> octets = lireChemin(chemin, LongueurLue, &raison, taille);
    if (!octets)
        message = calcfile::erreurFichier(calcfile::OperationFichier::Ouverture,
                                          cheminLisible(chemin), raison);
    return octets;
}

// "" when the output may be written from the input, else why not: writing a
// file over itself would lose it.
std::string verifierSortie(const std::string &entree, const std::string &sortie) {
    // A standard stream has no path to compare, so the test applies only when both names are
    // files. memeFichier is asked rather than the two strings compared, because one file can be
    // written as two different paths.
    if (!estStandard(entree) && !estStandard(sortie) && calcfile::memeFichier(entree, sortie))
        return "L'entrée et la sortie sont le même fichier : " + cheminLisible(sortie);
    return {};
}

// A reader's reason about a file, with the file named.
std::string surFichier(const std::string &raison, const std::string &chemin) {
    return raison + " (" + cheminLisible(chemin) + ")";
}

// The plain-text reader's refusal of the file at `chemin`, `taille` bytes
// long: a file too large says its size and the bound.
std::string refusTexteBrut(const calcfile::LectureTexteBrut &lecture, const std::string &chemin,
                           std::uint64_t taille) {
    // The size is passed separately because the reader saw at most LongueurLue bytes and cannot
    // know how long the file is. Other refusals carry their own reason and only need the file's
    // name.
    if (lecture.tropVolumineux)
        return tropVolumineux(cheminLisible(chemin), taille, calcfile::MaxOctetsTexteLong);
    return surFichier(lecture.erreur, chemin);
}

// What creer and extraire take from the command line. The folder and variable keep their defaults
// unless an option replaces them; once lireOptions has succeeded, `fichiers` holds exactly two
// names, the input and then the output.
struct Options {
    std::string dossier{calcfile::DossierParDefaut};
    std::string variable{calcfile::VariableParDefaut};
    bool octets = false;
    std::vector<std::string> fichiers;
};

// The options and files of creer (`avecNoms`) or extraire; "" or the reason of
// a usage error.
std::string lireOptions(const std::vector<std::string> &args, bool avecNoms, Options &options) {
    // Separate flags are needed for the names: comparing with the default would miss "--dossier
    // main --dossier main", where the value given is the default itself. `octets` starts false and
    // serves as its own flag.
    bool dossierDonne = false, variableDonnee = false, finOptions = false;
    // Starts at 1 because args[0] is the command, which the message about the number of files
    // uses.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (finOptions) {
            options.fichiers.push_back(a);
        } else if (a == "--") {
            finOptions = true;
        } else if (a == "--octets") {
            if (options.octets)
                return "l'option " + a + " est donnée deux fois";
            options.octets = true;
        } else if (avecNoms && (a == "--dossier" || a == "--variable")) {
            if (i + 1 >= args.size())
                return "l'option " + a + " attend une valeur";
            // The reference picks the flag of the option at hand, so one test and one assignment
            // serve both options.
            bool &dejaDonne = a == "--dossier" ? dossierDonne : variableDonnee;
            if (dejaDonne)
                return "l'option " + a + " est donnée deux fois";
            // The next argument is taken as it is, even when it looks like an option: "--dossier
            // --octets" gives a folder named "--octets". enFrancais skips these values in the same
            // way.
            dejaDonne = true;
            (a == "--dossier" ? options.dossier : options.variable) = args[++i];
        } else if (a.size() > 1 && a.starts_with("-")) {
            // A lone "-" does not come here, thanks to the size test: it names a standard stream
            // and is kept as a file. For extraire, "--dossier" and "--variable" do end here, as
            // `avecNoms` is false.
            return "option inconnue : " + cheminLisible(a);
        } else {
            options.fichiers.push_back(a);
        }
    }
    // Counted after the loop because options and files may come in any order: "creer a.txt
    // --octets b.89t" is accepted.
    if (options.fichiers.size() != 2)
        return args[0] + " attend un fichier d'entrée et un fichier de sortie";
    return {};
}

// Code 0 ends a text on the calculator: what the readers left out is said,
// though the command goes on.
void signalerZeros(std::ostream &erreurs, std::size_t zeros, const std::string &chemin) {
    // Nothing is printed for zero. The message goes to the error stream, so that a text written to
    // the standard output stays unmixed.
    if (zeros > 0) {
        erreurs << "calctext : " << calcfile::nombre(zeros)
                << (zeros > 1 ? " caractères de code 0 laissés de côté ("
                              : " caractère de code 0 laissé de côté (")
                << cheminLisible(chemin) << ")\n";
    }
}

// A lone CR or LF became a line break as it entered the text: said too.
void signalerFinsDeLigne(std::ostream &erreurs, std::size_t seules, const std::string &chemin) {
    if (seules > 0) {
        erreurs << "calctext : " << calcfile::nombre(seules)
                << (seules > 1 ? " CR ou LF seuls changés en fins de ligne ("
                               : " CR ou LF seul changé en fin de ligne (")
                << cheminLisible(chemin) << ")\n";
    }
}

// Plain text to calculator file. The extension, both names and the two paths are checked before
// the input is read, so a bad call is answered without waiting on a large file or on the standard
// input.
int creer(const std::vector<std::string> &args, std::ostream &erreurs) {
    Options options;
    if (std::string raison = lireOptions(args, true, options); !raison.empty())
        return usage(erreurs, raison);
    const std::string &entree = options.fichiers[0];
    const std::string &sortie = options.fichiers[1];
    // The model can only come from the output's name, as plain text carries none; that is why an
    // unsuitable extension is a usage error and not a refusal.
    TypeFichier type = calcfile::typeParExtension(sortie);
    if (!estCalculatrice(type))
        return usage(erreurs, "le fichier de sortie doit finir par .89t, .9xt, .92t ou .v2t : " +
                                  cheminLisible(sortie));

    const Refuse refuser{erreurs};
    std::string plainte;
    // The flag only chooses the wording, folder here and variable below. What goes into the file
    // is the converted codes, not the UTF-8 typed by the user.
    std::optional<std::string> codesDossier = nomCalculatrice(options.dossier, false, plainte);
    if (!codesDossier)
        return refuser(plainte);
    std::optional<std::string> codesVariable = nomCalculatrice(options.variable, true, plainte);
    if (!codesVariable)
        return refuser(plainte);

    if (std::string raison = verifierSortie(entree, sortie); !raison.empty())
        return refuser(raison);

    std::string message;
    // Used only if the text is refused for its size.
    std::uint64_t taille = 0;
    std::optional<std::string> octets = lire(entree, message, &taille);
    if (!octets)
        return refuser(message);
    calcfile::LectureTexteBrut texte =
        calcfile::lireTexteBrut(*octets, options.octets, calcfile::Portee::Entiere);
    if (!texte.ok())
        return refuser(refusTexteBrut(texte, entree, taille));
    // These three are notices: the command goes on and can still end with success.
    signalerZeros(erreurs, texte.zerosOtes, entree);
    signalerFinsDeLigne(erreurs, texte.finsDeLigne, entree);
    signalerRemplacements(erreurs, texte.substitutions, entree);

    // The text is moved, not copied, so `texte.texte` must not be read after this. The reader
    // accepts plain texts longer than a calculator file holds, so a text it has accepted can still
    // be refused here.
    calcfile::Ecriture fichier =
        calcfile::ecrireTI(type, {*codesDossier, *codesVariable, std::move(texte.texte)});
    if (!fichier.ok())
        return refuser(surFichier(fichier.erreur, entree));
    // The output is touched for the first time here, once its whole contents are ready.
    return ecrire(sortie, fichier.octets, refuser);
}

// What extraire and decrire need from a calculator file: the decoded contents, and the facts about
// the reading that they report.
struct FichierLu {
    TypeFichier type;
    bool checksumOk;
    std::size_t zerosOtes;
    std::size_t finsDeLigne;
    calcfile::VariableTexte contenu;
};

// Reads a calculator file for extraire and decrire; nothing, with the reason, when
// it is refused.
std::optional<FichierLu> lireCalculatrice(const std::string &chemin, std::string &raison) {
    std::optional<std::string> octets = lire(chemin, raison);
    if (!octets)
        return std::nullopt;
    // Needs the bytes as well as the path, as the signature may have to decide.
    TypeFichier type = typeDuFichier(chemin, *octets);
    if (!estCalculatrice(type)) {
        raison = "Ce fichier n'est pas un fichier texte de calculatrice : " + cheminLisible(chemin);
        return std::nullopt;
    }
    calcfile::Lecture lecture = calcfile::lireTI(*octets);
    if (!lecture.ok()) {
        raison = surFichier(lecture.erreur, chemin);
        return std::nullopt;
    }
    // The checksum's result is recorded, not enforced here: decrire prints it, and extraire does
    // not look at it. It is computed on the bytes as read, since `lecture` holds the decoded text.
    return FichierLu{type, calcfile::checksumValide(*octets), lecture.zerosOtes,
                     lecture.finsDeLigne, std::move(lecture.contenu)};
}

// Calculator file to plain text. It shares lireOptions with creer but passes false, since the
// folder and variable names come from inside the file and are not written out.
int extraire(const std::vector<std::string> &args, std::ostream &erreurs) {
    Options options;
    if (std::string raison = lireOptions(args, false, options); !raison.empty())
        return usage(erreurs, raison);
    const Refuse refuser{erreurs};
    if (std::string raison = verifierSortie(options.fichiers[0], options.fichiers[1]);
        !raison.empty())
        return refuser(raison);
    std::string raison;
    std::optional<FichierLu> lu = lireCalculatrice(options.fichiers[0], raison);
    if (!lu)
        return refuser(raison);
    signalerZeros(erreurs, lu->zerosOtes, options.fichiers[0]);
    signalerFinsDeLigne(erreurs, lu->finsDeLigne, options.fichiers[0]);
    // With --octets each code is written as one byte; otherwise the text is converted to UTF-8.
    const auto forme = options.octets ? calcfile::FormeTexte::Octets : calcfile::FormeTexte::Utf8;
    return ecrire(options.fichiers[1], calcfile::ecrireTexteBrut(lu->contenu.texte, forme),
                  refuser);
}

// Prints to `sortie` and writes no file, so there is no output to check against the input. "--" is
// the one option it knows, hence its own short loop.
int decrire(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs) {
    std::vector<std::string> fichiers;
    bool finOptions = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        // Only the first "--" ends the options; a second one is taken as a file name.
        if (!finOptions && a == "--")
            finOptions = true;
        else if (!finOptions && a.size() > 1 && a.starts_with("-"))
            return usage(erreurs, "option inconnue : " + cheminLisible(a));
        else
            fichiers.push_back(a);
    }
    if (fichiers.size() != 1)
        return usage(erreurs, "decrire attend un fichier");
    std::string raison;
    std::optional<FichierLu> lu = lireCalculatrice(fichiers[0], raison);
    if (!lu)
        return Refuse{erreurs}(raison);
    const calcfile::VariableTexte &contenu = lu->contenu;
    // The three sizes measure different things: the characters held here, with CR and LF counted
    // apart, the bytes of the text on the calculator, and the bytes of the whole variable. Names
    // go through versUtf8Echange because they are held as calculator codes.
    sortie << "Modèle : " << nomModele(lu->type) << '\n'
           << "Dossier : " << charset::versUtf8Echange(contenu.dossier) << '\n'
           << "Variable : " << charset::versUtf8Echange(contenu.variable) << '\n'
           << "Texte : " << calcfile::nombre(contenu.texte.size())
           << " caractères (une fin de ligne en compte deux), "
           << calcfile::nombre(calcfile::tailleCalculatrice(contenu.texte))
           << " octets sur la calculatrice\n"
           // What Quillet's status bar shows: the variable in the calculator's
           // memory, the text with its size field, cursor, end and type bytes.
           << "Taille de la variable : " << calcfile::nombre(calcfile::tailleSurTI(contenu.texte))
           << " octets\n"
           << "Somme de contrôle : " << (lu->checksumOk ? "correcte" : "incorrecte") << '\n';
    // This line and the next appear only when the reading changed something, so an ordinary file
    // has neither.
    if (lu->zerosOtes > 0)
        sortie << "Code 0 laissé de côté : " << calcfile::nombre(lu->zerosOtes) << " caractères\n";
    if (lu->finsDeLigne > 0)
        sortie << "Code 10 dans une ligne, changé en fin de ligne : "
               << calcfile::nombre(lu->finsDeLigne) << " fois\n";
    std::vector<markup::EntreeSignet> signets = markup::signets(contenu.texte);
    sortie << "Signets : " << signets.size() << '\n';
    for (const markup::EntreeSignet &signet : signets)
        sortie << "  " << charset::versUtf8Echange(signet.titre) << '\n';
    return Succes;
}

#ifdef AVEC_APERCU

// A calculator file, or a plain text, drawn as the calculator's screen strip.
int apercu(const std::vector<std::string> &args, std::ostream &erreurs) {
    // Stays 0 unless --modele is given, so that a model asked for can be told from none; it is
    // settled after the input has been read.
    int modele = 0; // 0: the input's own model
    int echelle = 1;
    std::vector<std::string> fichiers;
    bool finOptions = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (finOptions) {
            fichiers.push_back(a);
        } else if (a == "--") {
            finOptions = true;
        } else if (a == "--modele" || a == "--echelle") {
            if (i + 1 >= args.size())
                return usage(erreurs, "l'option " + a + " attend une valeur");
            // Taken before the value is checked, so the loop does not see it again as a file. An
            // option given twice is accepted, and the last value holds.
            const std::string &valeur = args[++i];
            if (a == "--modele") {
                if (valeur != "89" && valeur != "92")
                    return usage(erreurs, "--modele attend 89 ou 92 : " + cheminLisible(valeur));
                modele = valeur == "89" ? 89 : 92;
            } else {
                // Exactly one digit is accepted, so "04", "2x" and "10" are refused and the
                // subtraction below is enough to convert it: '3' - '0' is 3.
                if (valeur.size() != 1 || valeur[0] < '1' || valeur[0] > '4')
                    return usage(erreurs,
                                 "--echelle attend un nombre de 1 à 4 : " + cheminLisible(valeur));
                echelle = valeur[0] - '0';
            }
        } else if (a.size() > 1 && a.starts_with("-")) {
            return usage(erreurs, "option inconnue : " + cheminLisible(a));
        } else {
            fichiers.push_back(a);
        }
    }
    if (fichiers.size() != 2)
        return usage(erreurs, "apercu attend un fichier d'entrée et une image de sortie");
    const std::string &entree = fichiers[0];
    const std::string &sortie = fichiers[1];
    // "-" has no extension to check, so it is let through for the standard output.
    if (!estStandard(sortie) && !charset::finitPar(sortie, ".png"))
        return usage(erreurs, "l'image de sortie doit finir par .png : " + cheminLisible(sortie));
    const Refuse refuser{erreurs};
    if (std::string raison = verifierSortie(entree, sortie); !raison.empty())
        return refuser(raison);
    std::string message;
    std::uint64_t taille = 0;
    std::optional<std::string> octets = lire(entree, message, &taille);
    if (!octets)
        return refuser(message);
    std::string texte;
    // Decides between the two readers. Whatever is not recognised as a calculator file is read as
    // plain text, so an unknown extension is not an error here, unlike in decrire.
    const TypeFichier type = typeDuFichier(entree, *octets);
    if (estCalculatrice(type)) {
        calcfile::Lecture lecture = calcfile::lireTI(*octets);
        if (!lecture.ok())
            return refuser(surFichier(lecture.erreur, entree));
        texte = std::move(lecture.contenu.texte);
        // A model given on the command line wins over the file's own. Without one, a TI-89 file is
        // drawn at 89 and the three other models at 92.
        if (modele == 0)
            modele = type == TypeFichier::TI89 ? 89 : 92;
    } else {
        // Read as without --octets, an option that this command does not have.
        calcfile::LectureTexteBrut lecture =
            calcfile::lireTexteBrut(*octets, false, calcfile::Portee::Entiere);
        if (!lecture.ok())
            return refuser(refusTexteBrut(lecture, entree, taille));
        signalerRemplacements(erreurs, lecture.substitutions, entree);
        texte = std::move(lecture.texte);
    }
    // The calculator's screen shows only what a calculator holds; the layout
    // of a longer text would take memory for nothing.
    if (const std::size_t longueur = calcfile::tailleCalculatrice(texte);
        longueur > calcfile::MaxTexteEcrit)
        return refuser(
            surFichier("Texte trop long pour la calculatrice : " + calcfile::nombre(longueur) +
                           " octets (" + calcfile::nombre(calcfile::MaxTexteEcrit) + " au plus).",
                       entree));
    std::string raison;
    // Still 0 here means a plain text with no --modele: the TI-89 is the default.
    const std::string png = apercuPng(texte, modele == 0 ? 89 : modele, echelle, raison);
    // An empty result is how apercuPng signals failure, with the cause in `raison`.
    if (png.empty())
        return refuser(surFichier(raison, entree));
    return ecrire(sortie, png, refuser);
}
#else
// Keeps the command known in a build without drawing: the user learns why it is refused, instead
// of reading that it does not exist.
int apercu(const std::vector<std::string> &, std::ostream &erreurs) {
    return usage(erreurs, "apercu n'est pas disponible dans cette construction (sans QtGui)");
}
#endif

} // namespace

// For callers that give no input stream: the process's own is used.
int executer(const std::vector<std::string> &appel, std::ostream &sortie, std::ostream &erreurs) {
    return executer(appel, std::cin, sortie, erreurs);
}

int executer(const std::vector<std::string> &appel, std::istream &entree, std::ostream &sortie,
             std::ostream &erreurs) {
    // Has to be a named object: it lives until this function returns, thus through the whole
    // command, whereas an unnamed temporary would be destroyed at the end of this line.
    const FluxStandards standards(entree, sortie);
    // Must come before arguments[0] is read below, as enFrancais returns an empty list unchanged.
    if (appel.empty())
        return usage(erreurs, "commande manquante");
    // Done once for all the commands, so the comparisons below and the option loops see only the
    // French names: "pack --bytes" arrives as "creer --octets".
    const std::vector<std::string> arguments = enFrancais(appel);
    const std::string &commande = arguments[0];
    if (commande == "creer")
        return creer(arguments, erreurs);
    if (commande == "extraire")
        return extraire(arguments, erreurs);
    if (commande == "decrire")
        return decrire(arguments, sortie, erreurs);
    if (commande == "apercu")
        return apercu(arguments, erreurs);
#ifdef AVEC_LIEN
    // In a build without the link these names are not compared at all and end at the unknown
    // command below.
    if (commande == "envoyer")
        return envoyer(arguments, sortie, erreurs);
    if (commande == "recevoir")
        return recevoir(arguments, sortie, erreurs);
    if (commande == "liste")
        return liste(arguments, sortie, erreurs);
#endif
    // Not under a macro, unlike the link and export commands: a build without QtGui answers
    // importer and verifier with a message of their own.
    if (commande == "importer")
        return importer(arguments, sortie, erreurs);
    if (commande == "verifier")
        return verifier(arguments, sortie, erreurs);
    if (commande == "decouper")
        return decouper(arguments, sortie, erreurs);
#ifdef AVEC_EXPORTATION
    if (commande == "pdf")
        return pdf(arguments, sortie, erreurs);
    if (commande == "html")
        return html(arguments, sortie, erreurs);
#endif
    // The old "--help" also comes here, already renamed by enFrancais.
    if (commande == "--aide" || commande == "-h" || commande == "aide") {
        std::string aide(TexteAide);
        // find stops at the blank line before the options, so the text goes in after the last
        // command's help. The export help, inserted at the same landmark, then follows this one.
        aide.insert(aide.find("\n--octets"), AideImportation);
#ifdef AVEC_EXPORTATION
        aide.insert(aide.find("\n--octets"), AideExportation);
#endif
        sortie << usageComplet() << aide;
#ifdef AVEC_LIEN
        sortie << "\n" << UsageLiaison << AideLiaison;
#endif
        sortie << "\n" << AideAnciensNoms;
        return Succes;
    }
    // cheminLisible keeps the message on one line whatever the word contains.
    return usage(erreurs, "commande inconnue : " + cheminLisible(commande));
}

} // namespace calctext
