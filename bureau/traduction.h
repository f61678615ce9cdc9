#pragma once
// Qt's own texts in French: the standard buttons of the message boxes ("Oui",
// "Non", "Annuler"), the input box and the file dialogs.

class QCoreApplication;

namespace bureau {

// Installs Qt's French translations into `application`. False when they are
// not installed on the machine; Qt's texts then stay in English.
bool installerTraductions(QCoreApplication &application);

} // namespace bureau
