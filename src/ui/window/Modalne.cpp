#include "ui/window/Modalne.h"

#include <QDialog>
#include <QGuiApplication>

namespace {
std::function<int(QDialog&)>& Sposob() {
    static std::function<int(QDialog&)> sposob;
    return sposob;
}
}  // namespace

int PokazModalnie(QDialog& okno) {
    if (auto& s = Sposob()) return s(okno);
    // Without a screen nobody could answer the window: it counts as cancelled.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return QDialog::Rejected;
    return okno.exec();
}

void UstawPokazywanieModalne(std::function<int(QDialog&)> sposob) { Sposob() = std::move(sposob); }
