// The fast cell texts of the grid views write exactly what the program's common formatters write:
// amounts, dates, ids and plain numbers, including the values where rounding could part them.

#include "collections/WidokiTeksty.h"
#include "util/FunkcjeWspolne.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

class TestWidokiTeksty : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UstawFormatyProgramu(); }

    void kwoty_data() {
        QTest::addColumn<double>("wartosc");
        // Each row is named by the value with 17 significant digits, so every row name is distinct
        // and shows the exact double. The values include signed zero and third-decimal halves such
        // as 0.125 and 2.675, which sit just off the midpoint in binary. They also include
        // 4503599627370495.5, just under 2^52, where doubles step by 0.5, plus NaN and infinity.
        for (double v : {0.0, -0.0, 12.5, -12.5, 0.1, 1234.5, 0.125, 0.375, 2.675, 1.005, -0.004, -0.005, -0.006,
                         99.995, 1e15, -1e15, 123456789.125, 4503599627370495.5, 1e-9,
                         std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
            QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
    }
    void kwoty() {
        QFETCH(double, wartosc);
        // The fast text must match the common formatter character for character, so separators and
        // rounding must agree as well as digits.
        QCOMPARE(WidokiTeksty::Kwota(wartosc), FormatujLiczbe(wartosc));
    }

    void kwotyLosowe() {
        // The fixed seed makes the 20000 values the same on every run, so a failing value comes
        // back when the test is rerun.
        QRandomGenerator los(42);
        for (int i = 0; i < 20000; ++i) {
            // Cents, thirds and arbitrary doubles of every size.
            const double v = i % 3 == 0   ? los.bounded(20000000) / 100.0 - 100000.0
                             : i % 3 == 1 ? los.bounded(3000000) / 3.0 - 500000.0
                                          : (los.generateDouble() - 0.5) * std::pow(10.0, los.bounded(14));
            QCOMPARE(WidokiTeksty::Kwota(v), FormatujLiczbe(v));
        }
    }

    void daty() {
        QRandomGenerator los(7);
        // The fixed values include day fractions a hair under a whole day, where rounding the time
        // of day could carry over into the next date.
        QList<double> wartosci{0.0, 2.0, -1.25, 45000.999999, 45000.9999999999, 45351.343, -693593.0, 2958465.9999,
                               2958465.99999999, 2958466.0, -693594.0, std::numeric_limits<double>::quiet_NaN()};
        // Random values cover [-693600, 2958400), the span around the fixed edge values.
        for (int i = 0; i < 20000; ++i) wartosci << (los.generateDouble() * 3652000.0 - 693600.0);
        for (double v : wartosci) {
            const TDateTime d(v);
            QCOMPARE(WidokiTeksty::Data(d), d.NaTekstBazy());
        }
    }

    void liczbyCalkowite() {
        // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit an
        // int, so negating it would give a wider type.
        for (int v : {0, 1, -1, 42, 1001, -2147483647 - 1, 2147483647})
            QCOMPARE(WidokiTeksty::Calkowita(v), QString::number(v));
    }

    void liczbyNajkrotsze_data() {
        QTest::addColumn<double>("wartosc");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("całe") << 4.0 << "4";
        QTest::newRow("grosze") << 3.99 << "3,99";
        QTest::newRow("ujemne") << -0.5 << "-0,5";
        // Negative zero must come out without a sign, and decimals use a comma.
        QTest::newRow("ujemne zero") << -0.0 << "0";
        QTest::newRow("duże") << 2147483647.0 << "2147483647";
        // Small values are written in fixed notation, not with an exponent.
        QTest::newRow("małe") << 0.00001 << "0,00001";
    }
    void liczbyNajkrotsze() {
        QFETCH(double, wartosc);
        QFETCH(QString, tekst);
        QCOMPARE(WidokiTeksty::Liczba(wartosc), tekst);
    }
};

QTEST_MAIN(TestWidokiTeksty)
#include "test_widoki_teksty.moc"
