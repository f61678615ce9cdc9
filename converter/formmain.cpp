/*
 * Builds the converter's window and passes its two paths to the Convertisseur in the chosen
 * direction. Whatever fills the source box (typing, the file dialog or a drop) goes through its
 * textChanged signal, which sets the direction from the extension. The direction in turn decides
 * the names that the dialogs propose and the target used when none is given. Both "..." buttons
 * and the drop share nomDialogue_, so a name chosen for one path leads to the proposal for the
 * other.
 */
#include "formmain.h"

#include "bureau/depot.h"
#include "bureau/twips.h"
#include "chemins.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace shuttle {

using bureau::px;

namespace {

// The files the window takes when dropped on it.
const QStringList ExtensionsDepot = {QStringLiteral(".9xt"), QStringLiteral(".v2t")};

// The two kinds of file, named as the editor names the calculator's files.
const QString FichierTI92 = QStringLiteral("Fichier texte TI-92 Plus (*.9xt)");
const QString FichierV200 = QStringLiteral("Fichier texte Voyage 200 (*.v2t)");

QPushButton *boutonPoints(const QString &nom, QWidget *parent) {
    auto *bouton = new QPushButton(QStringLiteral("..."), parent);
    bouton->setObjectName(nom);
    // At least px(255) wide, but wider where the font needs it for the three dots.
    bouton->setFixedWidth(
        std::max(px(255), bouton->fontMetrics().horizontalAdvance(bouton->text()) + 8));
    bouton->setAutoDefault(false);
    return bouton;
}

QLineEdit *zoneChemin(const QString &nom, QWidget *parent) {
    auto *zone = new QLineEdit(parent);
    zone->setObjectName(nom);
    zone->setMinimumWidth(px(5175));
    return zone;
}

// The first ".9xt" or ".v2t" file (any letter case) among the dragged URLs.
QString fichierDepose(const QMimeData *donnees) {
    if (donnees == nullptr || !donnees->hasUrls())
        return {};
    for (const QUrl &url : donnees->urls()) {
        if (!url.isLocalFile())
            continue;
        // From the URL's own bytes: a name that is not valid UTF-8 stays whole.
        const QString chemin = cheminDepuisOctets(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
        if (chemin.endsWith(QStringLiteral(".9xt"), Qt::CaseInsensitive) ||
            chemin.endsWith(QStringLiteral(".v2t"), Qt::CaseInsensitive))
            return chemin;
    }
    return {};
}

QLabel *etiquette(const QString &nom, const QString &texte, QWidget *parent) {
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setMinimumWidth(px(735));
    return label;
}

} // namespace

// The window and its converter use the same `dialogues`, held by reference, so it must outlive the
// window.
FormMain::FormMain(Dialogues &dialogues, Horloge horloge, QWidget *parent)
    : QWidget(parent), dialogues_(dialogues), convertisseur_(dialogues, std::move(horloge)) {
    setWindowTitle(QStringLiteral("Conversion de textes TI-92 Plus / Voyage 200"));

    Frame1 = new QGroupBox(QStringLiteral("Sens"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optSens[0] = new QRadioButton(QStringLiteral("De TI-92 Plus vers Voyage 200"), Frame1);
    optSens[0]->setObjectName(QStringLiteral("optSens0"));
    optSens[1] = new QRadioButton(QStringLiteral("De Voyage 200 vers TI-92 Plus"), Frame1);
    optSens[1]->setObjectName(QStringLiteral("optSens1"));
    // Radio buttons with the same parent exclude each other: checking one clears the other. One is
    // checked from the start, so versV200() can read the first alone.
    optSens[0]->setChecked(true);
    auto *sens = new QVBoxLayout(Frame1);
    sens->setContentsMargins(px(120), sens->contentsMargins().top(), 0,
                             sens->contentsMargins().bottom());
    for (QRadioButton *option : optSens) {
        option->setMinimumWidth(px(1935));
        sens->addWidget(option);
    }

    Label1 = etiquette(QStringLiteral("Label1"), QStringLiteral("Source :"), this);
    txtFile = zoneChemin(QStringLiteral("txtFile"), this);
    cmdMore = boutonPoints(QStringLiteral("cmdMore"), this);
    Label2 = etiquette(QStringLiteral("Label2"), QStringLiteral("Cible :"), this);
    txtCible = zoneChemin(QStringLiteral("txtCible"), this);
    cmdMoreCible = boutonPoints(QStringLiteral("cmdMoreCible"), this);

    cmdConvert = new QPushButton(QStringLiteral("Convertir !"), this);
    cmdConvert->setObjectName(QStringLiteral("cmdConvert"));
    cmdConvert->setMinimumHeight(px(375));

    auto *chemins = new QGridLayout;
    chemins->addWidget(Label1, 0, 0);
    chemins->addWidget(txtFile, 0, 1);
    chemins->addWidget(cmdMore, 0, 2);
    chemins->addWidget(Label2, 1, 0);
    chemins->addWidget(txtCible, 1, 1);
    chemins->addWidget(cmdMoreCible, 1, 2);
    // The path boxes take the extra width when the window is widened; labels and buttons keep
    // theirs.
    chemins->setColumnStretch(1, 1);

    // The style's own margins around the window's edge.
    auto *fenetre = new QVBoxLayout(this);
    fenetre->addWidget(Frame1);
    fenetre->addLayout(chemins);
    fenetre->addWidget(cmdConvert);
    resize(px(6420), px(2190));

    setAcceptDrops(true);
    // A line edit handles drops itself, so the window's own drop handlers wouldn't see them. The
    // filter gets the events first.
    txtFile->installEventFilter(this);
    txtCible->installEventFilter(this);

    connect(cmdMore, &QPushButton::clicked, this, &FormMain::cmdMore_Click);
    connect(cmdMoreCible, &QPushButton::clicked, this, &FormMain::cmdMoreCible_Click);
    connect(cmdConvert, &QPushButton::clicked, this, &FormMain::cmdConvert_Click);
    // textChanged is also sent when the program calls setText(), unlike textEdited; the file
    // dialog and the drop rely on this to set the direction.
    connect(txtFile, &QLineEdit::textChanged, this, &FormMain::suivreSource);
}

QStringList FormMain::filtreSource() {
    // Both kinds come first, whatever the direction selected: the file chosen sets the direction,
    // not the reverse.
    return {QStringLiteral("Fichiers texte TI-92 Plus et Voyage 200 (*.9xt *.v2t)"), FichierTI92,
            FichierV200, QStringLiteral("Tous les fichiers (*)")};
}

QStringList FormMain::filtreTI92() {
    return {FichierTI92, QStringLiteral("Tous les fichiers (*)")};
}

QStringList FormMain::filtreV200() {
    return {FichierV200, QStringLiteral("Tous les fichiers (*)")};
}

bool FormMain::versV200() const {
    return optSens[0]->isChecked();
}

void FormMain::cmdMore_Click() {
    // The name may come from the target's dialog, so it is first turned into one of the source's
    // kind: TI-92 Plus when converting to the Voyage 200, Voyage 200 otherwise.
    nomDialogue_ = versV200() ? nomTI92(nomDialogue_) : nomV200(nomDialogue_);
    const QString choisi =
        dialogues_.ouvrirFichier({.nom = nomDialogue_, .filtres = filtreSource()}).chemin;
    // A cancelled dialog still hands back the name it proposed.
    if (!choisi.isEmpty())
        nomDialogue_ = choisi;
    // The box takes the proposed name even when the dialog returns nothing. Setting it runs
    // suivreSource(), so choosing a ".v2t" file while the first direction is selected switches to
    // the second.
    txtFile->setText(nomDialogue_);
}

void FormMain::cmdMoreCible_Click() {
    // The reverse of cmdMore_Click(): the name is turned into one of the target's kind.
    nomDialogue_ = versV200() ? nomV200(nomDialogue_) : nomTI92(nomDialogue_);
    // The dialog only proposes the target: the conversion asks before
    // replacing a file, and the name stays as typed.
    const QString choisi =
        dialogues_
            .enregistrerFichier({.nom = nomDialogue_,
                                 .filtres = versV200() ? filtreV200() : filtreTI92(),
                                 .confirmerRemplacement = false,
                                 .completerExtension = false})
            .chemin;
    if (!choisi.isEmpty())
        nomDialogue_ = choisi;
    txtCible->setText(nomDialogue_);
}

// Any other ending, an empty text or a name still being typed leaves the direction as it is.
void FormMain::suivreSource(const QString &source) {
    if (source.endsWith(QStringLiteral(".9xt"), Qt::CaseInsensitive))
        optSens[0]->setChecked(true);
    else if (source.endsWith(QStringLiteral(".v2t"), Qt::CaseInsensitive))
        optSens[1]->setChecked(true);
}

void FormMain::cmdConvert_Click() {
    const QString source = txtFile->text();
    // A ".v2t" converted "to the Voyage 200" would only name itself as target.
    suivreSource(source);
    QString cible = txtCible->text();
    // The default goes into the local variable and not into the box, which stays empty: the next
    // source then gets a target of its own instead of this one's.
    if (cible.isEmpty())
        cible = versV200() ? nomV200(source) : nomTI92(source);
    const Resultat resultat = versV200() ? convertisseur_.convertirV200(source, cible)
                                         : convertisseur_.convertirTI92(source, cible);
    // Other results add no message here; the converter was given the same dialogs for what it has
    // to say.
    if (resultat == Resultat::Converti)
        dialogues_.message(messageReussite(source, cible), Dialogues::Icone::Information,
                           TitreReussite);
}

void FormMain::dragEnterEvent(QDragEnterEvent *event) {
    // An ignored event tells Qt that the window doesn't take what is being dragged.
    if (!bureau::accepterDepot(event, ExtensionsDepot))
        event->ignore();
}

void FormMain::dragMoveEvent(QDragMoveEvent *event) {
    if (!bureau::accepterDepot(event, ExtensionsDepot))
        event->ignore();
}

void FormMain::dropEvent(QDropEvent *event) {
    if (!bureau::accepterDepot(event, ExtensionsDepot)) {
        event->ignore();
        return;
    }
    const QString source = fichierDepose(event->mimeData());
    // Replaces whatever the box held and, through textChanged, selects the direction. The target
    // box is left alone, so a target already entered still applies to the new source.
    txtFile->setText(source);
    // As a source chosen with "...": the target's "..." proposes its name next.
    nomDialogue_ = source;
}

// Returning true keeps the event from the path box.
bool FormMain::eventFilter(QObject *objet, QEvent *event) {
    if (objet == txtFile || objet == txtCible) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // The cast holds for both types: the drag-enter and drag-move events derive from
            // QDropEvent.
            if (bureau::accepterDepot(static_cast<QDropEvent *>(event), ExtensionsDepot))
                return true;
            break;
        case QEvent::Drop:
            // The drop is taken over when it brings a ".9xt" or ".v2t" file, and then becomes the
            // source even if it fell on the target box. Anything else, such as dragged text, goes
            // on to the box as usual.
            if (!fichierDepose(static_cast<QDropEvent *>(event)->mimeData()).isEmpty()) {
                dropEvent(static_cast<QDropEvent *>(event));
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objet, event);
}

} // namespace shuttle
