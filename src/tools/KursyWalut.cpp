// The rate table: its two readers, the map of currency names, the converter and the download.

#include "tools/KursyWalut.h"

#include "online/Siec.h"
#include "util/FunkcjeWspolne.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kSeparator = QStringLiteral(" - ");
// Longest currency name or code kept from a table (the bank's longest is about 40 characters).
constexpr qsizetype kMaxDlugoscPola = 100;

// A text from outside with control characters dropped and its length bounded.  Angle brackets
// go too: the window shows these texts in cells that would read them as mark-up (links).
QString Oczysc(const QString& tekst) {
    QString wynik;
    wynik.reserve(std::min(tekst.size(), kMaxDlugoscPola));
    for (QChar c : tekst) {
        if (c.unicode() < 32 || c.unicode() == 127 || c == QLatin1Char('<') || c == QLatin1Char('>')) continue;
        wynik += c;
        if (wynik.size() >= kMaxDlugoscPola) break;
    }
    return wynik.trimmed();
}

// "4.1234" with the decimal comma, without the zeros after the last significant digit but
// with at least four decimals, as the bank writes them.
QString KursJakoTekst(double kurs) {
    QString s = QString::number(kurs, 'f', 8);
    while (s.endsWith(QLatin1Char('0')) && s.size() - s.indexOf(QLatin1Char('.')) > 5) s.chop(1);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// The downloaded bytes as text: UTF-8 when they are valid UTF-8, else the Central European
// 8-bit code the bank's old pages were written in (Latin-1 when that is not available).
QString JakoTekst(const QByteArray& dane) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(dane);
    if (!utf8.hasError()) return tekst;
    QStringDecoder latin2("ISO-8859-2");
    if (latin2.isValid()) {
        tekst = latin2.decode(dane);
        if (!latin2.hasError()) return tekst;
    }
    return QString::fromLatin1(dane);
}

QString TekstPoZnaczniku(const QString& linia, const QString& znacznik) {
    const qsizetype p = linia.indexOf(znacznik);
    const qsizetype od = p + znacznik.size();
    const qsizetype ile = linia.size() - 4 - od;  // "</p>" at the end of the line
    return ile > 0 ? linia.mid(od, ile) : QString();
}

// Units a rate is quoted for: one, or 100 or 10,000 where one unit is worth less than a grosz or
// its rate has more than four decimals (forint, yen, won, rupiah).
int JednostkiKursu(double kurs) {
    for (int jednostki : {1, 100, 10000}) {
        const double v = kurs * jednostki;
        if (v >= 0.01 && std::fabs(v * 10000.0 - std::round(v * 10000.0)) < 1e-6 * std::max(1.0, v * 10000.0))
            return jednostki;
    }
    return 10000;
}

// Polish order ("Łotwa" after "Litwa", "Ukraina" before "USA") whatever language the machine
// speaks: the names are Polish.  One collator per thread: making one is far dearer than a
// comparison.
int Porownaj(const QString& a, const QString& b) {
    thread_local const QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    return collator.compare(a, b);
}

bool MniejszyWedlugKraju(const TKursWaluty& a, const TKursWaluty& b) {
    if (const int k = Porownaj(a.Kraj(), b.Kraj())) return k < 0;
    if (const int k = Porownaj(a.KodWaluty(), b.KodWaluty())) return k < 0;
    return Porownaj(a.NazwaWaluty(), b.NazwaWaluty()) < 0;
}

}  // namespace

// ---- one row ------------------------------------------------------------------------------------

QString TKursWaluty::GetSymbol() const {
    if (fKodWaluty.size() <= 2) return QString();
    return fKodWaluty.right(3).toUpper();
}

double TKursWaluty::GetMnoznik() const {
    if (fKodWaluty.size() <= 2) return 1.0;
    const double m = TekstNaLiczbe(fKodWaluty);
    // A code without a number ("USD") is one unit; a zero unit would divide by zero.
    return std::isfinite(m) && m > 0.0 ? m : 1.0;
}

double TKursWaluty::GetKursSredni() const {
    QString t = fKursSredni.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double k = t.toDouble(&ok);
    // A rate of zero or below is no rate: it would make every conversion infinite.
    if (!ok || !std::isfinite(k) || k <= 0.0) return std::numeric_limits<double>::quiet_NaN();
    return k;
}

