/*
 * Starts the program and chooses what it does: answer an option, convert the file named on the
 * command line, or open the window. The arguments are read from the raw argv before any
 * application object exists, because the display must be tested before QApplication is built.
 * Without a display, the conversion talks through the console; with one, through Qt dialogs. Both
 * ways share the same search for the source file and the same conversion, whose result becomes the
 * exit code.
 */
#include "demarrage.h"

#include "affichage.h"
#include "bureau/formatfrancais.h"
#include "bureau/icone.h"
#include "bureau/traduction.h"
#include "calcfile/conversion.h"
#include "chemins.h"
#include "dialoguesconsole.h"
#include "dialoguesqt.h"
#include "formmain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>

#include <unistd.h>

namespace shuttle {

namespace {

// The exit codes on the last line are those of codeSortie; the two must change together.
constexpr const char *TexteAide =
    "Utilisation : shuttle [--message] [FICHIER]\n"
    "Convertit un fichier texte TI-92 Plus (.9xt) en fichier texte Voyage 200 (.v2t)\n"
    "du même nom, à côté de lui, ou un fichier .v2t en fichier .9xt.\n"
    "Sans FICHIER, ouvre la fenêtre de conversion.\n"
    "\n"
    "  FICHIER      le fichier à convertir, depuis le dossier courant ;\n"
    "               un nom sans extension est d'abord cherché avec .9xt\n"
    "  --message    annonce la conversion réussie et le fichier écrit (une fenêtre\n"
    "               quand un affichage est disponible) ; sans elle, seuls les refus\n"
    "               et la question d'écrasement sont montrés\n"
    "  -h, --help   affiche cette aide\n"
    "  --version    affiche la version\n"
    "\n"
    "Code de sortie : 0 converti, 1 refusé ou en échec, 2 écrasement refusé.\n";

} // namespace

// Puts back together a name with spaces that the shell split into several arguments. No arguments
// give an empty line, which demarrer takes as no file named.
QString ligneDeCommande(const QStringList &arguments) {
    return arguments.join(QLatin1Char(' '));
}

// Returns an absolute path, provided `dossierCourant` is one. For "mon texte.9xt" in /d, it tries
// "/d/mon texte.9xt", then "/d/mon.9xt", then "/d/mon", and takes the first that is a regular
// file.
QString sourceDeLigne(const QString &ligne, const QString &dossierCourant) {
    auto depuisDossier = [&](const QString &nom) {
        return nom.startsWith(QLatin1Char('/')) ? nom : dossierCourant + QLatin1Char('/') + nom;
    };
    auto complete = [](const QString &nom) {
        // Only the last component counts: "/a.b/notes" becomes "/a.b/notes.9xt" although its
        // folder has a dot.
        const QString fichier = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
        return fichier.contains(QLatin1Char('.')) ? nom : nom + QStringLiteral(".9xt");
    };
    auto estFichier = [](const QString &nom) {
        // The error code keeps a missing or unreachable path from throwing; it is simply not a
        // file.
        std::error_code erreur;
        return std::filesystem::is_regular_file(cheminSysteme(nom), erreur);
    };
    // The first word, cut in the name's own bytes.
    const QString mot = depuisDossier(cheminDepuisOctets(
        QByteArray::fromStdString(calcfile::premierMot(octetsDuChemin(ligne).toStdString()))));
    // A file manager passes a path with spaces as one argument: a line with a
    // space names that file when it exists. Either name is completed first,
    // then taken as it stands.
    QStringList candidats;
    if (ligne.contains(QLatin1Char(' ')))
        candidats << depuisDossier(ligne);
    candidats << mot;
    for (const QString &candidat : candidats) {
        for (const QString &nom : {complete(candidat), candidat}) {
            if (estFichier(nom))
                return nom;
        }
    }
    // Nothing was found: the completed name is returned all the same, so that the conversion can
    // report it as missing.
    return complete(mot);
}

QString dossierCourant() {
    QByteArray dossier(4096, '\0');
    // ERANGE means that the buffer is too small, so it doubles, 4096 to 8192 and so on. Any other
    // error, such as a deleted folder, would repeat forever and goes to Qt's answer instead.
    while (::getcwd(dossier.data(), static_cast<std::size_t>(dossier.size())) == nullptr) {
        if (errno != ERANGE)
            return QDir::currentPath();
        dossier.resize(dossier.size() * 2);
    }
    // Built from the C string, so the copy stops at the null and leaves the unused rest of the
    // buffer behind.
    return cheminDepuisOctets(QByteArray(dossier.constData()));
}

// Reads argv itself because Qt's own argument list is decoded text, in which bytes that are not
// valid UTF-8 would be lost. It also works before any application object exists. The program name,
// argv[0], is left out.
QStringList argumentsDe(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << cheminDepuisOctets(QByteArray(argv[i]));
    return arguments;
}

bool affichageDisponible(const QStringList &arguments) {
    const QString plateforme = plateformeDemandee(arguments);
    // No platform named: Qt is free to choose, so one reachable display of either kind is enough.
    if (plateforme.isEmpty())
        return serveurXJoignable() || compositeurWaylandJoignable();
    if (plateforme == QLatin1String("xcb"))
        return serveurXJoignable();
    // A prefix test, so that variants such as "wayland-egl" are probed too.
    if (plateforme.startsWith(QLatin1String("wayland")))
        return compositeurWaylandJoignable();
    // offscreen, minimal, vnc, a framebuffer...: chosen on purpose.
    return true;
}

std::optional<int> repondreOption(const QStringList &arguments, std::ostream &sortie) {
    // Only the first argument can be an option here; value(0) gives an empty string for an empty
    // list, which matches neither test.
    const QString option = arguments.value(0);
    if (option == QLatin1String("-h") || option == QLatin1String("--help")) {
        sortie << TexteAide << std::flush;
        return 0;
    }
    if (option == QLatin1String("--version")) {
        sortie << "Shuttle " << SHUTTLE_VERSION << '\n' << std::flush;
        return 0;
    }
    return std::nullopt;
}

int codeSortie(Resultat resultat) {
    switch (resultat) {
    case Resultat::Converti:
        return 0;
    case Resultat::Abandon:
        return 2;
    case Resultat::Echec:
        // Shares the final return, which also covers a value outside the enumeration.
        break;
    }
    return 1;
}

bool retirerOptionMessage(QStringList &arguments) {
    // Recognised in first place only; anywhere else the word stays in the list and becomes part of
    // the file name.
    if (arguments.value(0) != OptionMessage)
        return false;
    arguments.removeFirst();
    return true;
}

namespace {

// A Voyage 200 file (opened from a file manager, say) goes back to the TI-92
// Plus: converting it "to the Voyage 200" would only name itself as target.
// With `annoncer`, a success is said too, with the file written.
Resultat convertirLigne(const QString &ligne, Dialogues &dialogues, bool annoncer) {
    const QString source = sourceDeLigne(ligne, dossierCourant());
    Convertisseur convertisseur(dialogues);
    // Every other extension, or none, goes towards the Voyage 200; the conversion then checks the
    // content and refuses what does not fit.
    const bool depuisV200 = source.endsWith(QStringLiteral(".v2t"), Qt::CaseInsensitive);
    const QString cible = depuisV200 ? nomTI92(source) : nomV200(source);
    const Resultat resultat = depuisV200 ? convertisseur.convertirTI92(source, cible)
                                         : convertisseur.convertirV200(source, cible);
    // Only success is said here: the conversion has already shown its own message for a refusal,
    // and an abandoned overwrite was the user's choice.
    if (annoncer && resultat == Resultat::Converti)
        dialogues.message(messageReussite(source, cible), Dialogues::Icone::Information,
                          TitreReussite);
    return resultat;
}

} // namespace

int demarrer(int argc, char **argv) {
    const QStringList arguments = argumentsDe(argc, argv);
    // Answered before the display is looked for, so help and version also work where there is
    // none.
    if (const std::optional<int> code = repondreOption(arguments, std::cout))
        return *code;

    if (!affichageDisponible(arguments)) {
        // The core application needs no display, unlike QApplication.
        QCoreApplication application(argc, argv);
        DialoguesConsole console(std::cin, std::cerr, isatty(STDIN_FILENO) != 0);
        Dialogues &dialogues = console;
        // Qt's own "-platform NAME" belongs to no file name.
        QStringList noms = arguments;
        const bool annoncer = retirerOptionMessage(noms);
        // Removes the option and its value, or the option alone when it comes last: with two names
        // and "-platform" at position 1, min(2, 1) is 1.
        if (const qsizetype position = noms.indexOf(QStringLiteral("-platform")); position >= 0)
            noms.remove(position, std::min<qsizetype>(2, noms.size() - position));
        const QString ligne = ligneDeCommande(noms);
        if (ligne.isEmpty()) {
            dialogues.message(QStringLiteral("Aucun affichage n'est disponible pour la fenêtre. "
                                             "Indiquez le fichier à convertir : shuttle "
                                             "fichier.9xt"));
            return 1;
        }
        return codeSortie(convertirLigne(ligne, dialogues, annoncer));
    }

    // Qt takes its own arguments out of argv.
    QApplication application(argc, argv);
    QApplication::setApplicationName(TitreProgramme);
    QApplication::setDesktopFileName(QStringLiteral("shuttle"));
    QApplication::setWindowIcon(bureau::iconeProgramme(QStringLiteral("shuttle")));
    bureau::localeFrancaise();
    bureau::installerTraductions(application);
    DialoguesQt dialogues;
    // Read again rather than copied from `arguments`: QApplication has shortened argc and argv,
    // and its own options must not end up in the file name.
    QStringList noms = argumentsDe(argc, argv);
    const bool annoncer = retirerOptionMessage(noms);
    const QString ligne = ligneDeCommande(noms);
    if (!ligne.isEmpty())
        return codeSortie(convertirLigne(ligne, dialogues, annoncer));

    FormMain fenetre(dialogues);
    // The window exists only from here on; a conversion from the command line runs its dialogs
    // without a parent.
    dialogues.setParent(&fenetre);
    fenetre.show();
    return QApplication::exec();
}

} // namespace shuttle
