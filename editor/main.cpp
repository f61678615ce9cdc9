// Quillet: the editor of TI-89, TI-92 and TI-92 Plus text files.
// The whole argument text (the arguments joined by single spaces) is the path
// of a file to open at start-up; --help and --version answer and end
// (lignecommande.h).

#include "bureau/formatfrancais.h"
#include "bureau/icone.h"
#include "bureau/traduction.h"
#include "editor/dialoguesqt.h"
#include "editor/document/chemins.h"
#include "editor/document/reglages.h"
#include "editor/fenetre/frmmain.h"
#include "editor/lignecommande.h"
#include "editor/police.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <iostream>

int main(int argc, char **argv) {
    using namespace quillet;
    // --help and --version answer on the terminal, with no display needed.
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (const auto code = repondreOption(arguments, std::cout))
            return *code;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Quillet"));
    // The desktop entry that the windows belong to, and their icon.
    QApplication::setDesktopFileName(QStringLiteral("quillet"));
    QApplication::setWindowIcon(bureau::iconeProgramme(QStringLiteral("quillet")));
    bureau::localeFrancaise();
    bureau::installerTraductions(application);
    chargerPolice();

    // A store file that is no regular file would block start-up (a named
    // pipe) or lose every setting, and a huge one would hold every read and
    // write of a setting: it is set aside first. When it cannot be,
    // the run keeps its settings in a store of its own, which goes with it.
    QStringList misDeCote;
    bool storeUtilisable = true;
    for (const QString &fichier : Reglages::fichiersUtilisateur()) {
        if (const auto miseDeCote = Reglages::mettreDeCote(fichier)) {
            misDeCote << miseDeCote->message;
            storeUtilisable = storeUtilisable && miseDeCote->faite;
        }
    }
    QTemporaryDir secours;
    Reglages reglages =
        storeUtilisable ? Reglages() : Reglages(secours.filePath(QStringLiteral("Quillet.ini")));
    // The boxes are modal to the main window, which needs them from its start.
    DialoguesQt dialogues;
    FrmMain fenetre(dialogues, reglages);
    dialogues.setParent(&fenetre);

    fenetre.show();
    for (const QString &message : misDeCote)
        dialogues.message(message, Dialogues::Icone::Avertissement);
    // The arguments as the system gave them (Qt's own options taken out): a
    // file name that is no UTF-8 keeps its bytes.
    QByteArray argument;
    const int debut = debutChemin(argc, argv);
    for (int i = debut; i < argc; ++i)
        argument += (i > debut ? QByteArray(" ") : QByteArray()) + QByteArray(argv[i]);
    fenetre.demarrer(cheminDepuisOctets(argument));
    return QApplication::exec();
}
