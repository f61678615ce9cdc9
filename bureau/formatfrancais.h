#pragma once
// Numbers, sizes and dates as French texts write them, whatever the language
// of the session: Qt's file dialog formats its sizes and dates with the
// system's locale, which follows the session; a proxy over its file model
// formats them with the program's own locale instead.

#include <QIdentityProxyModel>

class QFileDialog;

namespace bureau {

// Makes French the locale of every QLocale() the program formats with.
void localeFrancaise();

// The file model of a (non-native) file dialog with its size and date columns
// in the default locale.
class FormatFrancais : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

// Gives `dialogue` (Qt's own, not the platform's) a FormatFrancais, and
// columns of the detailed list wide enough for what they show.
void franciser(QFileDialog &dialogue);

} // namespace bureau
