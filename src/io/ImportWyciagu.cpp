#include "io/ImportWyciagu.h"

#include "collections/KolekcjeDanych.h"
#include "db/ProjektDB.h"
#include "io/DopasowaniaWyciagu.h"
#include "io/WartosciWyciagu.h"
#include "util/FunkcjeWspolne.h"
#include "util/Zalaczniki.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// A comment is at most this long in the preview and in the data file.
constexpr int kMaksymalnaDlugoscKomentarza = 256;

// A cell that still carries the quotes of a sloppy writer loses them.
QString BezCudzyslowow(QString s) {
    s = s.trimmed();
    if (s.startsWith(QLatin1Char('"'))) {
        s.remove(0, 1);
        if (s.endsWith(QLatin1Char('"'))) s.chop(1);
    }
    return s.trimmed();
}

// The list's own spelling of a text, compared without regard to letter case; "" when absent.
QString ZListy(const QStringList& lista, const QString& tekst) {
    for (const QString& t : lista)
        if (t.compare(tekst, Qt::CaseInsensitive) == 0) return t;
    return QString();
}

template <class T>
int NajwiekszeId(const TLista<T>& lista) {
    int n = 0;
    for (const auto& r : lista) n = std::max(n, r->Id());
    return n;
}

// How well a savings fits an account of a statement; larger is better, member by member.
struct TDopasowanieRachunku {
    bool dokladne = false;  // the account is named exactly as the savings
    bool numer = false;     // the account's number ends with a number the savings names
    int slowa = 0;          // words of the savings' name, every one of them in the account's name
    qsizetype dlugosc = 0;  // the length of the savings' name
    bool Pasuje() const { return dokladne || numer || slowa > 0; }
    auto operator<=>(const TDopasowanieRachunku&) const = default;
};

// Words of at least three characters: shorter ones ("i", "z", "PL") are found inside any name.
QStringList SlowaNazwy(const QString& nazwa) {
    QStringList slowa;
    QString slowo;
    for (QChar c : nazwa.toLower() + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            slowo += c;
            continue;
        }
        if (slowo.size() >= 3) slowa << slowo;
        slowo.clear();
    }
    return slowa;
}

// A savings fits an account when the account is named exactly as it, when the account's number
// ends with a number written in the savings' name or comment (its last four digits suffice), or
// when every word of the savings' name stands in the account's name ("Konto" in "eKonto
// osobiste").  A savings that does not fit gets nothing.
TDopasowanieRachunku DopasujRachunek(const QString& rachunek, const QString& opisOszczednosci, const QString& komentarz) {
    TDopasowanieRachunku d;
    const QString r = rachunek.simplified().toLower();
    const QString o = opisOszczednosci.simplified().toLower();
    if (o.isEmpty()) return d;
    d.dokladne = r == o;
    QString cyfry;
    for (QChar c : rachunek)
        if (c.isDigit()) cyfry += c;
    if (cyfry.size() >= 4) {
        const QString koncowka = cyfry.right(4);
        QString cyfryOpisu;
        for (QChar c : opisOszczednosci + QLatin1Char(' ') + komentarz)
            cyfryOpisu += c.isDigit() ? c : QLatin1Char(' ');
        for (const QString& liczba : cyfryOpisu.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            d.numer = d.numer || liczba.endsWith(koncowka);
    }
    const QStringList slowa = SlowaNazwy(o);
    if (!slowa.isEmpty() && std::all_of(slowa.begin(), slowa.end(), [&](const QString& s) { return r.contains(s); }))
        d.slowa = static_cast<int>(slowa.size());
    if (!d.Pasuje()) return TDopasowanieRachunku{};
    d.dlugosc = o.size();
    return d;
}

}  // namespace

// ---- lists ---------------------------------------------------------------------------------------

TSlownikiImportu TSlownikiImportu::Z(TKolekcjeDanych& k) {
    TSlownikiImportu s;
    s.KategorieWydatkow = k.PobierzOpisyKategorii(Kategorie_Wydatki, true, false);
    s.KategoriePrzychodow = k.PobierzOpisyKategorii(Kategorie_Przychody, true, false);
    s.Osoby = k.PobierzOpisyKategorii(TTabele::Osoby, true, false);
    for (const TWierszOszczednosci& w : k.UtworzTabliceOszczednosciZKwotami(true)) DodajUnikalny(w[1], s.Oszczednosci);
    return s;
}

