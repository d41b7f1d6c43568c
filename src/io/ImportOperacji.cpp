// The statements of MT940, camt.053, QIF and OFX in the bank-statement import: their operations
// as a table of our own, and what only these formats tell about a row (pending, reversal,
// transfer between the household's savings, the bank's reference, the file's category).

#include "collections/KolekcjeDanych.h"
#include "io/ImportWyciagu.h"
#include "scheduled/Przelewy.h"
#include "util/FunkcjeWspolne.h"
#include "util/Rejestr.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

// The columns of the table a statement becomes (the file view shows them as they stand).
enum TKolumnaOperacji {
    kData,
    kKwota,
    kWaluta,
    kOpis,
    kKontrahent,
    kRachunekKontrahenta,
    kRachunek,
    kReferencja,
    kKategoria,
    kPrzelew,
    kStatus,
    kDataWaluty,
    kKolumnOperacji,
};

const QString& TekstOczekujacej() {
    static const QString t = QStringLiteral("oczekująca");
    return t;
}
const QString& TekstStorna() {
    static const QString t = QStringLiteral("storno");
    return t;
}

// An operation leaves one account and enters another of the same file this many days apart at
// most (a transfer booked on Friday arrives on Monday).
constexpr long long kDniPrzelewu = 3;

long long Grosze(double kwota) { return std::llround(std::fabs(kwota) * 100.0); }
long long Dzien(TDateTime d) { return static_cast<long long>(std::floor(d.Wartosc())); }

// The household's category a category of the file stands for: the same name, else its last part
// ("Auto:Paliwo" is "Paliwo"); "" when neither is there.
QString KategoriaDomowa(const QStringList& lista, const QString& zPliku) {
    auto zListy = [&lista](const QString& t) {
        for (const QString& k : lista)
            if (k.compare(t, Qt::CaseInsensitive) == 0) return k;
        return QString();
    };
    QString k = zListy(zPliku.trimmed());
    if (k.isEmpty() && zPliku.contains(QLatin1Char(':'))) k = zListy(zPliku.section(QLatin1Char(':'), -1).trimmed());
    return k;
}

// The banks' references of imported operations are kept in the per-user settings store, by
// account, each with the day and amount it was imported with.  Not in the data file: they only
// tie a bank's transaction to an entry, like the remembered mappings and category corrections of
// the import.  A remembered reference counts only while the data file still holds an entry of
// that amount on that day in that savings, so a new data file, a restored copy or an entry the
// user deleted never shows a phantom "już w bazie".
QString KluczReferencji() { return KLUCZ_PROGRAMU + QStringLiteral("\\ImportWyciagu\\Referencje"); }

struct TZapamietana {
    long long dzien = 0;
    long long grosze = 0;  // signed: below zero an expense
};

QHash<QString, TZapamietana> CzytajReferencje(const QString& rachunek) {
    QHash<QString, TZapamietana> r;
    const QString tekst = CzytajTekst(HKEY_CURRENT_USER, KluczReferencji(), rachunek, QString());
    for (const QString& linia : tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList p = linia.split(QLatin1Char('\t'));
        if (p.size() == 3) r.insert(p[0], {p[1].toLongLong(), p[2].toLongLong()});
    }
    return r;
}

}  // namespace

QString TWierszImportu::TekstPrzelewu() const {
    return (Kwota < 0.0 ? QStringLiteral("przelew na „") : QStringLiteral("przelew z „")) + OszczednoscPrzelewu +
           QStringLiteral("”");
}

