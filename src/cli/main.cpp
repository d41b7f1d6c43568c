// kasomir-cli: the data file from the command line, for scripts, benchmarks and tests.
//
//   kasomir-cli init FILE                              open or create FILE as the program does
//   kasomir-cli info FILE                              one line per table: "caption: row count"
//   kasomir-cli generate FILE --expenses N [--seed S]  a realistic household in a new FILE
//   kasomir-cli analiza FILE COMMAND [--rok YYYY | --miesiac "wrzesień 2014"] [--kategoria OPIS]
//                                                     an analysis table as tab-separated text
//   kasomir-cli analiza … --format FORMAT --plik WYNIK the analysis table as a file instead
//   kasomir-cli analiza --lista                        the analysis commands
//   kasomir-cli eksport FILE TABLE --format xlsx|docx|html|txt|csv|pdf [--plik WYNIK]
//                                                     a data table as the program exports it
//   kasomir-cli kopia FILE [FOLDER]                    the backup copy, with its report
//   kasomir-cli kompresuj FILE                         compacting, sizes before and after
//   kasomir-cli kursy [--zrodlo ADRES|PLIK] [--przelicz KWOTA Z NA]
//                                                     the bank's rate table, or a conversion
//   kasomir-cli import-csv FILE STATEMENT.csv [...]     a bank statement (PolecenieImportCsv.cpp)
//   kasomir-cli import FILE STATEMENT [--format …]      the same for CSV, MT940, camt.053, QIF, OFX
//   kasomir-cli wykres | raport | kalkulator …         charts, the report, the calculators
//                                                     (PolecenieWykresy.cpp)
//
// Errors go to the error stream; the exit code is 0 on success, 1 on an error, 2 on wrong use.
// Messages the database layer would show in a box go to the error stream as well.

#include "analysis/Analiza.h"
#include "analysis/TabeleAnalizy.h"
#include "cli/Generator.h"
#include "cli/PolecenieEksport.h"
#include "cli/PolecenieWykresy.h"
#include "cli/PoleceniaPlikuDanych.h"
#include "cli/PolecenieKursy.h"
#include "cli/PolecenieImportCsv.h"
#include "collections/KolekcjeDanych.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "util/FunkcjeWspolne.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

constexpr int kOk = 0;
constexpr int kBlad = 1;
constexpr int kZleUzycie = 2;

void Wypisz(std::FILE* strumien, const QString& tekst) {
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fputs(t.toUtf8().constData(), strumien);
    std::fputc('\n', strumien);
}

// The usage: on the error stream after a wrong use, on the output when asked for (--help).
int Uzycie(std::FILE* strumien = stderr) {
    Wypisz(strumien, QStringLiteral(
                       "Użycie:\n"
                       "  kasomir-cli init PLIK\n"
                       "  kasomir-cli info PLIK\n"
                       "  kasomir-cli generate PLIK --expenses N [--seed S]\n"
                       "  kasomir-cli analiza PLIK POLECENIE [--rok RRRR | --miesiac \"wrzesień 2014\"] [--kategoria OPIS]\n"
                       "                      [--format xlsx|docx|html|txt|csv|pdf --plik WYNIK]\n"
                       "  kasomir-cli eksport PLIK TABELA --format xlsx|docx|html|txt|csv|pdf [--plik WYNIK]\n"
                       "  kasomir-cli analiza --lista\n"
                       "  kasomir-cli wykres PLIK POLECENIE [--rok RRRR | --miesiac \"wrzesień 2014\"]\n"
                       "  kasomir-cli wykres --lista\n"
                       "  kasomir-cli raport PLIK [--rok RRRR | --miesiac \"wrzesień 2014\" | --kategoria OPIS]\n"
                       "  kasomir-cli kalkulator oszczedzanie KWOTA MIESIACE PROCENT\n"
                       "  kasomir-cli kalkulator inflacja KWOTA LATA PROCENT\n"
                       "  kasomir-cli kopia PLIK [FOLDER]\n"
                       "  kasomir-cli kompresuj PLIK\n"
                       "  kasomir-cli kursy [--zrodlo ADRES|PLIK] [--przelicz KWOTA Z NA]\n"
                       "  kasomir-cli import-csv PLIK WYCIAG.csv [--podglad] [opcje mapowania]\n"
                       "  kasomir-cli import PLIK WYCIAG [--format csv|mt940|camt|qif|ofx] [--podglad] [opcje]\n"
                       "  kasomir-cli --version | --help\n"
                       "Opis poleceń: man kasomir-cli"));
    return strumien == stderr ? kZleUzycie : kOk;
}

std::unique_ptr<TProjektDB> Otworz(const QString& plik, TTrybOtwarcia tryb) {
    return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(QFileInfo(plik).absoluteFilePath()), tryb);
}

