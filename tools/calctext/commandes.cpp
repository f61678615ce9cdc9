#include "commandes.h"

#include "calcfile/codec.h"
#include "calcfile/names.h"
#include "charset/display.h"
#include "fichiers.h"
#include "markup/scan.h"

#ifdef AVEC_APERCU
#include "apercu.h"
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>

namespace calctext {
namespace {

using calcfile::TypeFichier;

constexpr std::string_view TexteUsage =
    "usage : calctext pack [--folder DOSSIER] [--name VARIABLE] ENTRÉE SORTIE\n"
    "        calctext unpack ENTRÉE SORTIE\n"
    "        calctext info FICHIER\n"
    "        calctext apercu [--modele 89|92] [--echelle N] ENTRÉE SORTIE.png\n";

// Enough of an input file for either reader: a calculator file's header, its
// largest readable text, end bytes and checksum; for plain text one byte more
// than the largest text, since the text read is never shorter than the file.
// Reading no further keeps a huge input from exhausting memory.
constexpr std::size_t LongueurLue =
    std::max(calcfile::TailleHorsTexte + calcfile::MaxTailleLue, calcfile::MaxCaracteresTexte + 1);

std::string_view nomModele(TypeFichier type) {
    switch (type) {
    case TypeFichier::TI89:
        return "TI-89";
    case TypeFichier::TI92Plus:
        return "TI-92 Plus";
    case TypeFichier::TI92:
        return "TI-92";
    default:
        return "texte";
    }
}

bool estCalculatrice(TypeFichier type) {
    return type == TypeFichier::TI89 || type == TypeFichier::TI92Plus || type == TypeFichier::TI92;
}

// The model of an existing file: its extension, else its signature.
TypeFichier typeDuFichier(const std::string &chemin, std::string_view octets) {
    TypeFichier type = calcfile::typeParExtension(chemin);
    if (!estCalculatrice(type))
        type = calcfile::typeParSignature(octets.substr(0, 8));
    return type;
}

// A name given on the command line as calculator codes, or the complaint
// completed as the editor completes it.
std::optional<std::string> nomCalculatrice(const std::string &utf8, std::string_view suite,
                                           std::string &plainte) {
    std::optional<std::string> codes = charset::depuisUtf8(utf8);
    std::string verdict = codes ? calcfile::verifNom(*codes) : "Un caractère";
    if (!verdict.empty()) {
        // The reason stays on one line whatever the name holds.
        std::string affiche = utf8;
        std::replace_if(
            affiche.begin(), affiche.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        plainte = verdict + std::string(suite) + " : « " + affiche + " »";
        return std::nullopt;
    }
    return codes;
}

struct Refuse {
    std::ostream &erreurs;
    int operator()(const std::string &raison) const {
        erreurs << "calctext : " << raison << '\n';
        return Refus;
    }
};

int usage(std::ostream &erreurs, std::string_view raison) {
    erreurs << "calctext : " << raison << '\n' << TexteUsage;
    return Usage;
}

int ecrire(const std::string &chemin, std::string_view octets, const Refuse &refuser) {
    std::string raison = ecrireFichier(chemin, octets);
    if (!raison.empty())
        return refuser("Erreur lors de l'écriture du fichier : " + chemin + " (" + raison + ")");
    return Succes;
}

int pack(const std::vector<std::string> &args, std::ostream &erreurs) {
    std::string dossier{calcfile::DossierParDefaut};
    std::string variable{calcfile::VariableParDefaut};
    std::vector<std::string> fichiers;
    bool dossierDonne = false, variableDonnee = false, finOptions = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (finOptions) {
            fichiers.push_back(a);
        } else if (a == "--") {
            finOptions = true;
        } else if (a == "--folder" || a == "--name") {
            if (i + 1 >= args.size())
                return usage(erreurs, "l'option " + a + " attend une valeur");
            bool &dejaDonne = a == "--folder" ? dossierDonne : variableDonnee;
            if (dejaDonne)
                return usage(erreurs, "l'option " + a + " est donnée deux fois");
            dejaDonne = true;
            (a == "--folder" ? dossier : variable) = args[++i];
        } else if (a.size() > 1 && a.starts_with("-")) {
            return usage(erreurs, "option inconnue : " + a);
        } else {
            fichiers.push_back(a);
        }
    }
    if (fichiers.size() != 2)
        return usage(erreurs, "pack attend un fichier d'entrée et un fichier de sortie");
    const std::string &entree = fichiers[0];
    const std::string &sortie = fichiers[1];
    TypeFichier type = calcfile::typeParExtension(sortie);
    if (!estCalculatrice(type))
        return usage(erreurs, "le fichier de sortie doit finir par .89t, .9xt ou .92t : " + sortie);

    const Refuse refuser{erreurs};
    std::string plainte;
    std::optional<std::string> codesDossier =
        nomCalculatrice(dossier, " du nom de répertoire n'est pas correct.", plainte);
    if (!codesDossier)
        return refuser(plainte);
    std::optional<std::string> codesVariable =
        nomCalculatrice(variable, " du nom de fichier n'est pas correct.", plainte);
    if (!codesVariable)
        return refuser(plainte);

    std::optional<std::string> octets = lireFichier(entree, LongueurLue);
    if (!octets)
        return refuser("Erreur lors de l'ouverture du fichier : " + entree);
    calcfile::LectureTexte texte = calcfile::lireTexte(*octets);
    if (texte.tropVolumineux)
        return refuser("Fichier trop volumineux. (" + entree + ")");

    calcfile::Ecriture fichier =
        calcfile::ecrireTI(type, {*codesDossier, *codesVariable, std::move(texte.texte)});
    if (!fichier.ok())
        return refuser(fichier.erreur);
    return ecrire(sortie, fichier.octets, refuser);
}

struct FichierLu {
    TypeFichier type;
    bool checksumOk;
    calcfile::VariableTexte contenu;
};

// Reads a calculator file for unpack and info; nothing, with the reason, when
// it is refused.
std::optional<FichierLu> lireCalculatrice(const std::string &chemin, std::string &raison) {
    std::optional<std::string> octets = lireFichier(chemin, LongueurLue);
    if (!octets) {
        raison = "Erreur lors de l'ouverture du fichier : " + chemin;
        return std::nullopt;
    }
    TypeFichier type = typeDuFichier(chemin, *octets);
    if (!estCalculatrice(type)) {
        raison = "Ce fichier n'est pas un fichier texte de calculatrice : " + chemin;
        return std::nullopt;
    }
    calcfile::Lecture lecture = calcfile::lireTI(*octets);
    if (!lecture.ok()) {
        raison = lecture.erreur + " (" + chemin + ")";
        return std::nullopt;
    }
    return FichierLu{type, calcfile::checksumValide(*octets), std::move(lecture.contenu)};
}

int unpack(const std::vector<std::string> &args, std::ostream &erreurs) {
    if (args.size() != 3)
        return usage(erreurs, "unpack attend un fichier d'entrée et un fichier de sortie");
    const Refuse refuser{erreurs};
    std::string raison;
    std::optional<FichierLu> lu = lireCalculatrice(args[1], raison);
    if (!lu)
        return refuser(raison);
    return ecrire(args[2], lu->contenu.texte, refuser);
}

int info(const std::vector<std::string> &args, std::ostream &sortie, std::ostream &erreurs) {
    if (args.size() != 2)
        return usage(erreurs, "info attend un fichier");
    std::string raison;
    std::optional<FichierLu> lu = lireCalculatrice(args[1], raison);
    if (!lu)
        return Refuse{erreurs}(raison);
    const calcfile::VariableTexte &contenu = lu->contenu;
    sortie << "Modèle : " << nomModele(lu->type) << '\n'
           << "Dossier : " << charset::versUtf8(contenu.dossier) << '\n'
           << "Variable : " << charset::versUtf8(contenu.variable) << '\n'
           << "Longueur du texte : " << contenu.texte.size() << " caractères, "
           << calcfile::versCalculatrice(contenu.texte).size() << " octets sur la calculatrice\n"
           << "Somme de contrôle : " << (lu->checksumOk ? "correcte" : "incorrecte") << '\n';
    std::vector<markup::EntreeSignet> signets = markup::signets(contenu.texte);
    sortie << "Signets : " << signets.size() << '\n';
    for (const markup::EntreeSignet &signet : signets)
        sortie << "  " << charset::versUtf8(signet.titre) << '\n';
    return Succes;
}

#ifdef AVEC_APERCU
bool finitPar(std::string_view nom, std::string_view extension) {
    if (nom.size() < extension.size())
        return false;
    return std::equal(
        extension.begin(), extension.end(), nom.end() - extension.size(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// A calculator file, or a plain text, drawn as the calculator's screen strip.
int apercu(const std::vector<std::string> &args, std::ostream &erreurs) {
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
            const std::string &valeur = args[++i];
            if (a == "--modele") {
                if (valeur != "89" && valeur != "92")
                    return usage(erreurs, "--modele attend 89 ou 92 : " + valeur);
                modele = valeur == "89" ? 89 : 92;
            } else {
                if (valeur.size() != 1 || valeur[0] < '1' || valeur[0] > '4')
                    return usage(erreurs, "--echelle attend un nombre de 1 à 4 : " + valeur);
                echelle = valeur[0] - '0';
            }
        } else if (a.size() > 1 && a.starts_with("-")) {
            return usage(erreurs, "option inconnue : " + a);
        } else {
            fichiers.push_back(a);
        }
    }
    if (fichiers.size() != 2)
        return usage(erreurs, "apercu attend un fichier d'entrée et une image de sortie");
    const std::string &entree = fichiers[0];
    const std::string &sortie = fichiers[1];
    if (!finitPar(sortie, ".png"))
        return usage(erreurs, "l'image de sortie doit finir par .png : " + sortie);
    const Refuse refuser{erreurs};
    std::optional<std::string> octets = lireFichier(entree, LongueurLue);
    if (!octets)
        return refuser("Erreur lors de l'ouverture du fichier : " + entree);
    std::string texte;
    const TypeFichier type = typeDuFichier(entree, *octets);
    if (estCalculatrice(type)) {
        calcfile::Lecture lecture = calcfile::lireTI(*octets);
        if (!lecture.ok())
            return refuser(lecture.erreur + " (" + entree + ")");
        texte = std::move(lecture.contenu.texte);
        if (modele == 0)
            modele = type == TypeFichier::TI89 ? 89 : 92;
    } else {
        calcfile::LectureTexte lecture = calcfile::lireTexte(*octets);
        if (lecture.tropVolumineux)
            return refuser("Fichier trop volumineux. (" + entree + ")");
        texte = std::move(lecture.texte);
    }
    std::string raison;
    const std::string png = apercuPng(texte, modele == 0 ? 89 : modele, echelle, raison);
    if (png.empty())
        return refuser(raison + " (" + entree + ")");
    return ecrire(sortie, png, refuser);
}
#else
int apercu(const std::vector<std::string> &, std::ostream &erreurs) {
    return usage(erreurs, "apercu n'est pas disponible dans cette construction (sans QtGui)");
}
#endif

} // namespace

int executer(const std::vector<std::string> &arguments, std::ostream &sortie,
             std::ostream &erreurs) {
    if (arguments.empty())
        return usage(erreurs, "commande manquante");
    const std::string &commande = arguments[0];
    if (commande == "pack")
        return pack(arguments, erreurs);
    if (commande == "unpack")
        return unpack(arguments, erreurs);
    if (commande == "info")
        return info(arguments, sortie, erreurs);
    if (commande == "apercu")
        return apercu(arguments, erreurs);
    if (commande == "--help" || commande == "-h" || commande == "aide") {
        sortie << TexteUsage;
        return Succes;
    }
    return usage(erreurs, "commande inconnue : " + commande);
}

} // namespace calctext