void TImportWyciagu::UstawWyciag(const TWyciagPliku& wyciag) {
    TTablicaCSV t;
    t.reserve(wyciag.Operacje.size() + 1);
    t << QStringList{QStringLiteral("Data"),
                     QStringLiteral("Kwota"),
                     QStringLiteral("Waluta"),
                     QStringLiteral("Opis"),
                     QStringLiteral("Kontrahent"),
                     QStringLiteral("Rachunek kontrahenta"),
                     QStringLiteral("Rachunek"),
                     QStringLiteral("Referencja"),
                     QStringLiteral("Kategoria w pliku"),
                     QStringLiteral("Przelew"),
                     QStringLiteral("Status"),
                     QStringLiteral("Data waluty")};
    for (const TOperacjaWyciagu& o : wyciag.Operacje) {
        QStringList w(kKolumnOperacji);
        w[kData] = o.Data.isValid() ? o.Data.toString(QStringLiteral("yyyy-MM-dd")) : QString();
        w[kKwota] = o.MaKwote ? QString::number(o.Kwota, 'f', 2) : QString();
        w[kWaluta] = o.Waluta;
        w[kOpis] = o.Opis.join(QLatin1Char(' ')).simplified();
        w[kKontrahent] = o.Kontrahent.simplified();
        w[kRachunekKontrahenta] = o.RachunekKontrahenta;
        w[kRachunek] = o.Rachunek;
        w[kReferencja] = o.Referencja;
        w[kKategoria] = o.KategoriaPliku;
        w[kPrzelew] = o.RachunekPrzelewu;
        QStringList status;
        if (o.Oczekujaca) status << TekstOczekujacej();
        if (o.Storno) status << TekstStorna();
        w[kStatus] = status.join(QLatin1Char(' '));
        w[kDataWaluty] = o.DataWaluty.isValid() ? o.DataWaluty.toString(QStringLiteral("yyyy-MM-dd")) : QString();
        t << w;
    }
    UstawTabele(std::move(t));
    // The mapping is ours and fixed: the file names what each value is.
    TMapowanieWyciagu m;
    m.Uklad = NazwaFormatu(wyciag.Format);
    m.OdWiersza = 2;
    m.KolumnaDaty = kData;
    m.FormatDaty = QStringLiteral("yyyy-MM-dd");
    m.KolumnaKwoty = kKwota;
    m.KolumnyOpisu = {kOpis, kKontrahent};
    m.KolumnaRachunku = kRachunek;
    // The file's own category is the bank's hint for the category proposal (QIF's are mapped
    // onto the household's again below).
    m.KolumnaKategorii = kKategoria;
    fMapowanie = m;
    fMapowanieUkladu = m;
    fWierszNaglowka = 0;
    fFormat = wyciag.Format;
}

QStringList TImportWyciagu::NieznaneKategoriePliku() const {
    QStringList wynik;
    for (const TWierszImportu& w : fWiersze)
        if ((w.Uwagi & uKategoriaPliku) && !wynik.contains(w.KategoriaPliku)) wynik << w.KategoriaPliku;
    return wynik;
}