QString TSlownikiImportu::BladStartu() const {
    const QString poczatek = QStringLiteral("Nie można importować danych !!!\r");
    if (KategorieWydatkow.isEmpty()) return poczatek + QStringLiteral("Utwórz najpierw kategorie wydatków.");
    if (KategoriePrzychodow.isEmpty()) return poczatek + QStringLiteral("Utwórz najpierw kategorie przychodów.");
    if (Osoby.isEmpty())
        return poczatek + QStringLiteral("Zdefiniuj najpierw osobę(y) dokonującą wydatków/przychodów.");
    if (Oszczednosci.isEmpty())
        return poczatek + QStringLiteral("Utwórz najpierw oszczędności mające możliwość zapłaty.");
    return QString();
}

QString TWierszImportu::OpisUwag() const {
    QStringList u;
    if (Uwagi & uBrakKwoty) u << QStringLiteral("brak kwoty");
    if (Uwagi & uZlaKwota) u << QStringLiteral("nieczytelna kwota");
    if (Uwagi & uKwotaZero) u << QStringLiteral("kwota 0");
    if (Uwagi & uBrakDaty) u << QStringLiteral("brak daty");
    if (Uwagi & uZlaData) u << QStringLiteral("nieczytelna data");
    if (Uwagi & uDuplikat) u << QStringLiteral("już w bazie");
    if (Uwagi & uPodejrzenie)
        u << QStringLiteral("podobna operacja w bazie z dnia ") + DataPodobnej.Formatuj(QStringLiteral("yyyy-MM-dd"));
    if (Uwagi & uPominietyRachunek) u << QStringLiteral("pominięty rachunek");
    if (Uwagi & uTekstZaCudzyslowem) u << QStringLiteral("tekst za cudzysłowem zamykającym");
    if (Uwagi & uInnaLiczbaKomorek)
        u << QStringLiteral("liczba komórek %1 zamiast %2 jak w nagłówku").arg(Komorek).arg(KomorekNaglowka);
    if (Uwagi & uOczekujaca) u << QStringLiteral("operacja oczekująca");
    if (Uwagi & uStorno) u << QStringLiteral("storno");
    if (Uwagi & uPrzelew) u << QStringLiteral("przelew między oszczędnościami");
    if (Uwagi & uDrugaStronaPrzelewu) u << QStringLiteral("druga strona przelewu z wiersza %1").arg(WierszPrzelewu);
    if (Uwagi & uKategoriaPliku) u << QStringLiteral("kategoria z pliku \"") + KategoriaPliku + QStringLiteral("\" nieznana");
    if (Uwagi & uInnaWaluta) u << QStringLiteral("kwota w walucie ") + Waluta;
    return u.join(QStringLiteral(", "));
}

// ---- the import ----------------------------------------------------------------------------------

TImportWyciagu::TImportWyciagu(TKolekcjeDanych& kolekcje)
    : fKolekcje(kolekcje), fSlowniki(TSlownikiImportu::Z(kolekcje)) {}

TImportWyciagu::~TImportWyciagu() = default;

void TImportWyciagu::UstawTabele(TTablicaCSV tabela, QList<TWierszCSV> wiersze) {
    fTabela = std::move(tabela);
    fOpisyWierszy = wiersze.size() == fTabela.size() ? std::move(wiersze) : QList<TWierszCSV>();
    const TRozpoznanyUklad r = MapowanieDlaTabeli(fTabela);
    fMapowanie = r.Mapowanie;
    fMapowanieUkladu = r.Mapowanie;
    fWierszNaglowka = r.WierszNaglowka;
    fWiersze.clear();
    fFormat = TFormatWyciagu::Csv;
}

