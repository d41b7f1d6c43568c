// The application object's last handler: an exception that leaves a slot is reported and the
// program goes on with its data.

#include "app/Aplikacja.h"

#include "DialogiTestowe.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

class TestAplikacja : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wyjatekZeSlotuZgloszony_data() {
        QTest::addColumn<int>("rodzaj");
        QTest::newRow("std::runtime_error") << 0;
        QTest::newRow("nieznany") << 1;
    }
    void wyjatekZeSlotuZgloszony() {
        QFETCH(int, rodzaj);
        // Relies on main below, which builds a TAplikacja, since its handler is what reports the
        // exception.
        QVERIFY(dynamic_cast<TAplikacja*>(QCoreApplication::instance()));
        TDialogiTestowe dialogi;
        bool poWyjatku = false;
        // Thrown from a timer slot on the event loop, once as a std::runtime_error and once as an
        // int.
        QTimer::singleShot(0, [rodzaj] {
            if (rodzaj == 0) throw std::runtime_error("plik zajęty");
            throw 42;
        });
        // This timer fires only if the event loop survived the throw.
        QTimer::singleShot(5, [&poWyjatku] { poWyjatku = true; });
        QTRY_VERIFY(poWyjatku);
        // Exactly one error box per exception.
        QCOMPARE(dialogi.IleBledow(), 1);
        QVERIFY(dialogi.BylTekst(QStringLiteral("Wystąpił nieoczekiwany błąd !!!")));
        QVERIFY(dialogi.BylTekst(rodzaj == 0 ? QStringLiteral("PRZYCZYNA BŁĘDU:\rplik zajęty")
                                             : QStringLiteral("nieznany wyjątek")));
    }
};

// main is written out instead of using QTEST_MAIN, so that the application object is a TAplikacja.
int main(int argc, char* argv[]) {
    TAplikacja aplikacja(argc, argv);
    TestAplikacja test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_aplikacja.moc"
