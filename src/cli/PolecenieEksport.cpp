// kasomir-cli eksport and the file output of kasomir-cli analiza.

#include "cli/PolecenieEksport.h"

#include "analysis/TabeleAnalizy.h"
#include "db/CelZapisu.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "io/Eksport.h"
#include "io/TabeleDanych.h"

#ifdef KASOMIR_EKSPORT_PDF
#include "pdf/EksportPdf.h"
#include <QGuiApplication>
#endif

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kOk = 0;
constexpr int kBlad = 1;
constexpr int kZleUzycie = 2;

void Wypisz(std::FILE* strumien, const QString& tekst) {
    std::fputs(tekst.toUtf8().constData(), strumien);
    std::fputc('\n', strumien);
}

int Uzycie() {
    Wypisz(stderr, QStringLiteral("Użycie:\n"
                                  "  kasomir-cli eksport PLIK TABELA --format xlsx|docx|html|txt|csv|pdf [--plik WYNIK]\n"
                                  "TABELA: Wydatki, Przychody, Oszczednosci, Osoby, Kategorie_Wydatki,\n"
                                  "        Kategorie_Przychody, Kategorie_Oszczednosci"));
    return kZleUzycie;
}

int Zapisz(const TZrodloWierszy& opis, TFormatEksportu format, const QString& plik, const QString& plikDanych) {
    if (const QString odmowa = OdmowaZapisuDo(plik, plikDanych); !odmowa.isEmpty()) {
        Wypisz(stderr, odmowa);
        return kBlad;
    }
    try {
#ifdef KASOMIR_EKSPORT_PDF
        EksportujWidok(opis, format, plik);
#else
        Eksportuj(opis, format, plik);
#endif
    } catch (const EBladEksportu& e) {
        Wypisz(stderr, QStringLiteral("Nie udało się zapisać pliku \"") + plik + QStringLiteral("\": ") + e.Tekst());
        return kBlad;
    }
    Wypisz(stdout, QStringLiteral("Zapisano ") + plik);
    return kOk;
}

std::optional<TFormatEksportu> Format(const QString& nazwa) {
    const auto f = FormatZNazwy(nazwa);
    if (!f) Wypisz(stderr, QStringLiteral("Nieznany format \"") + nazwa + QStringLiteral("\"; do wyboru: xlsx, docx, html, txt, csv, pdf."));
    return f;
}

}  // namespace

std::unique_ptr<QCoreApplication> UtworzAplikacje(int& argc, char** argv) {
#ifdef KASOMIR_EKSPORT_PDF
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--format") == 0 && QString::fromLocal8Bit(argv[i + 1]).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
            // A command-line tool has no window: fonts and the pdf engine work without a display.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return std::make_unique<QGuiApplication>(argc, argv);
        }
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
}

int PolecenieEksport(const QStringList& argumenty) {
    if (argumenty.size() < 2) return Uzycie();
    const QString plik = argumenty[0];
    const QString nazwaTabeli = argumenty[1];
    QString nazwaFormatu;
    QString wynik;
    for (int i = 2; i < argumenty.size(); ++i) {
        if (i + 1 >= argumenty.size()) return Uzycie();
        if (argumenty[i] == QLatin1String("--format")) nazwaFormatu = argumenty[++i];
        else if (argumenty[i] == QLatin1String("--plik")) wynik = argumenty[++i];
        else return Uzycie();
    }
    if (nazwaFormatu.isEmpty()) return Uzycie();
    const auto format = Format(nazwaFormatu);
    if (!format) return kZleUzycie;
    const TTabele tabela = TabelaDanychZNazwy(nazwaTabeli);
    if (tabela == Pusta) {
        Wypisz(stderr, QStringLiteral("Nieznana tabela \"") + nazwaTabeli + QStringLiteral("\"."));
        return Uzycie();
    }
    if (!QFileInfo::exists(plik)) {
        Wypisz(stderr, QStringLiteral("Plik \"") + plik + QStringLiteral("\" nie istnieje."));
        return kBlad;
    }
    // Expenses and incomes are read straight from the file, in a compact form: of the household
    // only the small tables their cells name are loaded (at a million expenses the load alone
    // would take seconds and most of the memory).
    const bool wpisy = tabela == Wydatki || tabela == Przychody;
    std::vector<TTabele> wczytywane;
    if (wpisy) wczytywane = {tabela == Wydatki ? Kategorie_Wydatki : Kategorie_Przychody, Kategorie_Oszczednosci, Osoby};
    // The file's pages are checked beside the reading of the rows, which takes longer.
    TProjektDB db(std::make_unique<TPlikiDB>(QFileInfo(plik).absoluteFilePath()), TTrybOtwarcia::Odczyt, wczytywane,
                  TSprawdzenieStron::WTle);
    const TPlikiDB& pliki = *db.PlikiDB();
    // Without --plik the name the program proposes, in the current folder.
    if (wynik.isEmpty()) wynik = pliki.WygenerujNazwePlikuDoExportu(tabela, RozszerzenieFormatu(*format));
    const QString tytul = pliki.PobierzCaptionTabeli(tabela);
    std::unique_ptr<TZrodloWierszy> zrodlo;
    try {
        if (wpisy) zrodlo = ZrodloWpisowZPliku(db.DataBase(), pliki.PobierzNazweTabeli(tabela), *db.Kolekcje(), tabela, tytul);
        if (!zrodlo) {
            // A value the compact reading does not take: the ordinary load reads it, or names it.
            if (wpisy) db.WczytajDaneZTabeliDoKolekcji(tabela);
            // The rows are made as the writer reads them: a million expenses are never described whole.
            zrodlo = ZrodloTabeliDanych(*db.Kolekcje(), tabela, tytul);
        }
    } catch (const EBladBazy&) {
        // A damaged file is named as damaged, whatever read stumbled on it first.
        db.ZakonczSprawdzenie();
        throw;
    }
    // Nothing is written from a file whose pages are not sound.
    db.ZakonczSprawdzenie();
    return Zapisz(*zrodlo, *format, wynik, pliki.GetDataFile());
}

int ZapiszTabeleAnalizy(const TTabelaAnalizy& tabela, const QString& tytul, const QString& format, const QString& plik,
                        const QString& plikDanych) {
    const auto f = Format(format);
    if (!f) return kZleUzycie;
    if (plik.isEmpty()) {
        Wypisz(stderr, QStringLiteral("Podaj plik wynikowy: --plik WYNIK"));
        return kZleUzycie;
    }
    return Zapisz(OpisTabeliAnalizy(tabela, tytul), *f, plik, plikDanych);
}