void TImportWyciagu::UsunWiersze(int od, int ile) {
    if (od < 0 || ile <= 0 || od >= fTabela.size()) return;
    ile = std::min<int>(ile, static_cast<int>(fTabela.size()) - od);
    if (fOpisyWierszy.size() == fTabela.size()) fOpisyWierszy.remove(od, ile);
    fTabela.remove(od, ile);
}

QString TImportWyciagu::Komorka(int wiersz, int kolumna) const {
    if (kolumna < 0 || wiersz < 0 || wiersz >= fTabela.size() || kolumna >= fTabela[wiersz].size()) return QString();
    return fTabela[wiersz][kolumna];
}

QStringList TImportWyciagu::Rachunki() const {
    QStringList r;
    if (fMapowanie.KolumnaRachunku < 0) return r;
    for (int w = std::max(0, fMapowanie.OdWiersza - 1); w < fTabela.size(); ++w) {
        const QString k = BezCudzyslowow(Komorka(w, fMapowanie.KolumnaRachunku));
        if (!k.isEmpty() && !r.contains(k)) r << k;
    }
    return r;
}

QString TImportWyciagu::OszczednoscRachunku(const QString& rachunek) const {
    auto wybor = fUstawienia.OszczednosciRachunkow.constFind(rachunek);
    if (wybor != fUstawienia.OszczednosciRachunkow.constEnd()) return *wybor;
    auto dopasowanie = [&](const QString& opis) {
        const TOszczednosc* s = fKolekcje.PobierzOszczednoscDlaId(fKolekcje.PobierzIDOszczednosciPoOpisie(opis));
        return DopasujRachunek(rachunek, opis, s ? s->Komentarz() : QString());
    };
    // The chosen savings keeps every account that no other savings fits better: "Konto" must
    // not take the rows of "Konto oszczędnościowe", nor a savings the user did not choose the
    // rows of an account that names none.
    QString najlepsza = fUstawienia.Oszczednosc;
    TDopasowanieRachunku najlepiej =
        fSlowniki.Oszczednosci.contains(najlepsza) ? dopasowanie(najlepsza) : TDopasowanieRachunku{};
    for (const QString& o : fSlowniki.Oszczednosci) {
        const TDopasowanieRachunku d = dopasowanie(o);
        if (d.Pasuje() && d > najlepiej) {
            najlepiej = d;
            najlepsza = o;
        }
    }
    return najlepsza;
}

void TImportWyciagu::OdswiezSlowniki() { fSlowniki = TSlownikiImportu::Z(fKolekcje); }

QString TImportWyciagu::OszczednoscPasujaca(const QString& rachunek) const {
    auto wybor = fUstawienia.OszczednosciRachunkow.constFind(rachunek);
    if (wybor != fUstawienia.OszczednosciRachunkow.constEnd()) return *wybor;
    QString najlepsza;
    TDopasowanieRachunku najlepiej;
    for (const QString& o : fSlowniki.Oszczednosci) {
        const TOszczednosc* s = fKolekcje.PobierzOszczednoscDlaId(fKolekcje.PobierzIDOszczednosciPoOpisie(o));
        const TDopasowanieRachunku d = DopasujRachunek(rachunek, o, s ? s->Komentarz() : QString());
        if (d.Pasuje() && d > najlepiej) {
            najlepiej = d;
            najlepsza = o;
        }
    }
    return najlepsza;
}

