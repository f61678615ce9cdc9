#include "demarrage.h"

#include "bureau/formatfrancais.h"
#include "bureau/icone.h"
#include "bureau/traduction.h"
#include "calcfile/conversion.h"
#include "dialoguesconsole.h"
#include "dialoguesqt.h"
#include "formmain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <iostream>

#include <unistd.h>

namespace shuttle {

QString ligneDeCommande(const QStringList &arguments) {
    return arguments.join(QLatin1Char(' '));
}

QString sourceDeLigne(const QString &ligne, const QString &dossierCourant) {
    auto depuisDossier = [&](const QString &nom) {
        return nom.startsWith(QLatin1Char('/')) ? nom : dossierCourant + QLatin1Char('/') + nom;
    };
    // A file manager passes a path with spaces as one argument: when the
    // whole line names a file, it is that file.
    if (const QString entier = depuisDossier(ligne); QFileInfo(entier).isFile())
        return entier;
    QString nom = depuisDossier(QString::fromStdString(calcfile::premierMot(ligne.toStdString())));
    const QString fichier = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
    if (!fichier.contains(QLatin1Char('.')))
        nom += QStringLiteral(".9xt");
    return nom;
}

bool affichageDisponible(const QStringList &arguments) {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           arguments.contains(QStringLiteral("-platform"));
}

int codeSortie(Resultat resultat) {
    switch (resultat) {
    case Resultat::Converti:
        return 0;
    case Resultat::Abandon:
        return 2;
    case Resultat::Echec:
        break;
    }
    return 1;
}

namespace {

// A Voyage 200 file (opened from a file manager, say) goes back to the TI-92
// Plus: converting it "to the Voyage 200" would only name itself as target.
Resultat convertirLigne(const QString &ligne, Dialogues &dialogues) {
    const QString source = sourceDeLigne(ligne, QDir::currentPath());
    Convertisseur convertisseur(dialogues);
    if (source.endsWith(QStringLiteral(".v2t"), Qt::CaseInsensitive)) {
        const QString cible = QString::fromStdString(calcfile::nomTI92(source.toStdString()));
        return convertisseur.convertirTI92(source, cible);
    }
    const QString cible = QString::fromStdString(calcfile::nomV200(source.toStdString()));
    return convertisseur.convertirV200(source, cible);
}

} // namespace

int demarrer(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (!affichageDisponible(arguments)) {
        QCoreApplication application(argc, argv);
        DialoguesConsole console(std::cin, std::cerr, isatty(STDIN_FILENO) != 0);
        Dialogues &dialogues = console;
        const QString ligne = ligneDeCommande(application.arguments().mid(1));
        if (ligne.isEmpty()) {
            dialogues.message(QStringLiteral("Aucun affichage n'est disponible pour la fenêtre. "
                                             "Indiquez le fichier à convertir : shuttle "
                                             "fichier.9xt"));
            return 1;
        }
        return codeSortie(convertirLigne(ligne, dialogues));
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(TitreProgramme);
    QApplication::setDesktopFileName(QStringLiteral("shuttle"));
    QApplication::setWindowIcon(bureau::iconeProgramme(QStringLiteral("shuttle")));
    bureau::localeFrancaise();
    bureau::installerTraductions(application);
    DialoguesQt dialogues;
    const QString ligne = ligneDeCommande(application.arguments().mid(1));
    if (!ligne.isEmpty())
        return codeSortie(convertirLigne(ligne, dialogues));

    FormMain fenetre(dialogues);
    dialogues.setParent(&fenetre);
    fenetre.show();
    return QApplication::exec();
}

} // namespace shuttle