QString TKursWaluty::TekstWyboru() const {
    const QString kto = !fKraj.isEmpty() ? fKraj : !GetSymbol().isEmpty() ? GetSymbol() : fKodWaluty;
    return (kto + kSeparator + fNazwaWaluty).trimmed();
}

// ---- the map ------------------------------------------------------------------------------------

const QMap<QString, QString>& TKursyWalut::NazwaWalutyKraj() {
    static const QMap<QString, QString> mapa = [] {
        QMap<QString, QString> m;
        const char* const pary[][2] = {
            {"bat (Tajlandia)", "Tajlandia"},
            {"dolar amerykański", "USA"},
            {"dolar australijski", "Australia"},
            {"dolar Hongkongu", "Hongkong"},
            {"dolar kanadyjski", "Kanada"},
            {"dolar nowozelandzki", "Nowa Zelandia"},
            {"dolar singapurski", "Singapur"},
            {"euro", "Unia Europejska"},
            {"forint (Węgry)", "Węgry"},
            {"frank szwajcarski", "Szwajcaria"},
            {"funt szterling", "Wielka Brytania"},
            {"hrywna (Ukraina)", "Ukraina"},
            {"jen (Japonia)", "Japonia"},
            {"korona czeska", "Czechy"},
            {"korona duńska", "Dania"},
            {"korona islandzka", "Islandia"},
            {"korona norweska", "Norwegia"},
            {"korona szwedzka", "Szwecja"},
            {"kuna chorwacka", "Chorwacja"},
            {"lej rumuński", "Rumunia"},
            {"lew bułgarski", "Bułgaria"},
            {"lira turecka", "Turcja"},
            {"lit litewski", "Litwa"},
            {"łat łotewski", "Łotwa"},
            {"nowy izraelski szekel", "Izrael"},
            {"peso chilijskie", "Chile"},
            {"peso filipinskie", "Filipiny"},
            {"peso meksykańskie", "Meksyk"},
            {"rand (RPA)", "RPA"},
            {"real brazylijski", "Brazylia"},
            {"ringgit malezyjski", "Malezja"},
            {"rubel rosyjski", "Rosja"},
            {"rupia (Indonezja)", "Indonezja"},
            {"rupia indyjska", "Indie"},
            {"won (Korea Południowa)", "Korea Południowa"},
            {"yuan renminbi (Chiny)", "Chiny"},
            {"złoty", "Polska"},
            {"SDR (MFW)", "Międzynarodowy Fundusz Walutowy"},
            // The names the bank's table carries today where they differ from the old ones.
            {"kuna (Chorwacja)", "Chorwacja"},
            {"lew (Bułgaria)", "Bułgaria"},
            {"peso filipińskie", "Filipiny"},
            {"rand (Republika Południowej Afryki)", "RPA"},
            {"real (Brazylia)", "Brazylia"},
            {"ringgit (Malezja)", "Malezja"},
            {"rupia indonezyjska", "Indonezja"},
            {"won południowokoreański", "Korea Południowa"},
        };
        for (const auto& p : pary) m.insert(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
        return m;
    }();
    return mapa;
}

QString TKursyWalut::Kraj(const QString& nazwa) const {
    const auto& mapa = NazwaWalutyKraj();
    const auto it = mapa.constFind(nazwa);
    if (it != mapa.constEnd()) return it.value();
    for (auto i = mapa.constBegin(); i != mapa.constEnd(); ++i)
        if (i.key().compare(nazwa, Qt::CaseInsensitive) == 0) return i.value();
    return QString();
}

// ---- life ---------------------------------------------------------------------------------------

TKursyWalut::TKursyWalut() { Zakoncz(); }

TKursyWalut::~TKursyWalut() = default;

void TKursyWalut::Wyczysc() {
    fKursyWalut.clear();
    fKursyOpis.clear();
    fKursyZDnia.clear();
}

bool TKursyWalut::MaKursy() const {
    for (const TKursWaluty& k : fKursyWalut)
        if (k.GetSymbol() != QLatin1String("PLN") && std::isfinite(k.GetKursSredni())) return true;
    return false;
}

// The złoty row, the order by country and code, and the drop-down texts.
void TKursyWalut::Zakoncz() {
    fKursyWalut.emplace_back(QStringLiteral("złoty"), QStringLiteral("1 PLN"), QStringLiteral("1"),
                             QStringLiteral("Polska"));
    std::stable_sort(fKursyWalut.begin(), fKursyWalut.end(), MniejszyWedlugKraju);
    ZbudujNazwyWalut();
}

void TKursyWalut::ZbudujNazwyWalut() {
    fNazwyWalut.clear();
    if (MaKursy()) {
        // Only currencies the table can convert are offered.
        for (const TKursWaluty& k : fKursyWalut)
            if (std::isfinite(k.GetKursSredni())) DodajUnikalny(k.TekstWyboru(), fNazwyWalut);
    } else {
        const auto& mapa = NazwaWalutyKraj();
        for (auto i = mapa.constBegin(); i != mapa.constEnd(); ++i) DodajUnikalny(i.value() + kSeparator + i.key(), fNazwyWalut);
    }
    std::sort(fNazwyWalut.begin(), fNazwyWalut.end(), [](const QString& a, const QString& b) { return Porownaj(a, b) < 0; });
}

// ---- the readers --------------------------------------------------------------------------------

bool TKursyWalut::ParsujTabele(const QByteArray& dane) {
    qsizetype i = 0;
    if (dane.startsWith("\xEF\xBB\xBF")) i = 3;
    while (i < dane.size() && static_cast<unsigned char>(dane.at(i)) <= ' ') ++i;
    const bool json = i < dane.size() && (dane.at(i) == '[' || dane.at(i) == '{');
    bool wynik;
    if (json) {
        wynik = ParsujJSON(dane);
    } else {
        const QString tekst = JakoTekst(dane);
        wynik = ParsujStrone(tekst.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))));
    }
    return wynik;
}

