/*
 * Adapts a ZoneTexte to the BoiteCodes interface, so that callers read and set codes and the caret
 * without knowing the text area's type.
 */
#include "editor/fenetre/boitezonetexte.h"

#include "editor/document/document.h"
#include "editor/fenetre/zonetexte.h"

namespace quillet {

namespace {

class BoiteZoneTexte : public BoiteCodes {
public:
    explicit BoiteZoneTexte(QWidget *parent) : zone_(new ZoneTexte(parent)) {}
    QPlainTextEdit &zone() override { return *zone_; }
    std::string codes() const override { return zone_->modele().codes(); }
    // One edit over the whole length replaces the old text.
    void setCodes(const std::string &codes) override {
        zone_->modele().modifier({{0, zone_->longueur(), codes}});
    }
    int curseur() const override { return zone_->selStart(); }
    void setCurseur(int position) override { zone_->setSelStart(position); }

private:
    // A plain pointer: destroying the wrapper does not delete the widget.
    ZoneTexte *zone_;
};

} // namespace

std::unique_ptr<BoiteCodes> boiteZoneTexte(QWidget *parent) {
    return std::make_unique<BoiteZoneTexte>(parent);
}

} // namespace quillet
