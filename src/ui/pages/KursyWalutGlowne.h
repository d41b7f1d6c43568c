#pragma once
// The two currency buttons of the page "Narzędzia": the table of the national bank's average
// rates with what the user's savings would buy, and the converter, both in the main grid.
// The table is fetched in the background at every click (unless a fetch runs); the grid shows
// a waiting line until it is read and then the chosen view, unless the user has gone on to
// another view meanwhile.

#include <QObject>

#include <memory>

class TUslugiOkna;
class TGrid;
class TKursyWalut;

class TKursyWalutGlowne : public QObject {
public:
    explicit TKursyWalutGlowne(TUslugiOkna& okno);
    ~TKursyWalutGlowne() override;

    void PodlaczPrzyciski();
    void btn_Narzedzia_KursyWalutClick();
    void btn_Narzedzia_PrzelicznikWalutClick();

    // The window's one rate object; nullptr before the first click.
    TKursyWalut* KursyWalut() const { return fKursyWalut.get(); }

    // The converter's cells: the values in column 2 of rows 3 to 5, the results in rows 6 and 7.
    static constexpr int kKolWartosc = 2;
    static constexpr int kWierszZ = 3;
    static constexpr int kWierszNa = 4;
    static constexpr int kWierszKwota = 5;
    static constexpr int kWierszWynik = 6;
    static constexpr int kWierszOdwrotny = 7;
    // Re-reads the converter's inputs and writes both results.
    void Przelicz();

private:
    enum class TWidok { Tabela, Przelicznik };
    void Rozpocznij(TWidok widok);
    void PrzygotujGrid(int kolumny, int wiersze);
    void PokazOczekiwanie();
    bool GridCzekaNaKursy() const;
    void PoPobraniu();
    void PokazTabele();
    void PokazPrzelicznik();
    double Oszczednosci() const;
    // The day of the table, and why it is not the newest when a download failed.
    QString WierszDnia() const;
    TGrid& Grid() const;

    TUslugiOkna& fOkno;
    std::unique_ptr<TKursyWalut> fKursyWalut;
    TWidok fWidok = TWidok::Tabela;
};