bool TKursyWalut::ParsujJSON(const QByteArray& dane) {
    Wyczysc();
    QJsonParseError blad;
    const QJsonDocument dok = QJsonDocument::fromJson(dane, &blad);
    QJsonObject tabela;
    if (blad.error == QJsonParseError::NoError) {
        // The API answers an array holding the one table asked for.
        if (dok.isArray() && !dok.array().isEmpty()) tabela = dok.array().first().toObject();
        else if (dok.isObject()) tabela = dok.object();
    }
    static const QRegularExpression kod(QStringLiteral("^[A-Z]{3}$"));
    const QJsonArray kursy = tabela.value(QLatin1String("rates")).toArray();
    for (const QJsonValue& w : kursy) {
        const QJsonObject o = w.toObject();
        const QString nazwa = Oczysc(o.value(QLatin1String("currency")).toString());
        const QString symbol = o.value(QLatin1String("code")).toString().trimmed();
        const QJsonValue mid = o.value(QLatin1String("mid"));
        const double kurs = mid.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (nazwa.isEmpty() || !kod.match(symbol).hasMatch() || !mid.isDouble() || !std::isfinite(kurs) ||
            kurs <= 0.0)
            continue;
        // The API gives every rate for one unit of the currency; the table is shown per as many
        // units as the bank's own table uses, so that four decimals hold the whole rate.
        const int jednostki = JednostkiKursu(kurs);
        fKursyWalut.emplace_back(nazwa, QString::number(jednostki) + QLatin1Char(' ') + symbol,
                                 KursJakoTekst(kurs * jednostki), Kraj(nazwa));
    }
    if (!fKursyWalut.empty()) {
        const QString numer = Oczysc(tabela.value(QLatin1String("no")).toString());
        const QString data = Oczysc(tabela.value(QLatin1String("effectiveDate")).toString());
        const QString litera = Oczysc(tabela.value(QLatin1String("table")).toString());
        fKursyOpis = QStringLiteral("Tabela ") + (litera.isEmpty() ? QStringLiteral("A") : litera) +
                     QStringLiteral(" kursów średnich walut obcych Narodowego Banku Polskiego");
        fKursyZDnia = QStringLiteral("Tabela nr ") + numer + QStringLiteral(" z dnia ") + data;
    }
    const bool wynik = !fKursyWalut.empty();
    Zakoncz();
    if (fOnPobieranieZakonczone) fOnPobieranieZakonczone();
    return wynik;
}

