#include "apercu.h"

#include "apercu/dessin.h"
#include "apercu/miseenpage.h"

#include <QBuffer>
#include <QImageWriter>

namespace calctext {

bool apercuDisponible() {
    return true;
}

std::string apercuPng(std::string_view texte, int modele, int echelle, std::string &erreur) {
    apercu::MiseEnPage page;
    page.composer(texte, modele == 92 ? apercu::Modele::TI92 : apercu::Modele::TI89);
    QImage image = apercu::dessiner(page);
    if (!image.isNull() && echelle > 1)
        image = image.scaled(image.width() * echelle, image.height() * echelle,
                             Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (image.isNull()) {
        erreur = "Image trop grande pour être dessinée.";
        return {};
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "png");
    if (!ecrivain.write(image)) {
        erreur = "Erreur lors du codage de l'image : " + ecrivain.errorString().toStdString();
        return {};
    }
    return std::string(octets.constData(), static_cast<std::size_t>(octets.size()));
}

} // namespace calctext
