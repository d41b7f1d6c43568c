/*
 * Shows a dialog modally through a replaceable function held in a function-local static, falling
 * back to QDialog::exec() while none is set.
 */
#include "ui/Modalne.h"

#include <QDialog>

namespace {
std::function<int(QDialog&)>& Sposob() {
    static std::function<int(QDialog&)> sposob;
    return sposob;
}
}  // namespace

int PokazModalnie(QDialog& okno) {
    if (auto& s = Sposob()) return s(okno);
    return okno.exec();
}

// Passing an empty function makes PokazModalnie fall back to exec() again.
void UstawPokazywanieModalne(std::function<int(QDialog&)> sposob) { Sposob() = std::move(sposob); }
