#pragma once
// The About box "À propos de Quillet": the program's icon, name and version,
// what it is for, the contact and the acknowledgements. OK, Enter and Escape
// close it.

#include <QDialog>
#include <QString>

namespace quillet {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget *parent = nullptr);

    // The text of the version label.
    QString version() const;

    // "Version " + major + "." + minor + the revision on at least three
    // digits, zero-filled: 2.1.31 gives "Version 2.1031".
    static QString texteVersion(int majeur, int mineur, int revision);

    // The same for the version numbers of this build.
    static QString texteVersionProgramme();
};

} // namespace quillet
