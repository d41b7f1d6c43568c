// A name added to a list of categories takes its place in the list's order, letter case aside:
// the start wizard's expense list and the add dialog's "Na co" list.

#include "ui/dialogs/FormDodajWpis.h"
#include "ui/dialogs/FormKreatorStartowy.h"

#include "DialogiTestowe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QStringList Nazwy(const QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
}

}  // namespace

class TestSortowanieKategorii : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Lower-case names were put after every capital by a case-sensitive re-sort.
    void kreatorSortujeBezWzgleduNaWielkoscLiter_data() {
        QTest::addColumn<QString>("nowa");
        QTest::addColumn<QStringList>("oczekiwane");
        QTest::newRow("mała litera") << "bilety" << QStringList{"Auto", "bilety", "Czynsz", "jedzenie", "Zoo"};
        QTest::newRow("wielka litera") << "Bilety" << QStringList{"Auto", "Bilety", "Czynsz", "jedzenie", "Zoo"};
    }
    void kreatorSortujeBezWzgleduNaWielkoscLiter() {
        QFETCH(QString, nowa);
        QFETCH(QStringList, oczekiwane);
        TDialogiTestowe dialogi;
        using K = TFormKreatorStartowy;
        K k({QStringLiteral("Zoo"), QStringLiteral("jedzenie"), QStringLiteral("Czynsz"), QStringLiteral("Auto")},
            {QStringLiteral("Pensja")}, {{QStringLiteral("Portfel"), qMakePair(true, false)}});
        QVERIFY(k.Dalej());
        QCOMPARE(Nazwy(k.Lista(K::sKatWydatki)), (QStringList{"Auto", "Czynsz", "jedzenie", "Zoo"}));
        k.EdycjaNazwy(K::sKatWydatki)->setText(nowa);
        k.PrzyciskDodaj(K::sKatWydatki)->click();
        QCOMPARE(Nazwy(k.Lista(K::sKatWydatki)), oczekiwane);
        QCOMPARE(k.Lista(K::sKatWydatki)->currentItem()->text(), nowa);
    }

    // The add dialog's "+" puts the new category into the sorted list and selects it.
    void dialogDodawaniaSortujeNowaKategorie() {
        TDialogiTestowe dialogi;
        TFormDodajWydatki f;
        TDaneWpisu d;
        d.kategorie = {QStringLiteral("Auto"), QStringLiteral("Czynsz"), QStringLiteral("Jedzenie")};
        d.oszczednosci = {{QStringLiteral("1"), QStringLiteral("Portfel"), QStringLiteral("100,00")}};
        d.osoby = {QStringLiteral("Jan Kowalski")};
        d.kiedy = QDateTime(QDate(2024, 3, 5), QTime(8, 15));
        f.Wczytaj(d);
        f.DodajKategorie = [](TTabele) { return QStringLiteral("Bilety"); };
        f.btn_DodajKategorie->click();
        QStringList t;
        for (int i = 0; i < f.cb_Kategoria->count(); ++i) t << f.cb_Kategoria->itemText(i);
        QCOMPARE(t, (QStringList{"Auto", "Bilety", "Czynsz", "Jedzenie"}));
        QCOMPARE(f.cb_Kategoria->currentText(), QStringLiteral("Bilety"));
    }
};

QTEST_MAIN(TestSortowanieKategorii)
#include "test_sortowanie_kategorii.moc"
