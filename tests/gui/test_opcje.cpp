// The options dialog: filling from and copying back into the settings, the password, backup and
// auto-save handlers, the closing checks and the modules list.

#include "util/Opcje.h"
#include "ui/dialogs/EdytorSciezki.h"
#include "ui/dialogs/FormOpcje.h"
#include "util/Rejestr.h"

#include "DialogiTestowe.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// Each test slot gets a fresh temporary folder from init and loses it in cleanup. The dialog and
// settings objects are built inside each slot, so no form state carries from one test to the next.
class TestOpcje : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> fKatalog;

private Q_SLOTS:
    // QtTest calls init before every test function, including once per data row, and calls cleanup
    // after it.
    void init() {
        fKatalog = std::make_unique<QTemporaryDir>();
        QVERIFY(fKatalog->isValid());
        // The config home is pointed into the temporary folder before any settings object or
        // dialog exists. Anything the code under test keeps under that home then lands in the
        // test's own folder and is removed with it.
        qputenv("XDG_CONFIG_HOME", fKatalog->filePath(QStringLiteral("config")).toUtf8());
    }
    // Resetting the pointer destroys the QTemporaryDir, which deletes the folder and everything
    // written into it.
    void cleanup() { fKatalog.reset(); }

    // Each row holds the stored number and the choice the dialog must show. The 0 and 7 rows
    // expect 2, the same choice as a stored 2, and that 2 is also what the dialog writes back.
    void wykorzystaniePrzychodow_data() {
        QTest::addColumn<int>("zapisana");
        QTest::addColumn<int>("wybrana");
        QTest::newRow("0 poza zakresem") << 0 << 2;
        QTest::newRow("1 nie pokazuj") << 1 << 1;
        QTest::newRow("2 aktualne") << 2 << 2;
        QTest::newRow("3 ubiegły miesiąc") << 3 << 3;
        QTest::newRow("7 poza zakresem") << 7 << 2;
    }
    // Only the stored number is set here. It reaches the dialog through a freshly built TOpcje, so
    // the row shows both the fallback on load and the value saved afterwards.
    void wykorzystaniePrzychodow() {
        QFETCH(int, zapisana);
        QFETCH(int, wybrana);
        ZapiszLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("WidokWykorzystaniaPrzychodow"), zapisana);
        TOpcje opcje;
        TFormOpcje f;
        f.WczytajOpcje(opcje);
        QCOMPARE(f.WidokWykorzystaniaPrzychodow(), wybrana);
        // Only the radio button for choice 2 is checked directly, and it must be on exactly in the
        // rows that expect 2.
        QCOMPARE(f.rb_AktualnePrzychody->isChecked(), wybrana == 2);
        f.ZapiszOpcje(opcje);
        // Reading back with a default of -1 separates "not written" from every valid choice. For
        // the 7 row the trace is stored 7, shown 2, written 2.
        opcje.ZapiszUstawieniaDoRejestru();
        QCOMPARE(CzytajLiczbe(HKEY_CURRENT_USER, KLUCZ_PROGRAMU, QStringLiteral("WidokWykorzystaniaPrzychodow"), -1), wybrana);
    }

    // Every control goes back into the settings as it was filled.
    void wczytajIZapisz() {
        // The source settings are filled from a TOpcje whose remaining properties keep their
        // defaults. The checks at the end therefore also cover properties never set here: planned
        // income, overdue planned payments, and expense and savings auto-save.
        TOpcje zrodlo;
        zrodlo.SetPamietajPolozenieOkna(false);
        zrodlo.SetPrzyciagajOknoDoKrawedziEkranu(true);
        zrodlo.SetSprawdzajPolozenieBazyDanych(false);
        zrodlo.SetZabezpieczHaslem(true);
        zrodlo.SetHaslo(QStringLiteral("Zażółć gęślą"));
        zrodlo.SetPokazujPlanowaneWydatki(true);
        zrodlo.SetPokazujLokatyWOszczednosciach(true);
        zrodlo.SetPrzechodzacMiedzyZakladkamiZmieniajDane(true);
        zrodlo.SetTworzKopieDanychPoUruchomieniu(true);
        zrodlo.SetFolderKopiiDanych(fKatalog->filePath(QStringLiteral("kopie")));
        zrodlo.SetInformujOLokatachPoTerminie(false);
        zrodlo.SetZezwolNaUruchamianieTylkoJednejKopii(false);
        zrodlo.SetWidokWykorzystaniaPrzychodow(3);
        zrodlo.SetAutomatycznieZapisujPrzychody(false);
        zrodlo.SetFolderZalacznikow(fKatalog->filePath(QStringLiteral("zalaczniki")));
        TFormOpcje f;
        f.WczytajOpcje(zrodlo);
        // Loading puts the stored password into both edits, so the two already agree when the
        // dialog is later closed.
        QCOMPARE(f.e_Haslo->text(), QStringLiteral("Zażółć gęślą"));
        QCOMPARE(f.e_PotwierdzHaslo->text(), QStringLiteral("Zażółć gęślą"));

        // A second, untouched TOpcje receives the copy, so each checked value has to come from the
        // controls rather than from the source object.
        TOpcje cel;
        f.ZapiszOpcje(cel);
        QCOMPARE(cel.PamietajPolozenieOkna(), false);
        QCOMPARE(cel.PrzyciagajOknoDoKrawedziEkranu(), true);
        QCOMPARE(cel.SprawdzajPolozenieBazyDanych(), false);
        QCOMPARE(cel.ZabezpieczHaslem(), true);
        QCOMPARE(cel.Haslo(), QStringLiteral("Zażółć gęślą"));
        QCOMPARE(cel.PokazujPlanowaneWydatki(), true);
        // This property was never set on the source object, so false here is the default carried
        // through the dialog.
        QCOMPARE(cel.PokazujPlanowanePrzychody(), false);
        QCOMPARE(cel.PokazujLokatyWOszczednosciach(), true);
        QCOMPARE(cel.PrzechodzacMiedzyZakladkamiZmieniajDane(), true);
        QCOMPARE(cel.TworzKopieDanychPoUruchomieniu(), true);
        QCOMPARE(cel.FolderKopiiDanych(), fKatalog->filePath(QStringLiteral("kopie")));
        QCOMPARE(cel.InformujOPlanowanychPlatnosciachPoTerminie(), true);
        QCOMPARE(cel.InformujOLokatachPoTerminie(), false);
        QCOMPARE(cel.ZezwolNaUruchamianieTylkoJednejKopii(), false);
        QCOMPARE(cel.WidokWykorzystaniaPrzychodow(), 3);
        QCOMPARE(cel.AutomatycznieZapisujWydatki(), true);
        QCOMPARE(cel.AutomatycznieZapisujPrzychody(), false);
        QCOMPARE(cel.AutomatycznieZapisujOszczednosci(), true);
        QCOMPARE(cel.FolderZalacznikow(), fKatalog->filePath(QStringLiteral("zalaczniki")));
    }

    // A character the 8-bit code page cannot hold does not survive into the settings.
    void hasloWPostaci8Bitowej() {
        // The password is typed straight into the edit without loading any settings. ZapiszOpcje
        // is expected to pass it through the code page 1250 conversions.
        TFormOpcje f;
        f.e_Haslo->setText(QStringLiteral("ab€ć中"));
        TOpcje cel;
        f.ZapiszOpcje(cel);
        // The expected value comes from the same pair of conversion helpers, so it does not fix
        // what replaces the lost character. The next two checks pin that the first four characters
        // survive and the last one does not.
        QCOMPARE(cel.Haslo(), ZeStronyKodowej1250(NaStronaKodowa1250(QStringLiteral("ab€ć中"))));
        QVERIFY(cel.Haslo().startsWith(QStringLiteral("ab€ć")));
        QVERIFY(!cel.Haslo().contains(QStringLiteral("中")));
    }

    // The four rows cover every combination of the two boxes. With protection off, everything is
    // disabled and masked even when showing characters is ticked. With both on, only the
    // confirmation is disabled and both edits show plain text.
    void stanKontrolekHasla_data() {
        QTest::addColumn<bool>("zabezpiecz");
        QTest::addColumn<bool>("znaki");
        QTest::addColumn<bool>("hasloAktywne");
        QTest::addColumn<bool>("potwierdzenieAktywne");
        QTest::addColumn<bool>("jawnie");
        QTest::newRow("wyłączone") << false << false << false << false << false;
        QTest::newRow("wyłączone, pokaż znaki") << false << true << false << false << false;
        QTest::newRow("hasło") << true << false << true << true << false;
        QTest::newRow("hasło, pokaż znaki") << true << true << true << false << true;
    }
    // The form is never shown, so the checks rely on the boxes' toggle handlers updating the other
    // controls at once. Protection is set before the show-characters box.
    void stanKontrolekHasla() {
        QFETCH(bool, zabezpiecz);
        QFETCH(bool, znaki);
        QFETCH(bool, hasloAktywne);
        QFETCH(bool, potwierdzenieAktywne);
        QFETCH(bool, jawnie);
        TFormOpcje f;
        f.cb_ZabezpieczHaslem->setChecked(zabezpiecz);
        f.cb_PokazZnaki->setChecked(znaki);
        QCOMPARE(f.e_Haslo->isEnabled(), hasloAktywne);
        QCOMPARE(f.lbl_Haslo->isEnabled(), hasloAktywne);
        QCOMPARE(f.cb_PokazZnaki->isEnabled(), hasloAktywne);
        QCOMPARE(f.lbl_WielkoscLiter->isEnabled(), hasloAktywne);
        QCOMPARE(f.lnk_SilaHasla->isEnabled(), hasloAktywne);
        QCOMPARE(f.e_PotwierdzHaslo->isEnabled(), potwierdzenieAktywne);
        QCOMPARE(f.lbl_Potwierdz->isEnabled(), potwierdzenieAktywne);
        const auto tryb = jawnie ? QLineEdit::Normal : QLineEdit::Password;
        QCOMPARE(f.e_Haslo->echoMode(), tryb);
        QCOMPARE(f.e_PotwierdzHaslo->echoMode(), tryb);
    }

    // Only two rows close with differing texts. With characters shown, the confirmation is
    // overwritten by the password. In first-run mode, the form closes even though the two differ.
    void zamkniecieHasla_data() {
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<QString>("potwierdzenie");
        QTest::addColumn<bool>("znaki");
        QTest::addColumn<bool>("pierwszeUruchomienie");
        QTest::addColumn<bool>("zamknieto");
        QTest::newRow("zgodne") << QStringLiteral("Tajne") << QStringLiteral("Tajne") << false << false << true;
        QTest::newRow("różne") << QStringLiteral("Tajne") << QStringLiteral("Tajna") << false << false << false;
        QTest::newRow("inna wielkość liter") << QStringLiteral("Tajne") << QStringLiteral("tajne") << false << false << false;
        // With the characters shown, the confirmation follows the password.
        QTest::newRow("pokaż znaki") << QStringLiteral("Tajne") << QStringLiteral("xxx") << true << false << true;
        QTest::newRow("bez zakładek") << QStringLiteral("Tajne") << QStringLiteral("Tajna") << false << true << true;
    }
    void zamkniecieHasla() {
        QFETCH(QString, haslo);
        QFETCH(QString, potwierdzenie);
        QFETCH(bool, znaki);
        QFETCH(bool, pierwszeUruchomienie);
        QFETCH(bool, zamknieto);
        // The recorder collects the messages the form raises, so a refusal can be checked for its
        // count, title and text.
        TDialogiTestowe dialogi;
        TFormOpcje f;
        if (pierwszeUruchomienie) f.UstawTrybPierwszegoUruchomienia();
        f.cb_ZabezpieczHaslem->setChecked(true);
        // The confirmation is filled first and the password last. In the show-characters row this
        // shows the confirmation follows later typing in the password, not just a copy made when
        // the box is ticked.
        f.e_PotwierdzHaslo->setText(potwierdzenie);
        f.cb_PokazZnaki->setChecked(znaki);
        f.e_Haslo->setText(haslo);
        if (znaki) QCOMPARE(f.e_PotwierdzHaslo->text(), haslo);
        // accept() runs the closing checks. A refused close leaves result() at its initial
        // Rejected value, because the dialog was never shown.
        f.accept();
        QCOMPARE(f.result() == QDialog::Accepted, zamknieto);
        if (zamknieto) {
            QVERIFY(dialogi.Pusto());
        } else {
            QCOMPARE(dialogi.Ile(), 1);
            QCOMPARE(dialogi.Ostatni().tytul, Tytuly::Blad);
            QCOMPARE(dialogi.Ostatni().tekst, QStringLiteral("Podane hasła nie są takie same !!!"));
        }
    }

    void zamkniecieFolderuKopii_data() {
        QTest::addColumn<QString>("folder");  // relative to the test folder; "<plik>/x" lies under a file
        QTest::addColumn<bool>("zamknieto");
        QTest::newRow("istnieje") << QStringLiteral("kopie") << true;
        QTest::newRow("do utworzenia") << QStringLiteral("nowe/kopie/bazy") << true;
        QTest::newRow("nie da się utworzyć") << QStringLiteral("plik/kopie") << false;
        QTest::newRow("puste") << QString() << false;
    }
    void zamkniecieFolderuKopii() {
        QFETCH(QString, folder);
        QFETCH(bool, zamknieto);
        // A real backup folder and a plain file named "plik" are made first. The "plik/kopie" row
        // then asks for a folder beneath a regular file, which cannot be created.
        QVERIFY(QDir().mkpath(fKatalog->filePath(QStringLiteral("kopie"))));
        QFile plik(fKatalog->filePath(QStringLiteral("plik")));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.close();
        // An empty row keeps the path empty. Passing it through filePath would instead name the
        // temporary folder itself, which exists.
        const QString sciezka = folder.isEmpty() ? QString() : fKatalog->filePath(folder);
        TDialogiTestowe dialogi;
        TFormOpcje f;
        f.cb_TworzKopie->setChecked(true);
        f.e_FolderKopii->UstawTekst(sciezka);
        f.accept();
        QCOMPARE(f.result() == QDialog::Accepted, zamknieto);
        if (zamknieto) {
            QVERIFY(dialogi.Pusto());
            // On success the folder exists afterwards, so for "nowe/kopie/bazy" the closing check
            // created all three missing levels.
            QVERIFY(QFileInfo(sciezka).isDir());
        } else {
            // The empty path and the path that cannot be created are both refused with this same
            // message.
            QCOMPARE(dialogi.Ostatni().tekst,
                     QStringLiteral("Wskazany folder, do którego tworzone będą kopie bazy danych nie istnieje !!!"));
        }
    }

    // On a fresh form the backup box is off, so the folder edit starts disabled. Ticking the box
    // enables both the edit and its label.
    void kopiaWlaczaFolder() {
        TFormOpcje f;
        QVERIFY(!f.e_FolderKopii->isEnabled());
        f.cb_TworzKopie->setChecked(true);
        QVERIFY(f.e_FolderKopii->isEnabled());
        QVERIFY(f.lbl_FolderKopii->isEnabled());
    }

    // click() is used rather than setChecked so the user-click handlers run. Those handlers tie
    // the "all" box to the three per-table boxes.
    void autozapis() {
        TOpcje opcje;  // all three on by default
        TFormOpcje f;
        f.WczytajOpcje(opcje);
        QCheckBox* tabele[] = {f.cb_AutozapisWydatki, f.cb_AutozapisPrzychody, f.cb_AutozapisOszczednosci};
        QVERIFY(f.cb_AutozapisWszystkie->isChecked());
        // When all three are on, "all" is ticked and each per-table box stays checked but locked.
        for (QCheckBox* cb : tabele) QVERIFY(cb->isChecked() && !cb->isEnabled());

        // Unticking "all" frees the three without changing them.
        f.cb_AutozapisWszystkie->click();
        for (QCheckBox* cb : tabele) QVERIFY(cb->isChecked() && cb->isEnabled());

        // Unticking one table disables only that table's label, and "all" stays off.
        f.cb_AutozapisPrzychody->click();
        QVERIFY(!f.cb_AutozapisPrzychody->isChecked());
        QVERIFY(!f.lbl_AutozapisPrzychody->isEnabled());
        QVERIFY(f.lbl_AutozapisWydatki->isEnabled());
        QVERIFY(!f.cb_AutozapisWszystkie->isChecked());

        // Ticking "all" by hand ticks the three and locks them.
        f.cb_AutozapisWszystkie->click();
        // "All" re-ticks and locks the three. The income label comes back on, so a label follows
        // its box's checked state, not whether the box is enabled.
        for (QCheckBox* cb : tabele) QVERIFY(cb->isChecked() && !cb->isEnabled());
        QVERIFY(f.lbl_AutozapisPrzychody->isEnabled());

        // Ticking the last of the three by hand ticks "all" as well.
        f.cb_AutozapisWszystkie->click();
        f.cb_AutozapisOszczednosci->click();
        // With "all" just unticked and savings cleared, "all" stays off. Re-ticking savings while
        // the other two are still on turns "all" back on.
        QVERIFY(!f.cb_AutozapisWszystkie->isChecked());
        f.cb_AutozapisOszczednosci->click();
        QVERIFY(f.cb_AutozapisWszystkie->isChecked());
    }

    // Options mode opens on the main-window page, shows the file edit and hides the folder edit.
    // It also keeps the database-location box with its full label.
    void trybOpcji() {
        TFormOpcje f;
        f.UstawTrybOpcji();
        QCOMPARE(f.windowTitle(), QStringLiteral("Opcje"));
        QCOMPARE(f.pgcntrl_Opcje->currentIndex(), int(TFormOpcje::sOknoGlowne));
        QVERIFY(!f.TrybPierwszegoUruchomienia());
        // isHidden tests the explicit hide flag. A widget of a dialog that was never shown is not
        // visible either way, so isVisible could not tell these controls apart.
        QVERIFY(!f.cb_SprawdzajPolozenie->isHidden());
        QVERIFY(!f.e_PlikDanych->isHidden());
        QVERIFY(f.e_FolderDanych->isHidden());
        QCOMPARE(f.cb_SprawdzajPolozenie->text(),
                 QStringLiteral("Sprawdzaj położenie bazy danych (wyświetlaj denerwujący komunikat przy starcie)"));
    }

    // The last field of each record decides the group: true goes under the used-modules item,
    // false under the other one.
    void moduly() {
        TFormOpcje f;
        f.WypelnijModuly({{QStringLiteral("Planer"), QStringLiteral("Moduł do zarządzania planowanymi transakcjami"),
                           QStringLiteral("1.0.0.31"), QStringLiteral("https://a.example/planer"), true},
                          {QStringLiteral("Lokaty"), QStringLiteral("Moduł do zarządzania lokatami"),
                           QStringLiteral("1.0.0.31"), QStringLiteral("https://a.example/lokaty"), false}});
        QCOMPARE(f.lv_Moduly->topLevelItemCount(), 2);
        QTreeWidgetItem* uzywane = f.lv_Moduly->topLevelItem(0);
        QTreeWidgetItem* inne = f.lv_Moduly->topLevelItem(1);
        QCOMPARE(uzywane->text(0), QStringLiteral("Używane moduły"));
        QCOMPARE(inne->text(0), QStringLiteral("Inne dostępne moduły"));
        QCOMPARE(uzywane->childCount(), 1);
        // Names in the first column are indented by two spaces under their group item.
        QCOMPARE(uzywane->child(0)->text(0), QStringLiteral("  Planer"));
        QCOMPARE(inne->childCount(), 1);
        // The description sits in column 1 and the page address in column 3. The header of column
        // 3 tells the user to double-click the entry.
        QCOMPARE(inne->child(0)->text(1), QStringLiteral("Moduł do zarządzania lokatami"));
        QCOMPARE(inne->child(0)->text(3), QStringLiteral("https://a.example/lokaty"));
        QCOMPARE(f.lv_Moduly->headerItem()->text(3), QStringLiteral("Strona WWW (kliknij dwukrotnie aby otworzyć)"));
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOpcje)
#include "test_opcje.moc"