bool TKursyWalut::ParsujStrone(const QStringList& linie) {
    Wyczysc();
    static const QString kOpis = QStringLiteral("<p align=\"justify\">");
    static const QString kZDnia = QStringLiteral("<p class=\"nag\">");
    static const QString kTabela =
        QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"341\" class=\"pad5\">");
    qsizetype poczatek = -1;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const QString l = linie[i].trimmed();
        if (fKursyOpis.isEmpty() && l.contains(kOpis)) fKursyOpis = Oczysc(TekstPoZnaczniku(l, kOpis));
        if (fKursyZDnia.isEmpty() && l.contains(kZDnia)) fKursyZDnia = Oczysc(TekstPoZnaczniku(l, kZDnia));
        if (l.contains(kTabela)) {
            poczatek = i;
            break;
        }
    }
    if (poczatek >= 0) {
        static const char* const usun[] = {"<tr>", "</tr>", "<th class=\"lgby2\">", "<b>", "</b>",
                                           "<td class=\"bgt1 left\">", "<td class=\"bgt1 right\">",
                                           "<td class=\"bgt2 left\">", "<td class=\"bgt2 right\">"};
        for (qsizetype i = poczatek; i < linie.size(); ++i) {
            if (!linie[i].contains(QLatin1String("<tr>"), Qt::CaseInsensitive)) continue;
            QString wiersz;
            for (; i < linie.size(); ++i) {
                const QString l = linie[i].trimmed();
                wiersz += l;
                if (l.contains(QLatin1String("</tr>"), Qt::CaseInsensitive)) break;
            }
            wiersz.replace(QLatin1String("</th>"), QLatin1String("/"));
            wiersz.replace(QLatin1String("</td>"), QLatin1String("/"));
            for (const char* z : usun) wiersz.remove(QLatin1String(z), Qt::CaseInsensitive);
            // "name/code/rate/": the piece after the last "/" is empty and is not a column.
            QStringList czesci;
            for (const QString& c : wiersz.split(QLatin1Char('/')))
                if (!c.trimmed().isEmpty()) czesci << Oczysc(c);
            if (czesci.size() == 3) fKursyWalut.emplace_back(czesci[0], czesci[1], czesci[2], Kraj(czesci[0]));
        }
    }
    bool wynik = false;
    for (const TKursWaluty& k : fKursyWalut) wynik = wynik || std::isfinite(k.GetKursSredni());
    Zakoncz();
    if (fOnPobieranieZakonczone) fOnPobieranieZakonczone();
    return wynik;
}

// ---- the converter and the table ----------------------------------------------------------------

