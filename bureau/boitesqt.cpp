/*
 * Shows modal message, question and file boxes through Qt widgets, and turns their results into
 * the plain values that callers of the Boites interface receive. Both file dialogs follow one
 * path: preparer sets the look, folder and filters, the method sets its own mode, then choisir
 * proposes the name, runs the dialog and reads the answer. That order matters, because the save
 * dialog derives its default extension from the filter that preparer has already selected. Message
 * and question texts pass through nomsEntiers, and are shown as plain text.
 */
#include "bureau/boitesqt.h"

#include "bureau/formatfrancais.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include <algorithm>

namespace bureau {

namespace {

// Minimum sizes, not fixed ones: expandedTo keeps the larger value in each dimension, so a size
// hint of 600 x 500 gives 760 x 500.
constexpr int LargeurDialogue = 760;
constexpr int HauteurDialogue = 460;

QMessageBox::Icon iconeQt(Boites::Icone icone) {
    switch (icone) {
    case Boites::Icone::Information:
        return QMessageBox::Information;
    case Boites::Icone::Question:
        return QMessageBox::Question;
    case Boites::Icone::Avertissement:
        return QMessageBox::Warning;
    case Boites::Icone::Critique:
        return QMessageBox::Critical;
    case Boites::Icone::Aucune:
        break;
    }
    return QMessageBox::NoIcon;
}

void preparer(QFileDialog &dialogue, const QString &titre, const Boites::DemandeFichier &demande) {
    // Qt asks for this option to be set before the dialog's other properties, so it stays first.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    franciser(dialogue);
    dialogue.setWindowTitle(titre);
    // Room for the name, size, kind and date columns of the detailed view.
    dialogue.resize(dialogue.sizeHint().expandedTo(QSize(LargeurDialogue, HauteurDialogue)));
    if (!demande.dossier.isEmpty())
        dialogue.setDirectory(QDir(demande.dossier).exists() ? demande.dossier : QDir::homePath());
    dialogue.setNameFilters(demande.filtres);
    // Needs the filter list set just above. An index outside the list is ignored and leaves Qt's
    // own selection.
    if (demande.filtre >= 0 && demande.filtre < demande.filtres.size())
        dialogue.selectNameFilter(demande.filtres.at(demande.filtre));
}

Boites::ChoixFichier choisir(QFileDialog &dialogue, const Boites::DemandeFichier &demande) {
    // Done after preparer has set the folder, so that a name holding a full path wins over
    // demande.dossier.
    if (!demande.nom.isEmpty())
        dialogue.selectFile(demande.nom);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    // indexOf gives -1 when the selected filter isn't in the list, as with an empty list; the
    // answer then falls back to 0.
    const auto filtre = demande.filtres.indexOf(dialogue.selectedNameFilter());
    return {dialogue.selectedFiles().constFirst(),
            static_cast<int>(std::max<qsizetype>(filtre, 0))};
}

// A file name keeps its extension on its line: no break after a dot that a
// letter or digit follows, where the line breaking rules allow one before a
// digit ("process." / "9xg"). A word joiner, which shows nothing, holds them.
QString nomsEntiers(const QString &texte) {
    QString resultat;
    resultat.reserve(texte.size() + 8);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        resultat += texte[i];
        // "cours.89T" gains one character after its dot, while a final dot or one before a space
        // gains none. The result is for display and no longer matches the real file name.
        if (texte[i] == u'.' && i + 1 < texte.size() && texte[i + 1].isLetterOrNumber())
            resultat += QChar(0x2060);
    }
    return resultat;
}

} // namespace

void BoitesQt::message(const QString &texte, Icone icone, const QString &titre) {
    QMessageBox boite(iconeQt(icone), titre.isEmpty() ? titre_ : titre, nomsEntiers(texte),
                      QMessageBox::Ok, parent_);
    // Qt would otherwise guess the format, and a text containing tags could be rendered as rich
    // text.
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
}

QMessageBox::StandardButton BoitesQt::question(const QString &texte, Icone icone,
                                               QMessageBox::StandardButtons boutons,
                                               QMessageBox::StandardButton echap,
                                               QMessageBox::StandardButton defaut) const {
    QMessageBox boite(iconeQt(icone), titre_, nomsEntiers(texte), boutons, parent_);
    boite.setTextFormat(Qt::PlainText);
    boite.setDefaultButton(defaut);
    boite.setEscapeButton(echap); // closing the box too
    const int bouton = boite.exec();
    // A result that isn't among the offered buttons counts as echap, so callers only have to
    // handle the buttons they passed and echap.
    return boutons.testFlag(QMessageBox::StandardButton(bouton))
               ? QMessageBox::StandardButton(bouton)
               : echap;
}

Boites::ChoixFichier BoitesQt::ouvrirFichier(const DemandeFichier &demande) {
    QFileDialog dialogue(parent_);
    preparer(dialogue, demande.titre.isEmpty() ? QStringLiteral("Ouvrir") : demande.titre, demande);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    return choisir(dialogue, demande);
}

Boites::ChoixFichier BoitesQt::enregistrerFichier(const DemandeFichier &demande) {
    QFileDialog dialogue(parent_);
    preparer(dialogue, demande.titre.isEmpty() ? QStringLiteral("Enregistrer sous") : demande.titre,
             demande);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite, !demande.confirmerRemplacement);
    if (demande.completerExtension) {
        dialogue.setDefaultSuffix(extensionParDefaut(dialogue.selectedNameFilter()));
        // Keeps the suffix in step when the user changes filter; a filter without a single
        // extension clears it.
        QObject::connect(&dialogue, &QFileDialog::filterSelected, &dialogue,
                         [&dialogue](const QString &choisi) {
                             dialogue.setDefaultSuffix(extensionParDefaut(choisi));
                         });
    }
    return choisir(dialogue, demande);
}

QString BoitesQt::extensionParDefaut(const QString &filtre) {
    // Accepts one "*.ext" pattern in the final parentheses: "Texte (*.89T)" gives "89T", whereas
    // "(*)", "(*.txt *.md)" and "(*.tar.gz)" give an empty string.
    static const QRegularExpression motif(QStringLiteral(R"(\(\s*\*\.([^*?.;,\s()]+)\s*\)\s*$)"));
    const QRegularExpressionMatch trouve = motif.match(filtre);
    return trouve.hasMatch() ? trouve.captured(1) : QString();
}

} // namespace bureau
