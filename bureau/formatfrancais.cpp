#include "bureau/formatfrancais.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace bureau {

namespace {

// The columns of QFileSystemModel.
constexpr int ColonneTaille = 1;
constexpr int ColonneType = 2;
constexpr int ColonneDate = 3;

} // namespace

void localeFrancaise() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

QVariant FormatFrancais::data(const QModelIndex &index, int role) const {
    const auto *fichiers = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !fichiers ||
        (index.column() != ColonneTaille && index.column() != ColonneType &&
         index.column() != ColonneDate))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // The kind, which Qt's French translation leaves in English ("Folder",
    // "89T File").
    if (index.column() == ColonneType) {
        if (fichiers->isDir(source))
            return QStringLiteral("Dossier");
        const QString suffixe = fichiers->fileInfo(source).suffix();
        return suffixe.isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier ") + suffixe;
    }
    if (index.column() == ColonneDate)
        return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
    if (fichiers->isDir(source)) // no size shown for a folder
        return QIdentityProxyModel::data(index, role);
    return QLocale().formattedDataSize(fichiers->size(source));
}

void franciser(QFileDialog &dialogue) {
    dialogue.setProxyModel(new FormatFrancais(&dialogue));
    // The detailed list: the name takes the room that the size, the kind and
    // the date leave, and these are never cut.
    if (auto *liste = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *entete = liste->header();
        entete->setStretchLastSection(false);
        entete->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int colonne : {ColonneTaille, ColonneType, ColonneDate})
            entete->setSectionResizeMode(colonne, QHeaderView::ResizeToContents);
    }
}

} // namespace bureau