void TImportWyciagu::ZbudujPodglad() {
    fWiersze.clear();
    if (!fPodpowiedzi) fPodpowiedzi = std::make_unique<TPodpowiedziKategorii>(fKolekcje);
    const TMapowanieWyciagu& m = fMapowanie;
    const bool wieleRachunkow = Rachunki().size() > 1;
    QHash<QString, QString> oszczednosciRachunkow;
    // The row above the first one imported is the header the cells are counted against.
    const bool sprawdzKomorki = fOpisyWierszy.size() == fTabela.size();
    const int naglowek = m.OdWiersza - 2;
    const int komorekNaglowka = sprawdzKomorki && naglowek >= 0 && naglowek < fTabela.size() ? fOpisyWierszy[naglowek].Komorek : 0;
    // A header ending with a separator has rows ending with one: then every cell more counts.
    // Without it, a separator after a row's last cell is a sloppy writer's and harmless.
    const bool naglowekZSeparatoremNaKoncu = komorekNaglowka > 0 && fTabela[naglowek][komorekNaglowka - 1].trimmed().isEmpty();

    for (int r = std::max(0, m.OdWiersza - 1); r < fTabela.size(); ++r) {
        TWierszImportu w;
        w.Wiersz = r + 1;

        // A quote left out or misplaced moves every later cell of the row by one: the balance
        // after the operation would stand in the amount column.  Such a row is shown, unchecked.
        if (sprawdzKomorki) {
            const TWierszCSV& opis = fOpisyWierszy[r];
            if (opis.TekstZaCudzyslowem) w.Uwagi |= uTekstZaCudzyslowem;
            bool dalejCos = naglowekZSeparatoremNaKoncu;
            for (int k = komorekNaglowka; k < opis.Komorek && !dalejCos; ++k) dalejCos = !fTabela[r][k].trimmed().isEmpty();
            if (komorekNaglowka > 0 && (opis.Komorek < komorekNaglowka || (opis.Komorek > komorekNaglowka && dalejCos))) {
                w.Uwagi |= uInnaLiczbaKomorek;
                w.Komorek = opis.Komorek;
                w.KomorekNaglowka = komorekNaglowka;
            }
        }

        // The amount: one signed column, or debits and credits (a debit is money out whichever
        // sign the bank writes it with).
        if (m.DwieKolumnyKwot()) {
            const QString obc = BezCudzyslowow(Komorka(r, m.KolumnaObciazen));
            const QString uzn = BezCudzyslowow(Komorka(r, m.KolumnaUznan));
            double o = 0.0, u = 0.0;
            if (obc.isEmpty() && uzn.isEmpty()) {
                w.Uwagi |= uBrakKwoty;
            } else if ((!obc.isEmpty() && !CzytajKwoteWyciagu(obc, o)) || (!uzn.isEmpty() && !CzytajKwoteWyciagu(uzn, u))) {
                w.Uwagi |= uZlaKwota;
            } else {
                w.MaKwote = true;
                w.Kwota = Zaokraglij(std::fabs(u) - std::fabs(o));
            }
        } else if (m.KolumnaKwoty >= 0) {
            const QString k = BezCudzyslowow(Komorka(r, m.KolumnaKwoty));
            if (k.isEmpty())
                w.Uwagi |= uBrakKwoty;
            else if (CzytajKwoteWyciagu(k, w.Kwota))
                w.MaKwote = true;
            else
                w.Uwagi |= uZlaKwota;
        } else {
            w.Uwagi |= uBrakKwoty;
        }
        if (w.MaKwote && w.Kwota == 0.0) w.Uwagi |= uKwotaZero;

        // The date: a cell that does not read is marked, never replaced by today.
        w.TekstDaty = BezCudzyslowow(Komorka(r, m.KolumnaDaty));
        if (w.TekstDaty.isEmpty())
            w.Uwagi |= uBrakDaty;
        else if (CzytajDateWyciagu(w.TekstDaty, m.FormatDaty, w.Data))
            w.MaDate = true;
        else
            w.Uwagi |= uZlaData;

        QStringList czesci;
        for (int k : m.KolumnyOpisu) {
            const QString c = BezCudzyslowow(Komorka(r, k)).simplified();
            if (!c.isEmpty()) czesci << c;
        }
        w.Komentarz = UsunZnakiSpecjalne(czesci.join(QLatin1Char(' '))).simplified().left(kMaksymalnaDlugoscKomentarza);

        w.Rachunek = BezCudzyslowow(Komorka(r, m.KolumnaRachunku));
        if (wieleRachunkow) {
            auto it = oszczednosciRachunkow.constFind(w.Rachunek);
            if (it == oszczednosciRachunkow.constEnd())
                it = oszczednosciRachunkow.insert(w.Rachunek, OszczednoscRachunku(w.Rachunek));
            w.Oszczednosc = *it;
            if (w.Oszczednosc.isEmpty()) w.Uwagi |= uPominietyRachunek;
        } else {
            w.Oszczednosc = fUstawienia.Oszczednosc;
        }
        w.Osoba = fUstawienia.Osoba;

        // The category: the file's cell when it names one of the household's; else what the
        // household's past proposes (see ZaproponujKategorie below), the file's cell a hint.
        const bool wydatek = w.Kwota <= 0.0;
        const QStringList& lista = wydatek ? fSlowniki.KategorieWydatkow : fSlowniki.KategoriePrzychodow;
        const QString zPliku = BezCudzyslowow(Komorka(r, m.KolumnaKategorii));
        const QString wLiscie = zPliku.isEmpty() ? QString() : ZListy(lista, zPliku);
        if (!wLiscie.isEmpty()) {
            w.Kategoria = wLiscie;
            w.Pewnosc = 100;
            w.Powod = QStringLiteral("kategoria z pliku");
        } else {
            w.KategoriaBanku = zPliku;
        }
        w.Wybor = w.Uwagi == 0;
        fWiersze.append(std::move(w));
    }
    ZaproponujKategorie();
    for (TWierszImportu& w : fWiersze) w.KategoriaProponowana = w.Kategoria;
    OznaczDuplikaty(fWiersze, fKolekcje);
    if (fFormat != TFormatWyciagu::Csv) UzupelnijZWyciagu();
}