int Init(const QString& plik) {
    Otworz(plik, TTrybOtwarcia::Tworzenie);
    return kOk;
}

int Info(const QString& plik) {
    if (!QFileInfo::exists(plik)) {
        Wypisz(stderr, QStringLiteral("Plik \"") + plik + QStringLiteral("\" nie istnieje."));
        return kBlad;
    }
    auto db = Otworz(plik, TTrybOtwarcia::Odczyt);
    const TPlikiDB& pliki = *db->PlikiDB();
    for (TTabele t : TPlikiDB::UzywaneTabele()) {
        QString sql = QStringLiteral("SELECT count(*) FROM \"") + pliki.PobierzNazweTabeli(t) + QLatin1Char('"');
        if (t == ZleceniaStaleWydatki || t == HistoriaZlecenStalychWydatki)
            sql += QStringLiteral(" WHERE \"TypZleceniaStalego\" = 0");
        else if (t == ZleceniaStalePrzychody || t == HistoriaZlecenStalychPrzychody)
            sql += QStringLiteral(" WHERE \"TypZleceniaStalego\" = 1");
        Wypisz(stdout, pliki.PobierzCaptionTabeli(t) + QStringLiteral(": ") +
                           QString::number(db->DataBase().Liczba(sql)));
    }
    return kOk;
}

int Generate(const QStringList& argumenty) {
    if (argumenty.isEmpty()) return Uzycie();
    const QString plik = argumenty[0];
    TUstawieniaGeneratora ust;
    bool maWydatki = false;
    for (int i = 1; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (i + 1 >= argumenty.size()) return Uzycie();
        bool ok = false;
        if (a == QLatin1String("--expenses")) {
            ust.wydatki = argumenty[++i].toLongLong(&ok);
            if (!ok || ust.wydatki < 0 || ust.wydatki > 100000000) return Uzycie();
            maWydatki = true;
        } else if (a == QLatin1String("--seed")) {
            ust.ziarno = argumenty[++i].toUInt(&ok);
            if (!ok) return Uzycie();
        } else {
            return Uzycie();
        }
    }
    if (!maWydatki) return Uzycie();
    if (QFileInfo::exists(plik)) {
        Wypisz(stderr, QStringLiteral("Plik \"") + plik +
                           QStringLiteral("\" już istnieje; dane przykładowe zapisuje się tylko do nowego pliku."));
        return kBlad;
    }
    auto db = Otworz(plik, TTrybOtwarcia::Tworzenie);
    TPodsumowanieGeneratora wynik;
    try {
        wynik = WygenerujGospodarstwo(*db, ust);
    } catch (...) {
        // The file was made here: nothing half-written stays behind.
        db.reset();
        QFile::remove(QFileInfo(plik).absoluteFilePath());
        throw;
    }
    Wypisz(stdout, QStringLiteral("Zapisano %1 wydatków i %2 przychodów do pliku %3")
                       .arg(wynik.wydatki)
                       .arg(wynik.przychody)
                       .arg(plik));
    return kOk;
}

