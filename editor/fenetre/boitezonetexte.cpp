#include "editor/fenetre/boitezonetexte.h"

#include "editor/fenetre/zonetexte.h"

namespace quillet {

namespace {

class BoiteZoneTexte : public BoiteCodes {
public:
    explicit BoiteZoneTexte(QWidget *parent) : zone_(new ZoneTexte(parent)) {}
    QPlainTextEdit &zone() override { return *zone_; }
    std::string codes() const override { return zone_->text(); }
    void setCodes(const std::string &codes) override { zone_->setText(codes); }
    int curseur() const override { return zone_->selStart(); }
    void setCurseur(int position) override { zone_->setSelStart(position); }

private:
    ZoneTexte *zone_;
};

} // namespace

std::unique_ptr<BoiteCodes> boiteZoneTexte(QWidget *parent) {
    return std::make_unique<BoiteZoneTexte>(parent);
}

} // namespace quillet