void TImportWyciagu::ZaproponujKategorie() {
    QList<TZapytanieKategorii> zapytania;
    QList<qsizetype> ktore;
    for (qsizetype i = 0; i < fWiersze.size(); ++i) {
        const TWierszImportu& w = fWiersze[i];
        // A row whose cells may have shifted holds no category of the bank worth a hint.
        if (w.Pewnosc == 100 || !w.MaKwote || w.Kwota == 0.0 || (w.Uwagi & uInnaLiczbaKomorek)) continue;
        zapytania << TZapytanieKategorii{w.Komentarz, w.Kwota < 0.0, w.Kwota, w.MaDate ? w.Data.Data() : QDate(),
                                         w.KategoriaBanku};
        ktore << i;
    }
    const QList<TPropozycjaKategorii> propozycje =
        fPodpowiedzi->Zaproponuj(zapytania, fSlowniki.KategorieWydatkow, fSlowniki.KategoriePrzychodow);
    for (qsizetype j = 0; j < ktore.size(); ++j) {
        TWierszImportu& w = fWiersze[ktore[j]];
        const TPropozycjaKategorii& p = propozycje[j];
        w.Pewnosc = p.Pewnosc;
        w.Powod = p.Powod;
        if (!p.Kategoria.isEmpty()) {
            w.Kategoria = p.Kategoria;
            continue;
        }
        // Not sure enough: the chosen default, else none for the user to choose (a bank's own
        // word is no household category; the reason still names it).
        w.SprawdzKategorie = true;
        const bool wydatek = w.Kwota < 0.0;
        w.Kategoria = ZListy(wydatek ? fSlowniki.KategorieWydatkow : fSlowniki.KategoriePrzychodow,
                             wydatek ? fUstawienia.KategoriaWydatkow : fUstawienia.KategoriaPrzychodow);
        if (w.Powod.isEmpty() && !w.KategoriaBanku.isEmpty())
            w.Powod = QStringLiteral("kategoria banku: ") + w.KategoriaBanku;
    }
}

void TImportWyciagu::ZmienKategorie(int indeks, const QString& nowa, bool wszystkie) {
    if (indeks < 0 || indeks >= fWiersze.size()) return;
    const QString stara = fWiersze[indeks].Kategoria;
    fWiersze[indeks].Kategoria = nowa;
    if (!fWiersze[indeks].JestPrzelewem()) fWiersze[indeks].Uwagi &= ~unsigned(uPrzelew);
    if (!wszystkie || stara.isEmpty()) return;
    for (TWierszImportu& w : fWiersze)
        if (w.Kategoria.compare(stara, Qt::CaseInsensitive) == 0) w.Kategoria = nowa;
}

QString TImportWyciagu::TekstZlejKategorii(const QString& kategoria, int wiersz) {
    return QStringLiteral("Wybrana kategoria \"") + kategoria + QStringLiteral("\" (wiersz ") + QString::number(wiersz) +
           QStringLiteral(") nie jest poprawna. W programie nie ma zdefiniowanej takiej kategorii ani dla oszczędności "
                          "ani dla wydatków.");
}

