#include "imagesbalises.h"

#include "bureau/icone.h"

// Qt declares a resource's initialiser in the global namespace.
static void initialiserImagesBalises() {
    Q_INIT_RESOURCE(balises);
}

namespace quillet {

namespace {

// The file of a key: the key itself, but for the two signs that make poor
// file names.
QString fichierDe(std::string_view cle) {
    if (cle == "-")
        return QStringLiteral("moins");
    if (cle == "=")
        return QStringLiteral("egal");
    return QString::fromUtf8(cle.data(), qsizetype(cle.size()));
}

} // namespace

QIcon imageBalise(std::string_view cle) {
    initialiserImagesBalises();
    return bureau::iconeSvg(QStringLiteral(":/balises/%1.svg").arg(fichierDe(cle)),
                            {16, 20, 24, 32, 48});
}

} // namespace quillet