void TImportWyciagu::UzupelnijZWyciagu() {
    const int n = static_cast<int>(fWiersze.size());
    auto komorka = [this](const TWierszImportu& w, int kolumna) { return Komorka(w.Wiersz - 1, kolumna); };

    // Pending and reversed operations, the bank's reference, the file's category.
    for (TWierszImportu& w : fWiersze) {
        const QString status = komorka(w, kStatus);
        if (status.contains(TekstOczekujacej())) w.Uwagi |= uOczekujaca;
        if (status.contains(TekstStorna())) w.Uwagi |= uStorno;
        w.Referencja = komorka(w, kReferencja);
        if (const QString waluta = komorka(w, kWaluta).trimmed().toUpper(); !waluta.isEmpty() && waluta != QLatin1String("PLN")) {
            w.Waluta = waluta;
            w.Uwagi |= uInnaWaluta;
        }
        const QString kategoria = komorka(w, kKategoria).trimmed();
        if (kategoria.isEmpty() || !w.MaKwote || w.Kwota == 0.0) continue;
        const QStringList& lista = w.Kwota <= 0.0 ? fSlowniki.KategorieWydatkow : fSlowniki.KategoriePrzychodow;
        QString domowa = KategoriaDomowa(lista, kategoria);
        if (domowa.isEmpty()) {
            // Kept for the list of the file's categories the user maps, mapped or not yet.
            w.KategoriaPliku = kategoria;
            domowa = fKategoriePliku.value(kategoria);
            if (!lista.contains(domowa)) domowa.clear();
        }
        if (!domowa.isEmpty()) {
            // The file says it: no guess of the model's stands beside it.
            w.Kategoria = w.KategoriaProponowana = domowa;
            w.Pewnosc = 100;
            w.Powod = QStringLiteral("kategoria z pliku");
            w.SprawdzKategorie = false;
        } else if (!fKategoriePliku.contains(kategoria)) {
            // Not the proposal in its place: the user maps or creates it, or chooses to leave it.
            w.Uwagi |= uKategoriaPliku;
            w.Kategoria = w.KategoriaProponowana = kategoria;
        }
    }

    // Transfers between two accounts of the household.  QIF names the other account; the other
    // formats give the same amount leaving one account of the file and entering another a few
    // days apart.  The leaving side makes the transfer, the entering one is its other side.
    const bool qif = fFormat == TFormatWyciagu::Qif;
    auto moze = [&](const TWierszImportu& w) {
        return w.MaKwote && w.Kwota != 0.0 && w.MaDate && !(w.Uwagi & (uOczekujaca | uPominietyRachunek)) &&
               !w.Oszczednosc.isEmpty() && (!qif || !komorka(w, kPrzelew).isEmpty());
    };
    QHash<long long, QList<int>> wchodzace;
    for (int i = 0; i < n; ++i)
        if (moze(fWiersze[i]) && fWiersze[i].Kwota > 0.0) wchodzace[Grosze(fWiersze[i].Kwota)] << i;
    QSet<int> sparowane;
    const QStringList rachunkiPliku = Rachunki();
    for (int i = 0; i < n; ++i) {
        TWierszImportu& w = fWiersze[i];
        if (!moze(w) || w.Kwota > 0.0) continue;
        const QString rachunek = komorka(w, kRachunek);
        const QString przelew = komorka(w, kPrzelew);
        int para = -1;
        long long odstep = kDniPrzelewu + 1;
        for (int j : wchodzace.value(Grosze(w.Kwota))) {
            const TWierszImportu& d = fWiersze[j];
            if (sparowane.contains(j) || d.Oszczednosc == w.Oszczednosc) continue;
            const QString rachunekDrugiej = komorka(d, kRachunek);
            if (rachunekDrugiej == rachunek) continue;
            if (qif && (rachunekDrugiej != przelew || komorka(d, kPrzelew) != rachunek)) continue;
            const long long o = std::llabs(Dzien(d.Data) - Dzien(w.Data));
            if (o < odstep) odstep = o, para = j;
        }
        if (para < 0) continue;
        sparowane << para;
        w.OszczednoscPrzelewu = fWiersze[para].Oszczednosc;
        TWierszImportu& d = fWiersze[para];
        d.Uwagi |= uDrugaStronaPrzelewu;
        d.WierszPrzelewu = w.Wiersz;
    }
    // A QIF transfer whose other account is not in the file: a savings that fits its name.
    if (qif)
        for (TWierszImportu& w : fWiersze) {
            if (!moze(w) || !w.OszczednoscPrzelewu.isEmpty() || (w.Uwagi & uDrugaStronaPrzelewu)) continue;
            const QString przelew = komorka(w, kPrzelew);
            const QString o = rachunkiPliku.contains(przelew) ? OszczednoscRachunku(przelew) : OszczednoscPasujaca(przelew);
            if (!o.isEmpty() && o != w.Oszczednosc) w.OszczednoscPrzelewu = o;
        }

    // A transfer already in the history (the same day, amount and both savings) is not made again.
    QSet<QString> historia;
    bool sa = false;
    for (const TWierszImportu& w : fWiersze) sa = sa || !w.OszczednoscPrzelewu.isEmpty();
    if (sa)
        for (const auto& h : fKolekcje.HistoriaPrzelewow())
            if (h->Zmiany() != Usunieto)
                historia << QStringLiteral("%1|%2|%3|%4")
                                .arg(Dzien(h->Data()))
                                .arg(Grosze(h->Ile()))
                                .arg(h->IdKategoriaOszczednosciFROM())
                                .arg(h->IdKategoriaOszczednosciTO());
    for (TWierszImportu& w : fWiersze) {
        // A transfer and its other side need no category: no proposal, nothing to check.
        if (!w.OszczednoscPrzelewu.isEmpty() || (w.Uwagi & uDrugaStronaPrzelewu)) {
            w.Pewnosc = -1;
            w.Powod.clear();
            w.SprawdzKategorie = false;
        }
        if (w.OszczednoscPrzelewu.isEmpty()) continue;
        w.Kategoria = w.KategoriaProponowana = w.TekstPrzelewu();
        w.Uwagi &= ~unsigned(uKategoriaPliku | uDuplikat | uPodejrzenie);
        w.Uwagi |= uPrzelew;
        const bool wychodzi = w.Kwota < 0.0;
        const int z = fKolekcje.PobierzIDKategoriiPoOpisie(wychodzi ? w.Oszczednosc : w.OszczednoscPrzelewu, Kategorie_Oszczednosci);
        const int na = fKolekcje.PobierzIDKategoriiPoOpisie(wychodzi ? w.OszczednoscPrzelewu : w.Oszczednosc, Kategorie_Oszczednosci);
        if (historia.contains(QStringLiteral("%1|%2|%3|%4").arg(Dzien(w.Data)).arg(Grosze(w.Kwota)).arg(z).arg(na)))
            w.Uwagi |= uDuplikat;
    }

    // OFX gives every transaction an id that stays when the bank rewrites its text.  A row whose
    // id is remembered is "in the data file" when an entry of the remembered kind, savings, day
    // and amount is there; the entries are looked at once, for the rows that need them only.
    if (fFormat == TFormatWyciagu::Ofx) {
        using TKlucz = std::tuple<bool, int, long long, long long>;  // expense, savings, day, grosze
        QHash<QString, QHash<QString, TZapamietana>> zapamietane;
        std::map<TKlucz, std::vector<int>> szukane;
        for (int i = 0; i < n; ++i) {
            const TWierszImportu& w = fWiersze[i];
            if (w.Referencja.isEmpty() || (w.Uwagi & uDuplikat)) continue;
            const QString rachunek = komorka(w, kRachunek);
            auto z = zapamietane.find(rachunek);
            if (z == zapamietane.end()) z = zapamietane.insert(rachunek, CzytajReferencje(rachunek));
            const auto it = z->constFind(w.Referencja);
            if (it == z->constEnd()) continue;
            const int idKat = fKolekcje.PobierzIDKategoriiPoOpisie(w.Oszczednosc, Kategorie_Oszczednosci);
            szukane[{it->grosze < 0, idKat, it->dzien, std::llabs(it->grosze)}].push_back(i);
        }
        if (!szukane.empty()) {
            auto sprawdz = [&](bool wydatek, int idKat, TDateTime data, double ile) {
                const auto it = szukane.find({wydatek, idKat, Dzien(data), Grosze(ile)});
                if (it == szukane.end()) return;
                for (int i : it->second) {
                    fWiersze[i].Uwagi &= ~unsigned(uPodejrzenie);
                    fWiersze[i].Uwagi |= uDuplikat;
                }
            };
            for (const auto& e : fKolekcje.Wydatki())
                if (e->Zmiany() != Usunieto) sprawdz(true, e->IdKategoriaOszczednosci(), e->Data(), e->Ile());
            for (const auto& e : fKolekcje.Przychody())
                if (e->Zmiany() != Usunieto) sprawdz(false, e->IdKategoriaOszczednosci(), e->Data(), e->Ile());
        }
    }

    for (TWierszImportu& w : fWiersze) w.Wybor = (w.Uwagi & ~kUwagiInformacyjne) == 0;
}