QStringList TImportWyciagu::Waliduj() {
    for (TWierszImportu& w : fWiersze)
        if (!w.MaKwote || w.Kwota == 0.0) w.Wybor = false;
    QList<const TWierszImportu*> wybrane;
    for (const TWierszImportu& w : fWiersze)
        if (w.Wybor) wybrane << &w;
    if (wybrane.isEmpty()) return {QStringLiteral("Sprawdź czy wybrano co najmniej jedną pozycję do importu.")};

    QStringList b;
    const auto nr = [](const TWierszImportu* w) { return QString::number(w->Wiersz); };
    for (const TWierszImportu* w : wybrane)
        if (w->Kategoria.trimmed().isEmpty() && !w->JestPrzelewem()) b << QStringLiteral("Nie wybrano kategorii w wierszu ") + nr(w) + QLatin1Char('.');
    // An income needs an income category and an expense an expense category: the other kind's
    // name would be looked up in the wrong table.
    for (const TWierszImportu* w : wybrane) {
        if (w->Kategoria.trimmed().isEmpty() || w->JestPrzelewem()) continue;
        const QStringList& lista = w->Kwota > 0.0 ? fSlowniki.KategoriePrzychodow : fSlowniki.KategorieWydatkow;
        if (!lista.contains(w->Kategoria)) b << TekstZlejKategorii(w->Kategoria, w->Wiersz);
    }
    for (const TWierszImportu* w : wybrane) {
        if (w->Oszczednosc.trimmed().isEmpty())
            b << QStringLiteral("Nie wybrano oszczędności w wierszu ") + nr(w) + QLatin1Char('.');
        else if (!fSlowniki.Oszczednosci.contains(w->Oszczednosc))
            b << QStringLiteral("Wybrana oszczędność \"") + w->Oszczednosc + QStringLiteral("\" (wiersz ") + nr(w) +
                     QStringLiteral(") nie jest poprawna. W programie nie ma zdefiniowanej takiej oszczędności.");
        if (w->JestPrzelewem() && (!fSlowniki.Oszczednosci.contains(w->OszczednoscPrzelewu) || w->OszczednoscPrzelewu == w->Oszczednosc))
            b << QStringLiteral("Przelew w wierszu ") + nr(w) + QStringLiteral(" nie ma drugiej oszczędności \"") +
                     w->OszczednoscPrzelewu + QStringLiteral("\" różnej od \"") + w->Oszczednosc +
                     QStringLiteral("\". Wybierz kategorię, aby zaimportować go jako wydatek albo przychód.");
    }
    for (const TWierszImportu* w : wybrane) {
        if (w->MaDate) continue;
        // A cell that is there but does not read is named, so the user sees what to correct.
        if (w->TekstDaty.trimmed().isEmpty())
            b << QStringLiteral("Nie ustawiono daty w wierszu ") + nr(w) + QLatin1Char('.');
        else
            b << QStringLiteral("Wybrana data \"") + w->TekstDaty + QStringLiteral("\" (wiersz ") + nr(w) +
                     QStringLiteral(") nie jest poprawna. Ma nieprawidłowy format.");
    }
    for (const TWierszImportu* w : wybrane) {
        if (w->Osoba.trimmed().isEmpty())
            b << QStringLiteral("Nie wybrano osoby w wierszu ") + nr(w) + QLatin1Char('.');
        else if (!fSlowniki.Osoby.contains(w->Osoba))
            b << QStringLiteral("Wybrana osoba \"") + w->Osoba + QStringLiteral("\" (wiersz ") + nr(w) +
                     QStringLiteral(") nie jest poprawna. W programie nie ma zdefiniowanej takiej osoby.");
    }
    for (const TWierszImportu* w : wybrane)
        if (!w->Zalacznik.isEmpty() && !QFileInfo(w->Zalacznik).isFile())
            b << QStringLiteral("Wskazany w wierszu ") + nr(w) + QStringLiteral(" załącznik nie istnieje.");
    return b;
}

