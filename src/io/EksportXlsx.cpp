// The spreadsheet writer: an Office Open XML workbook (.xlsx) through libxlsxwriter.  Amounts are
// numbers with a money format, dates are dates, per cents are per cents, so the sheet computes
// with them; the title rows are bold and stay in view, the sheet carries the table's name.

#include "io/Eksport.h"

#include "util/FunkcjeWspolne.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// A sheet name: at most 31 characters, none of []:*?/\ and no apostrophe at either end.
QString NazwaArkusza(const QString& tytul) {
    QString n;
    for (QChar c : tytul)
        if (!QStringLiteral("[]:*?/\\").contains(c) && c.unicode() >= 32) n += c;
    while (n.startsWith(QLatin1Char('\''))) n.remove(0, 1);
    n = n.left(31);
    while (n.endsWith(QLatin1Char('\''))) n.chop(1);
    return n.trimmed().isEmpty() ? QStringLiteral("Arkusz1") : n;
}

// The cell formats in use, made once per kind.
class TFormaty {
public:
    explicit TFormaty(lxw_workbook* skoroszyt) : fSkoroszyt(skoroszyt) {}

    lxw_format* Dla(const TKomorkaEksportu& k, bool tytul, bool zawijaj) {
        const bool gruba = tytul || k.pogrubiona;
        const TWyrownanieKomorki wyr = k.wyrownanie;
        const int klucz = int(k.rodzaj) * 64 + int(wyr) * 8 + (gruba ? 4 : 0) + (zawijaj ? 2 : 0) + (tytul ? 1 : 0);
        auto it = fFormaty.find(klucz);
        if (it != fFormaty.end()) return it->second;
        lxw_format* f = workbook_add_format(fSkoroszyt);
        if (gruba) format_set_bold(f);
        if (tytul) {
            format_set_bg_color(f, 0xEEEEEE);
            format_set_bottom(f, LXW_BORDER_THIN);
        }
        if (zawijaj) format_set_text_wrap(f);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        switch (wyr) {
            case TWyrownanieKomorki::DoLewej: format_set_align(f, LXW_ALIGN_LEFT); break;
            case TWyrownanieKomorki::DoSrodka: format_set_align(f, LXW_ALIGN_CENTER); break;
            case TWyrownanieKomorki::DoPrawej: format_set_align(f, LXW_ALIGN_RIGHT); break;
            case TWyrownanieKomorki::Domyslne: break;
        }
        if (!tytul) {
            switch (k.rodzaj) {
                case TKomorkaEksportu::Rodzaj::Kwota: {
                    const QByteArray wzor = "#,##0.00\\ \"" + FormatyProgramu().SymbolWaluty.toUtf8() + '"';
                    format_set_num_format(f, wzor.constData());
                    break;
                }
                case TKomorkaEksportu::Rodzaj::Data: format_set_num_format(f, "yyyy-mm-dd hh:mm"); break;
                case TKomorkaEksportu::Rodzaj::Procent: format_set_num_format(f, "0.00%"); break;
                default: break;
            }
        }
        fFormaty.emplace(klucz, f);
        return f;
    }

private:
    lxw_workbook* fSkoroszyt;
    std::map<int, lxw_format*> fFormaty;
};

// The first day a serial date of the spreadsheet and the program's day count agree on (the
// spreadsheet counts a 29 February 1900 that never was).
constexpr double kPierwszaZgodnaData = 61.0;

void Sprawdz(lxw_error blad, const char* co) {
    if (blad != LXW_NO_ERROR)
        throw EBladEksportu(QStringLiteral("Błąd zapisu arkusza (") + QLatin1String(co) + QStringLiteral("): ") +
                            QString::fromUtf8(lxw_strerror(blad)));
}

