#include "editor/dialogues/manuel.h"

#include "calcfile/disque.h"

#include <QFile>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

namespace quillet {

namespace {

// Far more than any manual: a file this size is not one, and reading it would
// only fill the memory.
constexpr std::size_t TailleMaximale = 16 * 1024 * 1024;

} // namespace

QString ancreTitre(const QString &titre) {
    QString ancre;
    for (const QChar c : titre.toLower()) {
        if (c == u' ')
            ancre += u'-';
        else if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            ancre += c;
    }
    return ancre;
}

QList<TitreManuel> titresManuel(const QTextDocument &document) {
    QList<TitreManuel> titres;
    QHash<QString, int> vues;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const int niveau = bloc.blockFormat().headingLevel();
        if (niveau <= 0)
            continue;
        const QString texte = bloc.text().trimmed();
        QString ancre = ancreTitre(texte);
        const int deja = vues.value(ancre, 0);
        vues.insert(ancre, deja + 1);
        if (deja > 0)
            ancre += u'-' + QString::number(deja);
        titres.append({niveau, texte, ancre, bloc.position()});
    }
    return titres;
}

std::optional<QString> lireManuel(const QString &chemin) {
    const std::optional<std::string> octets =
        calcfile::lireFichier(QFile::encodeName(chemin).toStdString(), TailleMaximale + 1);
    if (!octets || octets->size() > TailleMaximale)
        return std::nullopt;
    return QString::fromUtf8(octets->data(), static_cast<qsizetype>(octets->size()));
}

} // namespace quillet