TWynikImportu TImportWyciagu::Importuj(const QString& folderZalacznikow) {
    TWynikImportu wynik;
    TKolekcjeDanych& k = fKolekcje;
    // New records take temporary ids above every id of their list until the file gives them
    // theirs; counted once, as a statement adds thousands.
    int idWydatku = NajwiekszeId(k.Wydatki()) + 1000;
    int idPrzychodu = NajwiekszeId(k.Przychody()) + 1000;
    int liczba = 0;
    for (const TWierszImportu& w : fWiersze) liczba += w.Wybor ? 1 : 0;
    std::vector<std::unique_ptr<TWydatek>> noweWydatki;
    std::vector<std::unique_ptr<TPrzychod>> nowePrzychody;

    for (const TWierszImportu& w : fWiersze) {
        if (!w.Wybor || w.JestPrzelewem()) continue;
        const double kwota = Zaokraglij(w.Kwota);
        const bool przychod = kwota > 0.0;
        const int idKatOszczednosci = k.PobierzIDKategoriiPoOpisie(w.Oszczednosc, Kategorie_Oszczednosci);
        const int idOsoby = k.PobierzIDKategoriiPoOpisie(w.Osoba, Osoby);
        const int idKategorii = k.PobierzIDKategoriiPoOpisie(w.Kategoria, przychod ? Kategorie_Przychody : Kategorie_Wydatki);
        const QString komentarz = UsunZnakiSpecjalne(w.Komentarz);

        QString zalacznik;
        if (!przychod && !w.Zalacznik.isEmpty()) {
            QString blad;
            if (folderZalacznikow.isEmpty() || !QFileInfo(folderZalacznikow).isDir())
                blad = QStringLiteral("W opcjach programu nie wskazano folderu, w którym składowane są załączniki.");
            else
                zalacznik = Zalaczniki::Kopiuj(w.Zalacznik, folderZalacznikow, Zegar::Teraz(), blad);
            if (zalacznik.isEmpty()) {
                wynik.Blad = QStringLiteral(
                                 "Nie można dodać nowej płatności !!!\rUpewnij się, że wskazany załącznik jest poprawny, "
                                 "że plik istnieje i że dostęp do pliku jest dozwolony.\rSprawdź też czy w opcjach "
                                 "wskazany jest folder do którego składowane są załączniki i czy masz uprawnienia do "
                                 "zapisu w tym folderze.\r\r") +
                             blad + QStringLiteral("\r\rImport przerwano w wierszu ") + QString::number(w.Wiersz) +
                             QStringLiteral(": dodano %1 z %2 wybranych pozycji.").arg(wynik.Dodano).arg(liczba);
                break;
            }
        }

        // The money first, as everywhere: a row counts as imported only once its savings moved.
        const int idOszczednosci = k.PobierzIDOszczednosciPoIdKategoriiOszczednosci(idKatOszczednosci);
        const double ile = std::fabs(kwota);
        if (fUstawienia.AktualizujOszczednosci) {
            bool przesunieto = false;
            QString przyczyna;
            try {
                przesunieto = przychod ? k.DodajDoOszczednosciWartosc(ile, idOszczednosci, false)
                                       : k.OdejmijZOszczednosciWartosc(ile, idOszczednosci, false);
            } catch (const EBladKolekcji& e) {
                przyczyna = e.Tekst();
            }
            if (!przesunieto) {
                wynik.Blad = QStringLiteral("Nie udało się zmienić stanu oszczędności \"") + w.Oszczednosc +
                             QStringLiteral("\" (wiersz ") + QString::number(w.Wiersz) + QStringLiteral(").") +
                             (przyczyna.isEmpty() ? QString() : QStringLiteral("\r") + przyczyna) +
                             QStringLiteral("\r\rImport przerwano: dodano %1 z %2 wybranych pozycji.")
                                 .arg(wynik.Dodano)
                                 .arg(liczba);
                break;
            }
            fDodane.insert(k.PobierzOszczednoscDlaId(idOszczednosci));
            fZmienionoOszczednosci = true;
        }
        if (przychod) {
            nowePrzychody.push_back(std::make_unique<TPrzychod>(++idPrzychodu, idKategorii, ile, idKatOszczednosci,
                                                                w.Data, idOsoby, komentarz, Dodano, false));
            fDodane.insert(nowePrzychody.back().get());
            ++wynik.Przychody;
        } else {
            noweWydatki.push_back(std::make_unique<TWydatek>(++idWydatku, idKategorii, ile, idKatOszczednosci, w.Data,
                                                             idOsoby, komentarz, Dodano, zalacznik, false));
            fDodane.insert(noweWydatki.back().get());
            ++wynik.Wydatki;
        }
        ++wynik.Dodano;
        if (fPodpowiedzi && w.Kategoria != w.KategoriaProponowana)
            fPodpowiedzi->ZapamietajPoprawke(w.Komentarz, !przychod, w.Kategoria);
        if (fPodpowiedzi && !w.KategoriaBanku.isEmpty())
            fPodpowiedzi->ZapamietajKategorieBanku(w.KategoriaBanku, !przychod, w.Kategoria);
    }

    if (wynik.Blad.isEmpty()) DodajPrzelewy(wynik, liczba);

    // Each new entry goes to the top of its list, the statement's last row first.
    std::reverse(noweWydatki.begin(), noweWydatki.end());
    std::reverse(nowePrzychody.begin(), nowePrzychody.end());
    if (!noweWydatki.empty()) {
        k.Wydatki().InsertRange(0, std::move(noweWydatki));
        k.SetZmienionoINiezapisanoWydatki(true);
        fZmienionoWydatki = true;
    }
    if (!nowePrzychody.empty()) {
        k.Przychody().InsertRange(0, std::move(nowePrzychody));
        k.SetZmienionoINiezapisanoPrzychody(true);
        fZmienionoPrzychody = true;
    }

    // What the user taught the import is kept for the next file.
    if (fPodpowiedzi) fPodpowiedzi->ZapiszPoprawki();
    if (fFormat != TFormatWyciagu::Csv) {
        ZapamietajReferencje();
    } else if (fMapowanie.Uklad.isEmpty() || !(fMapowanie == fMapowanieUkladu)) {
        TMapowanieWyciagu m = fMapowanie;
        m.Uklad.clear();
        ZapamietajMapowanie(fTabela, m);
    }
    return wynik;
}

