// Quillet: the editor of TI-89, TI-92 and TI-92 Plus text files.
// The whole argument text (the arguments joined by single spaces) is the path
// of a file to open at start-up.

#include "editor/dialoguesqt.h"
#include "editor/formatfrancais.h"
#include "editor/fenetre/frmmain.h"
#include "editor/icone.h"
#include "editor/fenetre/police.h"
#include "editor/reglages.h"
#include "editor/traduction.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Quillet"));
    // The desktop entry that the windows belong to, and their icon.
    QApplication::setDesktopFileName(QStringLiteral("quillet"));
    QApplication::setWindowIcon(iconeQuillet());
    localeFrancaise();
    installerTraductions(application);
    chargerPolice();

    Reglages reglages;
    // The boxes are modal to the main window, which needs them from its start.
    DialoguesQt dialogues;
    FrmMain fenetre(dialogues, reglages);
    dialogues = DialoguesQt(&fenetre);

    fenetre.show();
    fenetre.demarrer(QApplication::arguments().mid(1).join(' '));
    return QApplication::exec();
}
