// The help lines of the importer, verifier and decouper commands, and the
// first two's answer in a build without QtGui.

#include "importation.h"

#include "entrees.h"

namespace calctext {

// usageComplet inserts this block just before the "calctext --aide" line of the usage. It must
// therefore end with a line break, and its eight leading spaces line up with the text after "usage
// : ".
const char *const UsageImportation =
    "        calctext importer [--modele 89|92p|92|v200] [--dossier DOSSIER]\n"
    "                          [--variable VARIABLE] ENTRÉE.md|.html SORTIE\n"
    "        calctext verifier [--modele 89|92p|92|v200] FICHIER\n"
    "        calctext decouper [--taille N] [--modele 89|92p|92|v200] [--groupe] ENTRÉE NOM\n";

// executer inserts this before the blank line that precedes the options in the help, so it starts
// with no line break and ends with one. The widths and byte limits are typed by hand: a change to
// a limit in the code has to be carried over here.
const char *const AideImportation =
    "importer  écrit le texte Markdown (.md, .markdown) ou HTML (.html, .htm) ENTRÉE avec\n"
    "          les balises de la calculatrice : fichier de calculatrice du modèle de\n"
    "          l'extension de SORTIE (.89t, .9xt, .92t, .v2t) ou de --modele, ou texte\n"
    "          brut UTF-8 pour .txt. Les caractères sans code deviennent « ? ».\n"
    "          Le texte commence par #W (retour à la ligne) ; le gras devient vidéo\n"
    "          inverse (#I) ; un tableau qui tient en 26 colonnes est aligné ; une\n"
    "          image laisse « [image : texte de remplacement] ». Rien de ce que la\n"
    "          page nomme (images, feuilles de style, cadres) n'est chargé.\n"
    "verifier  liste ce que l'écran du modèle (TI-89 : 26 colonnes, TI-92 : 40) ne\n"
    "          montrera pas comme écrit : lignes coupées, balises de style laissées\n"
    "          ouvertes, signets sans titre, taille au-delà du fichier (65 531 octets)\n"
    "          ou du câble (65 525), caractères que l'écran ne montre pas.\n"
    "          Code de sortie 1 quand il y a quelque chose à signaler.\n"
    "decouper  coupe un texte trop long pour une variable en parties NOM1, NOM2...\n"
    "          (avant les lignes de signet, sinon en fin de ligne), chacune d'au plus\n"
    "          65 525 octets ou de --taille N, écrites à côté de NOM ; --groupe écrit\n"
    "          aussi le fichier de groupe NOM.89g, .9xg ou .92g. Chaque partie commence\n"
    "          avec les styles en cours à sa coupure. Aucun fichier n'est écrit si\n"
    "          l'un d'eux ne peut pas l'être, ni par-dessus ENTRÉE.\n";

#ifndef AVEC_IMPORTATION
// executer calls importer whatever the build, so a build without the real one still needs this
// definition to link. The call is answered as a usage error, and its arguments are not looked at.
int importer(const std::vector<std::string> &, std::ostream &, std::ostream &erreurs) {
    return erreurUsage(erreurs,
                       "importer n'est pas disponible dans cette construction (sans QtGui)");
}

int verifier(const std::vector<std::string> &, std::ostream &, std::ostream &erreurs) {
    return erreurUsage(erreurs,
                       "verifier n'est pas disponible dans cette construction (sans QtGui)");
}
#endif

} // namespace calctext
