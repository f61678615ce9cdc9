// The File menu's recent files: the last eight opened or saved, newest first,
// each with its folder in its tooltip, kept in the settings ("Recent1" to
// "Recent8" of section "Settings"). A file gone since is taken off the list.

#include "frmmain.h"

#include "editor/document/fichiersrecents.h"
#include "editor/reglages.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace quillet {

namespace {

const QString Section = QStringLiteral("Settings");

QString cle(int n) {
    return QStringLiteral("Recent%1").arg(n + 1);
}

} // namespace

QStringList FrmMain::fichiersRecents() const {
    QStringList lus;
    for (int n = 0; n < FichiersRecents::Maximum; ++n) {
        const QString chemin = reglages_.lire(Section, cle(n), QString());
        if (!chemin.isEmpty())
            lus.append(chemin);
    }
    return FichiersRecents(lus).chemins();
}

namespace {

void ecrireRecents(Reglages &reglages, const QStringList &chemins) {
    for (int n = 0; n < FichiersRecents::Maximum; ++n)
        reglages.ecrire(Section, cle(n), n < chemins.size() ? chemins[n] : QString());
}

} // namespace

void FrmMain::noterRecent(const QString &chemin) {
    FichiersRecents recents(fichiersRecents());
    recents.ajouter(chemin);
    ecrireRecents(reglages_, recents.chemins());
    actualiserRecents();
}

void FrmMain::actualiserRecents() {
    mnuFileRecent_->clear();
    const QStringList chemins = fichiersRecents();
    for (int n = 0; n < chemins.size(); ++n) {
        const QString chemin = chemins[n];
        const QFileInfo info(chemin);
        // "&1 cours.89t": the digit opens it from the keyboard.
        QString nom = info.fileName();
        nom.replace(u'&', QStringLiteral("&&"));
        QAction *action = mnuFileRecent_->addAction(QStringLiteral("&%1 %2").arg(n + 1).arg(nom));
        action->setToolTip(QDir::toNativeSeparators(info.absolutePath()));
        action->setData(chemin);
        connect(action, &QAction::triggered, this, [this, chemin] { ouvrirRecent(chemin); });
    }
    mnuFileRecent_->setEnabled(!chemins.isEmpty());
}

void FrmMain::ouvrirRecent(const QString &chemin) {
    if (!QFileInfo(chemin).isFile()) {
        FichiersRecents recents(fichiersRecents());
        recents.retirer(chemin);
        ecrireRecents(reglages_, recents.chemins());
        actualiserRecents();
        dialogues_.message(QStringLiteral("Le fichier %1 n'existe plus : il est retiré des "
                                          "fichiers récents.")
                               .arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    if (!demanderEnregistrer())
        return;
    ouvrirFichier(chemin);
}

} // namespace quillet
