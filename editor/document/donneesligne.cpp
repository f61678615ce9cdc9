/*
 * Fetches the record attached to a text block, or creates one and hands it to the block, which
 * then owns it.
 */
#include "donneesligne.h"

#include <QTextBlock>

namespace quillet {

DonneesLigne *DonneesLigne::de(const QTextBlock &bloc) {
    return dynamic_cast<DonneesLigne *>(bloc.userData());
}

DonneesLigne &DonneesLigne::pour(QTextBlock bloc) {
    if (DonneesLigne *donnees = de(bloc))
        return *donnees;
    auto *donnees = new DonneesLigne;
    bloc.setUserData(donnees);
    return *donnees;
}

} // namespace quillet
