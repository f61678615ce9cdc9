// Quillet: the editor of TI-89, TI-92 and TI-92 Plus text files.
// The whole argument text (the arguments joined by single spaces) is the path
// of a file to open at start-up.

#include "bureau/formatfrancais.h"
#include "bureau/icone.h"
#include "bureau/traduction.h"
#include "editor/dialoguesqt.h"
#include "editor/frmmain.h"
#include "editor/police.h"
#include "editor/reglages.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Quillet"));
    // The desktop entry that the windows belong to, and their icon.
    QApplication::setDesktopFileName(QStringLiteral("quillet"));
    QApplication::setWindowIcon(bureau::iconeProgramme(QStringLiteral("quillet")));
    bureau::localeFrancaise();
    bureau::installerTraductions(application);
    chargerPolice();

    Reglages reglages;
    // The boxes are modal to the main window, which needs them from its start.
    DialoguesQt dialogues;
    FrmMain fenetre(dialogues, reglages);
    dialogues.setParent(&fenetre);

    fenetre.show();
    fenetre.demarrer(QApplication::arguments().mid(1).join(' '));
    return QApplication::exec();
}
