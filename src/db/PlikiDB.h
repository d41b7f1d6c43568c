#pragma once
// The data-file name and the storage name and caption of every table.

#include "records/WlasneTypyDanych.h"

#include <QString>
#include <QStringList>

class TPlikiDB {
public:
    explicit TPlikiDB(const QString& plikDanych);
    ~TPlikiDB();
    TPlikiDB(const TPlikiDB&) = default;
    TPlikiDB& operator=(const TPlikiDB&) = default;

    // The data file's full name.
    const QString& GetDataFile() const { return fDataFile; }
    // The mark of a Kasomir data file in SQLite's application_id ("KSMR"); the data file's type
    // in packaging/pl.trelbox.Kasomir.xml looks for the same four bytes.
    static constexpr int IdentyfikatorPlikuDanych = 0x4B534D52;

    // Storage name of a table; both standing-order values give "ZleceniaStale", both history
    // values "HistoriaZlecenStalych"; Pusta and PrzychodyIRozchody give the empty text.
    QString PobierzNazweTabeli(TTabele tabela) const;
    // Caption shown to the user; empty for Pusta and PrzychodyIRozchody.
    QString PobierzCaptionTabeli(TTabele tabela) const;
    // The eighteen captions of the tables in use, in the order of the database page.
    QStringList NazwyUzywanychTabel() const;
    // The table values in the order of NazwyUzywanychTabel.
    static const QList<TTabele>& UzywaneTabele();
    // "%s_%s.%s": caption, "yyyy-MM-dd_hh-mm-ss" of now, extension; empty for Pusta and
    // HistoriaPrzelewow.
    QString WygenerujNazwePlikuDoExportu(TTabele tabela, const QString& rozszerzenie) const;

    // Storage names.
    const QString& TabNameWydatki() const { return fTabNameWydatki; }
    const QString& TabNamePrzychody() const { return fTabNamePrzychody; }
    const QString& TabNameOszczednosci() const { return fTabNameOszczednosci; }
    const QString& TabNameKategorieWydatkow() const { return fTabNameKategorieWydatkow; }
    const QString& TabNameKategoriePrzychodow() const { return fTabNameKategoriePrzychodow; }
    const QString& TabNameKategorieOszczednosci() const { return fTabNameKategorieOszczednosci; }
    const QString& TabNameOsoby() const { return fTabNameOsoby; }
    const QString& TabNameHistoriaPrzelewowOszczednosci() const { return fTabNameHistoriaPrzelewowOszczednosci; }
    const QString& TabNameZleceniaStale() const { return fTabNameZleceniaStale; }
    const QString& TabNameHistoriaZlecenStalych() const { return fTabNameHistoriaZlecenStalych; }
    const QString& TabNameStanOszczednosci() const { return fTabNameStanOszczednosci; }
    const QString& TabNamePlany() const { return fTabNamePlany; }
    const QString& TabNameOgraniczenia() const { return fTabNameOgraniczenia; }
    const QString& TabNameLokaty() const { return fTabNameLokaty; }
    const QString& TabNameHarmonogramyLokat() const { return fTabNameHarmonogramyLokat; }
    const QString& TabNameGrupyKategorii() const { return fTabNameGrupyKategorii; }

private:
    void Wyczysc();

    QString fDataFile;

    QString fTabNameWydatki;
    QString fTabNamePrzychody;
    QString fTabNameOszczednosci;
    QString fTabNameKategorieWydatkow;
    QString fTabNameKategoriePrzychodow;
    QString fTabNameKategorieOszczednosci;
    QString fTabNameOsoby;
    QString fTabNameHistoriaPrzelewowOszczednosci;
    QString fTabNameZleceniaStale;
    QString fTabNameHistoriaZlecenStalych;
    QString fTabNameStanOszczednosci;
    QString fTabNamePlany;
    QString fTabNameOgraniczenia;
    QString fTabNameLokaty;
    QString fTabNameHarmonogramyLokat;
    QString fTabNameGrupyKategorii;

    QString fTabCaptionWydatki;
    QString fTabCaptionPrzychody;
    QString fTabCaptionOszczednosci;
    QString fTabCaptionKategorieWydatkow;
    QString fTabCaptionKategoriePrzychodow;
    QString fTabCaptionKategorieOszczednosci;
    QString fTabCaptionOsoby;
    QString fTabCaptionHistoriaPrzelewowOszczednosci;
    QString fTabCaptionZleceniaStaleWydatki;
    QString fTabCaptionZleceniaStalePrzychody;
    QString fTabCaptionHistoriaZleceniaStaleWydatki;
    QString fTabCaptionHistoriaZleceniaStalePrzychody;
    QString fTabCaptionStanOszczednosci;
    QString fTabCaptionPlany;
    QString fTabCaptionOgraniczenia;
    QString fTabCaptionLokaty;
    QString fTabCaptionHarmonogramyLokat;
    QString fTabCaptionGrupyKategorii;
};
