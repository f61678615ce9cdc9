#pragma once
// A calculator text on paper: the pages of one of the two layouts painted on
// a paged device (a printer, the print preview, a PDF writer), and the PDF
// file with the bookmarks as its outline.
//
// - « Écrans de la calculatrice »: the text as the chosen model shows it,
//   laid out and drawn by the screen preview (apercu/), cut into screens in
//   reading order, several a page (ecrans.h), each framed and numbered; the
//   variable's name and the page number at the top of each page.
// - « Document »: a typeset text (texte.h), page numbers at the foot.
//
// Both paint on the device's page layout (its paper and margins), in its own
// resolution.

#include "sommaire.h"
#include "structure.h"

#include "apercu/modele.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <string_view>
#include <vector>

class QPagedPaintDevice;

namespace exportation {

enum class Disposition { Ecrans, Document };

struct Options {
    Disposition disposition = Disposition::Document;
    apercu::Modele modele = apercu::Modele::TI89;
    QPageSize::PageSizeId papier = QPageSize::A4; // for pdf(): printers have theirs
    QString titre;                                // the variable's name
    Titres titres = titresParDefaut();
};

// The pages painted, and where each bookmark landed: its title as the
// bookmark table shows it (tags removed), its page and its height there.
struct Rendu {
    int pages = 0; // 0: the device could not be painted on
    std::vector<EntreeSommaire> sommaire;
};

// The resolution of the PDF files: a point is 20 units, so that every pixel
// size of the screens (a multiple of a quarter point) is a whole number of
// them.
constexpr int ResolutionPdf = 1440;

// The margins of the pages that this program sets up itself, in millimetres.
constexpr double MargePage = 15;

// The area that a device paints of a page: in points from the page's
// top-left corner, where the device puts it at `resolution` (dots per inch).
QRectF zoneDePage(const QPageLayout &mise, int resolution);

// Paints every page of `texte` (calculator codes, CR LF line ends) on the
// device, which starts on its first page; one bookmark after another in the
// outline.
Rendu dessinerPages(QPagedPaintDevice &appareil, std::string_view texte, const Options &options);

// The PDF file of `texte`: paper of `options.papier`, margins of MargePage,
// the outline from the bookmarks, the variable's name as its title.
// Empty when it could not be made.
QByteArray pdf(std::string_view texte, const Options &options);

} // namespace exportation
