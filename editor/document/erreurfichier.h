#pragma once
// The file layer's sentence for a file that fails (calcfile::erreurFichier),
// with the path and the reason as the editor holds them.

#include "calcfile/raisons.h"

#include <QString>

#include <string_view>

namespace quillet {

inline QString erreurFichier(calcfile::OperationFichier operation, const QString &chemin,
                             std::string_view raison = {}) {
    return QString::fromStdString(calcfile::erreurFichier(operation, chemin.toStdString(), raison));
}

} // namespace quillet