void ZapiszArkusz(const TZrodloWierszy& t, const QString& plik) {
    const int kolumn = t.IleKolumn();
    const int wierszy = t.IleWierszy();
    const int naglowek = std::min(t.wierszyNaglowka, wierszy);
    const TMapaScalen scalenia(t);

    // The columns' widths are measured as the rows are written: the library writes them ahead of
    // the rows only when it closes the sheet.
    std::vector<int> szerokosci(std::size_t(kolumn), 6);
    auto zmierz = [&](int r, int k, const TKomorkaEksportu& c) {
        // Cells whose text runs over several columns do not widen their first column.
        if (const TScalenieKomorek* s = scalenia.Poczatek(r, k); s && s->kolumn > 1) return;
        // The longest line, found without splitting the text (a list for every cell).
        int dl = 0;
        for (qsizetype od = 0;;) {
            const qsizetype nl = c.tekst.indexOf(u'\n', od);
            dl = std::max<int>(dl, int((nl < 0 ? c.tekst.size() : nl) - od));
            if (nl < 0) break;
            od = nl + 1;
        }
        if (c.rodzaj == TKomorkaEksportu::Rodzaj::Data) dl = std::max(dl, 16);
        szerokosci[std::size_t(k)] = std::max(szerokosci[std::size_t(k)], std::min(dl + 2, 80));
    };

    // Rows go to the file as they are written (the memory stays that of a row), unless the table
    // merges cells, which that mode does not keep (the tables that merge are a few rows long).
    lxw_workbook_options opcje{};
    opcje.constant_memory = t.scalenia.empty() ? LXW_TRUE : LXW_FALSE;
    const QByteArray nazwa = QFile::encodeName(plik);
    // The library's own temporary files go beside the target (the target's folder is writable).
    const QByteArray folder = QFile::encodeName(QFileInfo(plik).absolutePath());
    opcje.tmpdir = const_cast<char*>(folder.constData());
    lxw_workbook* skoroszyt = workbook_new_opt(nazwa.constData(), &opcje);
    if (!skoroszyt) throw EBladEksportu(QStringLiteral("Nie można utworzyć skoroszytu."));
    bool zamkniety = false;
    try {
        const QByteArray nazwaArkusza = NazwaArkusza(t.tytul).toUtf8();
        lxw_worksheet* arkusz = workbook_add_worksheet(skoroszyt, nazwaArkusza.constData());
        if (!arkusz) throw EBladEksportu(QStringLiteral("Nie można utworzyć arkusza."));
        TFormaty formaty(skoroszyt);
        if (naglowek > 0 && naglowek < wierszy) worksheet_freeze_panes(arkusz, lxw_row_t(naglowek), 0);

        auto liczba = [](const TKomorkaEksportu& c) {
            return c.rodzaj == TKomorkaEksportu::Rodzaj::Procent ? c.wartosc / 100.0 : c.wartosc;
        };
        QByteArray tekst;
        for (int r = 0; r < wierszy; ++r) {
            const auto& wiersz = t.Wiersz(r);
            const bool tytul = r < naglowek;
            const auto R = lxw_row_t(r);
            for (int k = 0; k < int(wiersz.size()) && k < kolumn; ++k) {
                if (scalenia.Przykryta(r, k)) continue;
                const TKomorkaEksportu& c = wiersz[std::size_t(k)];
                zmierz(r, k, c);
                lxw_format* f = formaty.Dla(c, tytul, c.tekst.contains(QLatin1Char('\n')));
                const auto K = lxw_col_t(k);
                if (const TScalenieKomorek* s = scalenia.Poczatek(r, k); s && (s->wierszy > 1 || s->kolumn > 1)) {
                    tekst = c.tekst.left(32767).toUtf8();
                    Sprawdz(worksheet_merge_range(arkusz, R, K, lxw_row_t(r + s->wierszy - 1), lxw_col_t(k + s->kolumn - 1),
                                                  c.JestLiczbowa() ? "" : tekst.constData(), f),
                            "scalenie");
                    if (c.JestLiczbowa()) worksheet_write_number(arkusz, R, K, liczba(c), f);
                    continue;
                }
                const bool jakoLiczba = !tytul && c.JestLiczbowa() &&
                                        !(c.rodzaj == TKomorkaEksportu::Rodzaj::Data && c.wartosc < kPierwszaZgodnaData);
                if (jakoLiczba) {
                    Sprawdz(worksheet_write_number(arkusz, R, K, liczba(c), f), "liczba");
                } else if (!c.tekst.isEmpty()) {
                    // A cell holds at most 32 767 characters.
                    tekst = c.tekst.left(32767).toUtf8();
                    Sprawdz(worksheet_write_string(arkusz, R, K, tekst.constData(), f), "tekst");
                } else if (tytul || c.pogrubiona) {
                    worksheet_write_blank(arkusz, R, K, f);
                }
            }
        }
        for (int k = 0; k < kolumn; ++k)
            worksheet_set_column(arkusz, lxw_col_t(k), lxw_col_t(k), szerokosci[std::size_t(k)], nullptr);
        zamkniety = true;
        Sprawdz(workbook_close(skoroszyt), "zapis pliku");
    } catch (...) {
        if (!zamkniety) workbook_close(skoroszyt);
        throw;
    }
}

}  // namespace

void ZapiszXlsx(const TZrodloWierszy& tabela, const QString& plik) {
    ZapiszPrzezPlikTymczasowy(plik, [&tabela](const QString& tymczasowy) { ZapiszArkusz(tabela, tymczasowy); });
}
