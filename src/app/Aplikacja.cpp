/*
 * Wraps every event delivery in Qt's notify, so an exception escaping a handler is shown to the
 * user with its cause instead of ending the program.
 */
#include "app/Aplikacja.h"

#include "db/Sqlite.h"
#include "util/Dialogi.h"

#include <exception>

namespace {

void Zglos(const QString& przyczyna) {
    PokazBlad(QStringLiteral("Wystąpił nieoczekiwany błąd !!!\rOstatnia operacja nie została dokończona, program działa "
                             "dalej a wprowadzone zmiany pozostały w pamięci. Zapisz je i uruchom program ponownie.") +
              QStringLiteral("\r\rPRZYCZYNA BŁĘDU:\r") + przyczyna);
}

}  // namespace

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const EBladBazy& e) {
        Zglos(e.Tekst());
    } catch (const std::exception& e) {
        Zglos(QString::fromUtf8(e.what()));
    } catch (...) {
        Zglos(QStringLiteral("nieznany wyjątek"));
    }
    // Reached only after an exception was reported; false tells Qt the event went unhandled.
    return false;
}
