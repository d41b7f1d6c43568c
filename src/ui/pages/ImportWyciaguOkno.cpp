#include "ui/pages/ImportWyciaguOkno.h"

#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "ui/dialogs/FormImporterPlikowCSV.h"
#include "ui/pages/Widoki.h"
#include "ui/pages/Wpisy.h"
#include "ui/ribbon/Wstazka.h"
#include "ui/window/Modalne.h"
#include "ui/window/UslugiOkna.h"
#include "ui/window/ZapisTabel.h"
#include "util/Dialogi.h"
#include "util/Opcje.h"

#include <QAction>

TImportWyciaguOkno::TImportWyciaguOkno(TUslugiOkna& okno) : QObject(okno.Okno()), fOkno(okno) {}

void TImportWyciaguOkno::PodlaczPrzyciski() {
    TWstazka* w = fOkno.Wstazka();
    if (!w) return;
    if (QAction* a = w->Pozycja(QStringLiteral("ImportujdanezplikuCSV1"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &TImportWyciaguOkno::ImportujdanezplikuCSV1Click);
    }
}

void TImportWyciaguOkno::ImportujdanezplikuCSV1Click() {
    TProjektDB* db = fOkno.DB();
    TKolekcjeDanych* k = db ? db->Kolekcje() : nullptr;
    if (!k) return;
    TOpcje* opcje = fOkno.Opcje();
    fOkno.WlaczTimerZlecenStalych(false);
    TFormImporterPlikowCSV okno(*k, fOkno.Okno());
    if (const QString blad = okno.Import().Slowniki().BladStartu(); !blad.isEmpty()) {
        PokazBlad(blad);
        fOkno.WlaczTimerZlecenStalych(true);
        return;
    }
    if (opcje) okno.UstawMaksymalnaDlugoscKwot(opcje->MaxNumberLength());
    // A category a statement names and the household lacks is added as everywhere else.
    if (fOkno.Wpisy()) okno.DodajKategorie = fOkno.Wpisy()->DodajKategorie;
    if (PokazModalnie(okno) != QDialog::Accepted) {
        fOkno.WlaczTimerZlecenStalych(true);
        return;
    }

    const TWynikImportu wynik = okno.Import().Importuj(opcje ? opcje->FolderZalacznikow() : QString());
    if (!wynik.Blad.isEmpty()) PokazBlad(wynik.Blad);
    if (wynik.Dodano > 0) {
        // The entries and the savings they moved are saved together or not at all: saved alone,
        // the savings would hold money whose entries a crash could lose.
        const bool zapisz = opcje && (opcje->AutomatycznieZapisujWydatki() || opcje->AutomatycznieZapisujPrzychody() ||
                                      opcje->AutomatycznieZapisujOszczednosci());
        if (zapisz) {
            try {
                QList<QPair<TTabele, QStringList>> raporty;
                okno.Import().ZapiszImport(*db, &raporty);
                // One report for each table whose save said something, under that table's name.
                for (const auto& [tabela, linie] : raporty)
                    Dialogi().Pokaz(TKomunikat{
                        QStringLiteral("Raport z przebiegu zapisu ") +
                            (db->PlikiDB() ? db->PlikiDB()->PobierzCaptionTabeli(tabela) : QString()) +
                            QStringLiteral(" do bazy:\r") + linie.join(QLatin1Char('\r')) +
                            QStringLiteral("\rZapis danych NIE do końca zakończony - przeczytaj uważnie powyższe komunikaty."),
                        Tytuly::Informacja, TIkona::Ostrzezenie, pOk, pOk});
            } catch (const EBladBazy& e) {
                PokazBlad(QStringLiteral("Nie udało się zapisać zaimportowanych danych do bazy !!!\rZmiany pozostają w "
                                         "programie jako niezapisane.\r\rPRZYCZYNA BŁĘDU:\r") +
                          e.Tekst());
            }
        }
        for (TTabele t : {Wydatki, Przychody, Oszczednosci})
            if (k->ZmienionoINiezapisano(t) && fOkno.Wpisy()) fOkno.Wpisy()->UstawZeZmodyfikowano(t);
        // The view on screen is filled again from the lists, which now hold the new entries,
        // saved or not: showing it anew would find it unchanged when saved (and keep the old rows)
        // or offer to read it back from the file when not (and drop the import).
        if (const TTabele t = db->WyswietlanaTabela(); t != Pusta && fOkno.Widoki()) fOkno.Widoki()->WypelnijTabele(t);
        fOkno.OdswiezPasekStanu();
        if (fOkno.Zapis()) fOkno.Zapis()->OdswiezPrzyciskiZapisu();
    }
    fOkno.WlaczTimerZlecenStalych(true);
}