QStringList TImportWyciagu::ZapiszImport(TProjektDB& db, QList<QPair<TTabele, QStringList>>* raportyTabel) {
    TKolekcjeDanych& k = fKolekcje;
    std::vector<TTabele> tabele;
    // The transfer history is written with the savings.
    if (fZmienionoOszczednosci && (k.ZmienionoINiezapisanoOszczednosci() || k.ZmienionoINiezapisanoHistoriePrzelewow()))
        tabele.push_back(Oszczednosci);
    if (fZmienionoWydatki && k.ZmienionoINiezapisanoWydatki()) tabele.push_back(Wydatki);
    if (fZmienionoPrzychody && k.ZmienionoINiezapisanoPrzychody()) tabele.push_back(Przychody);
    if (tabele.empty()) return {};
    // Every entry of the statement and the savings they moved are written together or not at all.
    const TWynikZapisuRazem zapis = db.ZapiszKolekcjeRazem(tabele, fDodane);
    QStringList raport;
    for (const auto& [tabela, linie] : zapis.Raporty) {
        if (linie.isEmpty()) {
            k.SetZmienionoINiezapisano(tabela, false);
            if (tabela == Oszczednosci) k.SetZmienionoINiezapisanoHistoriePrzelewow(false);
        }
        raport << linie;
        if (raportyTabel && !linie.isEmpty()) raportyTabel->append({tabela, linie});
    }
    if (zapis.Wstrzymano) return raport;
    fDodane.clear();
    fZmienionoOszczednosci = fZmienionoWydatki = fZmienionoPrzychody = false;
    // The saved tables are read back (the file gave the new entries their ids); the others were
    // not written, so there is nothing to read.
    for (TTabele t : tabele) db.WczytajDaneZTabeliDoKolekcji(t);
    return raport;
}
