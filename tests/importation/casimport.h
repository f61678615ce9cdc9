#pragma once
// A table of import cases: a source in HTML or Markdown, the markup it gives,
// and what the report counts.

#include "importation/correspondance.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace importation {

struct CasImport {
    const char *nom;
    Format format;
    const char *source;        // UTF-8
    std::string markup;        // calculator codes
    std::size_t images = 0;    // counted
    std::size_t remplaces = 0; // characters no code shows
};

// Each case converted as a whole file, its markup and counts compared.
template <std::size_t N> void verifier(const CasImport (&cas)[N]) {
    for (const CasImport &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString source = QString::fromUtf8(c.source);
        const Resultat r = c.format == Format::Html ? depuisHtml(source) : depuisMarkdown(source);
        EXPECT_EQ(r.texte, c.markup);
        EXPECT_EQ(r.images, c.images);
        EXPECT_EQ(r.remplaces.nombre, c.remplaces);
    }
}

} // namespace importation