const TKursWaluty* TKursyWalut::ZnajdzWalute(const QString& tekst) const {
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return nullptr;
    // The row the text names.  Two currencies of one country are told apart by their names.
    for (const TKursWaluty& k : fKursyWalut)
        if (std::isfinite(k.GetKursSredni()) && k.TekstWyboru().compare(t, Qt::CaseInsensitive) == 0) return &k;
    // A text of the map (a saved choice, or an old name of a renamed currency): the first row of
    // that country.
    const auto& mapa = NazwaWalutyKraj();
    for (auto i = mapa.constBegin(); i != mapa.constEnd(); ++i) {
        if ((i.value() + kSeparator + i.key()).compare(t, Qt::CaseInsensitive) != 0) continue;
        for (const TKursWaluty& k : fKursyWalut)
            if (k.Kraj() == i.value() && std::isfinite(k.GetKursSredni())) return &k;
    }
    // A bare code, for scripts.
    for (const TKursWaluty& k : fKursyWalut)
        if (std::isfinite(k.GetKursSredni()) && k.GetSymbol().compare(t, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

double TKursyWalut::Przelicz(const QString& przeliczZ, const QString& przeliczNa, double kwota) const {
    const TKursWaluty* z = ZnajdzWalute(przeliczZ);
    const TKursWaluty* na = ZnajdzWalute(przeliczNa);
    if (!z || !na) return std::numeric_limits<double>::quiet_NaN();
    return kwota * (na->GetMnoznik() / na->GetKursSredni()) / (z->GetMnoznik() / z->GetKursSredni());
}

QString TKursyWalut::PrzeliczWalute(const QString& przeliczZ, const QString& przeliczNa, double kwota) const {
    const double wynik = Przelicz(przeliczZ, przeliczNa, kwota);
    if (!std::isfinite(wynik)) return QString();
    return FormatujLiczbe(kwota, 2) + QStringLiteral(" [") + ZnajdzWalute(przeliczZ)->GetSymbol() +
           QStringLiteral("] = ") + FormatujLiczbe(wynik, 2) + QStringLiteral(" [") +
           ZnajdzWalute(przeliczNa)->GetSymbol() + QStringLiteral("]");
}

std::vector<TWierszKursow> TKursyWalut::WierszeTabeli(double oszczednosci) const {
    std::vector<TWierszKursow> wiersze;
    for (const TKursWaluty& k : fKursyWalut) {
        const double kurs = k.GetKursSredni();
        if (!std::isfinite(kurs)) continue;
        wiersze.push_back({k.Kraj(), k.NazwaWaluty(), k.KodWaluty(), k.GetSymbol(), FormatujKwote(kurs, 4),
                           FormatujLiczbeZSeparatorem(oszczednosci * k.GetMnoznik() / kurs, 4) + QLatin1Char(' ') +
                               k.GetSymbol()});
    }
    return wiersze;
}

// ---- the download -------------------------------------------------------------------------------

QString TKursyWalut::AdresTabeli() {
    return AdresUslugi(QStringLiteral("AdresKursowWalut"), "KASOMIR_ADRES_KURSOW", kAdresKursowWalut);
}

QString TKursyWalut::PlikPamieci() {
    const QString folder = FolderPamieciPodrecznej();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("KursyA.json");
}

void TKursyWalut::PobierzKursyWalut() {
    if (fTrwaPobieranie) return;
    fTrwaPobieranie = true;
    fKomunikat.clear();
    if (!fPobieranie) {
        fPobieranie = std::make_unique<TPobieranie>();
        QObject::connect(fPobieranie.get(), &TPobieranie::Zakonczone, fPobieranie.get(),
                         [this](bool sukces) { PoPobraniu(sukces); });
    }
    const QString plik = PlikPamieci();
    // The new table lands beside the cached one and replaces it only once it reads.
    fPobieranie->Rozpocznij(AdresTabeli(), plik.isEmpty() ? QString() : plik + QStringLiteral(".nowy"));
}

void TKursyWalut::PoPobraniu(bool sukces) {
    const QString plik = PlikPamieci();
    const QString nowy = plik.isEmpty() ? QString() : plik + QStringLiteral(".nowy");
    QString powod;
    if (sukces && !nowy.isEmpty()) {
        QFile f(nowy);
        QByteArray dane;
        if (f.open(QIODevice::ReadOnly)) dane = f.read(TOgraniczeniaPobierania().limitRozmiaru + 1);
        f.close();
        TKursyWalut nowa;
        if (nowa.ParsujTabele(dane)) {
            fKursyWalut = nowa.fKursyWalut;
            fKursyOpis = nowa.fKursyOpis;
            fKursyZDnia = nowa.fKursyZDnia;
            fNazwyWalut = nowa.fNazwyWalut;
            QFile::remove(plik);
            QFile::rename(nowy, plik);
        } else {
            QFile::remove(nowy);
            powod = QStringLiteral("pobrany plik nie zawiera tabeli kursów");
        }
    } else {
        powod = fPobieranie->OpisBledu();
    }
    if (!powod.isEmpty()) {
        fKomunikat = QStringLiteral("Nie udało się pobrać aktualnej tabeli kursów (") + powod + QLatin1Char(')');
        if (!MaKursy() && !plik.isEmpty() && QFile::exists(plik)) {
            QFile f(plik);
            if (f.open(QIODevice::ReadOnly)) {
                auto zakonczenie = std::move(fOnPobieranieZakonczone);
                ParsujTabele(f.read(TOgraniczeniaPobierania().limitRozmiaru + 1));
                fOnPobieranieZakonczone = std::move(zakonczenie);
            }
        }
        fKomunikat += MaKursy() ? QStringLiteral("; pokazano poprzednią tabelę.") : QStringLiteral(".");
    }
    fTrwaPobieranie = false;
    if (fOnPobieranieZakonczone) fOnPobieranieZakonczone();
}