int Analiza(const QStringList& argumenty) {
    if (argumenty.size() == 1 && argumenty[0] == QLatin1String("--lista")) {
        for (const TPolecenieAnalizy& p : PoleceniaAnaliz()) {
            QString okres = p.miesiac ? QStringLiteral("--rok, --miesiac")
                            : p.okres ? QStringLiteral("--rok")
                            : p.kategoria ? QStringLiteral("--kategoria")
                                          : QString();
            Wypisz(stdout, p.nazwa + QLatin1Char('\t') + p.tytul + QLatin1Char('\t') + okres);
        }
        return kOk;
    }
    if (argumenty.size() < 2) return Uzycie();
    const QString plik = argumenty[0];
    const TPolecenieAnalizy* polecenie = ZnajdzPolecenieAnalizy(argumenty[1]);
    if (!polecenie) {
        Wypisz(stderr, QStringLiteral("Nieznane polecenie analizy \"") + argumenty[1] +
                           QStringLiteral("\"; listę poleceń podaje: kasomir-cli analiza --lista"));
        return kZleUzycie;
    }
    TOkres okres;
    QString kategoria;
    QString format;
    QString wynik;
    for (int i = 2; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (i + 1 >= argumenty.size()) return Uzycie();
        const QString wartosc = argumenty[++i];
        if (a == QLatin1String("--rok")) {
            bool ok = false;
            const uint rok = wartosc.toUInt(&ok);
            if (!ok || rok < 1 || rok > 9999) return Uzycie();
            if (!polecenie->okres) {
                Wypisz(stderr, QStringLiteral("Polecenie ") + polecenie->nazwa + QStringLiteral(" nie przyjmuje roku."));
                return kZleUzycie;
            }
            okres = TOkres::WRoku(static_cast<std::uint16_t>(rok));
        } else if (a == QLatin1String("--miesiac")) {
            if (!polecenie->miesiac) {
                Wypisz(stderr, QStringLiteral("Polecenie ") + polecenie->nazwa + QStringLiteral(" nie przyjmuje miesiąca."));
                return kZleUzycie;
            }
            try {
                DataZEtykietyMiesiaca(wartosc);
            } catch (const std::exception&) {
                Wypisz(stderr, QStringLiteral("\"") + wartosc +
                                   QStringLiteral("\" nie jest nazwą miesiąca (np. \"wrzesień 2014\")."));
                return kZleUzycie;
            }
            // The engine names months in its own spelling ("luty 2024"), as the charts and the report
            // take them: "Luty 2024" must not match no month at all.
            okres = TOkres::WMiesiacu(EtykietaMiesiaca(DataZEtykietyMiesiaca(wartosc)));
        } else if (a == QLatin1String("--kategoria")) {
            kategoria = wartosc;
        } else if (a == QLatin1String("--format")) {
            format = wartosc;
        } else if (a == QLatin1String("--plik")) {
            wynik = wartosc;
        } else {
            return Uzycie();
        }
    }
    if (!QFileInfo::exists(plik)) {
        Wypisz(stderr, QStringLiteral("Plik \"") + plik + QStringLiteral("\" nie istnieje."));
        return kBlad;
    }
    auto db = Otworz(plik, TTrybOtwarcia::Odczyt);
    if (polecenie->kategoria && kategoria.isEmpty()) {
        Wypisz(stderr, QStringLiteral("Podaj kategorię: --kategoria OPIS; do wyboru: ") +
                           KategorieDoWyboru(*db->Analiza(), polecenie->nazwa.startsWith(QLatin1String("Przychody")))
                               .join(QStringLiteral(", ")));
        return kZleUzycie;
    }
    const TTabelaAnalizy tabela = ZbudujTabeleAnalizy(*db->Analiza(), polecenie->nazwa, okres, kategoria);
    if (!format.isEmpty() || !wynik.isEmpty()) return ZapiszTabeleAnalizy(tabela, polecenie->tytul, format, wynik,
                                                                           db->PlikiDB()->GetDataFile());
    for (const QString& linia : tabela.WierszeTekstu()) Wypisz(stdout, linia);
    return kOk;
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto aplikacja = UtworzAplikacje(argc, argv);
    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();
    if (argumenty == QStringList{QStringLiteral("--version")}) {
        Wypisz(stdout, QStringLiteral("kasomir-cli ") + WersjaProgramu());
        return kOk;
    }
    if (argumenty == QStringList{QStringLiteral("--help")}) return Uzycie(stdout);
    if (!argumenty.isEmpty() && argumenty[0] == QLatin1String("kursy")) return PolecenieKursy(argumenty.mid(1));
    if (argumenty.size() < 2) return Uzycie();
    if (argumenty[0] == QLatin1String("analiza")) {
        argumenty.removeFirst();
        try {
            return Analiza(argumenty);
        } catch (const EBladBazy& e) {
            Wypisz(stderr, e.Tekst());
        } catch (const std::exception& e) {
            Wypisz(stderr, QString::fromUtf8(e.what()));
        }
        return kBlad;
    }
    const QString polecenie = argumenty.takeFirst();
    try {
        if (polecenie == QLatin1String("init") && argumenty.size() == 1) return Init(argumenty[0]);
        if (polecenie == QLatin1String("info") && argumenty.size() == 1) return Info(argumenty[0]);
        if (polecenie == QLatin1String("generate")) return Generate(argumenty);
        if (polecenie == QLatin1String("eksport")) return PolecenieEksport(argumenty);
        if (const int kod = PolecenieWykresow(polecenie, argumenty); kod >= 0) return kod;
        if (polecenie == QLatin1String("kopia")) return PolecenieKopia(argumenty);
        if (polecenie == QLatin1String("kompresuj")) return PolecenieKompresuj(argumenty);
        if (polecenie == QLatin1String("import-csv")) return PolecenieImportCsv(argumenty);
        if (polecenie == QLatin1String("import")) return PolecenieImport(argumenty);
        return Uzycie();
    } catch (const EBladBazy& e) {
        Wypisz(stderr, e.Tekst());
    } catch (const EBladKolekcji& e) {
        Wypisz(stderr, e.Tekst());
    } catch (const std::exception& e) {
        Wypisz(stderr, QString::fromUtf8(e.what()));
    }
    return kBlad;
}