void TImportWyciagu::DodajPrzelewy(TWynikImportu& wynik, int& liczba) {
    TKolekcjeDanych& k = fKolekcje;
    for (const TWierszImportu& w : fWiersze) {
        if (!w.Wybor || !w.JestPrzelewem()) continue;
        const bool wychodzi = w.Kwota < 0.0;
        const QString& z = wychodzi ? w.Oszczednosc : w.OszczednoscPrzelewu;
        const QString& na = wychodzi ? w.OszczednoscPrzelewu : w.Oszczednosc;
        const int idZ = k.PobierzIDKategoriiPoOpisie(z, Kategorie_Oszczednosci);
        const int idNa = k.PobierzIDKategoriiPoOpisie(na, Kategorie_Oszczednosci);
        const double ile = std::fabs(Zaokraglij(w.Kwota));
        const QString komentarz = UsunZnakiSpecjalne(w.Komentarz);
        try {
            if (fUstawienia.AktualizujOszczednosci) {
                // As the program's own transfer: both balances move, the history records it.
                const int odId = k.PobierzIDOszczednosciPoIdKategoriiOszczednosci(idZ);
                const int doId = k.PobierzIDOszczednosciPoIdKategoriiOszczednosci(idNa);
                WykonajPrzelew(k, odId, doId, ile, w.Data, komentarz);
                fDodane.insert(k.PobierzOszczednoscDlaId(odId));
                fDodane.insert(k.PobierzOszczednoscDlaId(doId));
            } else {
                // The balances stay, as they do for the expenses and incomes of this import.
                ZapiszPrzelewWHistorii(k, idZ, idNa, ile, w.Data, komentarz);
                // The history is written with the savings table.
                k.SetZmienionoINiezapisanoOszczednosci(true);
            }
        } catch (const EBladKolekcji& e) {
            wynik.Blad = QStringLiteral("Nie udało się dokonać przelewu z \"") + z + QStringLiteral("\" na \"") + na +
                         QStringLiteral("\" (wiersz ") + QString::number(w.Wiersz) + QStringLiteral(").\r") + e.Tekst() +
                         QStringLiteral("\r\rImport przerwano: dodano %1 z %2 wybranych pozycji.").arg(wynik.Dodano).arg(liczba);
            return;
        }
        // The savings table carries the transfer history: it is saved with this import.
        fZmienionoOszczednosci = true;
        ++wynik.Przelewy;
        ++wynik.Dodano;
    }
}

void TImportWyciagu::ZapamietajReferencje() const {
    if (fFormat != TFormatWyciagu::Ofx) return;
    QHash<QString, QStringList> nowe;
    for (const TWierszImportu& w : fWiersze) {
        if (!w.Wybor || w.Referencja.isEmpty() || w.JestPrzelewem()) continue;
        const long long grosze = Grosze(w.Kwota) * (w.Kwota > 0.0 ? 1 : -1);
        nowe[Komorka(w.Wiersz - 1, kRachunek)] << w.Referencja + QLatin1Char('\t') + QString::number(Dzien(w.Data)) +
                                                     QLatin1Char('\t') + QString::number(grosze);
    }
    TPartiaZapisowRejestru partia;
    for (auto it = nowe.cbegin(); it != nowe.cend(); ++it) {
        QString tekst = CzytajTekst(HKEY_CURRENT_USER, KluczReferencji(), it.key(), QString());
        if (!tekst.isEmpty() && !tekst.endsWith(QLatin1Char('\n'))) tekst += QLatin1Char('\n');
        ZapiszTekst(HKEY_CURRENT_USER, KluczReferencji(), it.key(), tekst + it.value().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
}
