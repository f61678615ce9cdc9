#include "editor/dialogues/frmhelp.h"

#include "bureau/twips.h"
#include "editor/dialogues/ecran.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillet {

using bureau::px;

namespace {

// Far more than any manual: a file this size is not one, and reading it would
// only fill the memory.
constexpr qint64 TailleMaximale = 16 * 1024 * 1024;

} // namespace

FrmHelp::FrmHelp(const QString &chemin, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Aide de Quillet"));
    if (parent != nullptr) {
        setWindowIcon(parent->window()->windowIcon());
    }
    setSizeGripEnabled(true);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    // Read-only, but with a caret: the keys move through the text, and the
    // user can select and copy.
    text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setPointSizeF(9);
    text1_->setFont(police);
    text1_->setPlainText(lireAide(chemin));
    text1_->installEventFilter(this);

    auto *colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(text1_);

    resize(px(9675), px(7560));
    centrerSurEcran(*this);
    text1_->setFocus(Qt::OtherFocusReason);
}

QString FrmHelp::texte() const {
    return text1_->toPlainText();
}

QString FrmHelp::lireAide(const QString &chemin) {
    const QString introuvable = QStringLiteral("fichier introuvable : ") + chemin;
    QFile fichier(chemin);
    // Only a regular file: a folder or a pipe at that place is no manual.
    if (!QFileInfo(chemin).isFile() || QFileInfo(chemin).size() > TailleMaximale ||
        !fichier.open(QIODevice::ReadOnly)) {
        return introuvable;
    }
    const QByteArray octets = fichier.read(TailleMaximale);
    if (fichier.error() != QFileDevice::NoError) {
        return introuvable;
    }
    const QString contenu = QString::fromUtf8(octets);
    QString texte;
    texte.reserve(contenu.size() + 1);
    qsizetype debut = 0;
    while (debut < contenu.size()) {
        qsizetype fin = debut;
        while (fin < contenu.size() && contenu.at(fin) != u'\r' && contenu.at(fin) != u'\n') {
            ++fin;
        }
        texte += QStringView(contenu).sliced(debut, fin - debut);
        texte += u'\n';
        if (fin + 1 < contenu.size() && contenu.at(fin) == u'\r' && contenu.at(fin + 1) == u'\n') {
            ++fin;
        }
        debut = fin + 1;
    }
    return texte;
}

bool FrmHelp::eventFilter(QObject *objet, QEvent *evenement) {
    if (objet == text1_ && evenement->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(evenement)->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            accept();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

} // namespace quillet
