// The update check: the feed reader, the version comparison and the fetch.

#include "online/Aktualizacje.h"

#include "util/StaleProgramu.h"
#include "online/Siec.h"

#include <QFile>
#include <QXmlStreamReader>

#include <tuple>

namespace {

// Each prefix ends with "\r", and the specific reason is appended after it.
const QString kBladParsowania = QStringLiteral("Nie udało się parsować pliku XML\r");
const QString kBladPobierania = QStringLiteral("Nie udało się pobrać informacji o aktualizacjach\r");

// Because it never returns, the switch cases in CzytajKanal that call it need no break.
[[noreturn]] void BladParsowania(const QString& powod) { throw EBladAktualizacji(kBladParsowania + powod); }

// The text between the first `od` and the first `do_` after it; empty when either is missing.
QString TekstMiedzy(const QString& tekst, const QString& od, const QString& do_) {
    const qsizetype p = tekst.indexOf(od);
    if (p < 0) return QString();
    const qsizetype start = p + od.size();
    const qsizetype k = tekst.indexOf(do_, start);
    if (k < 0) return QString();
    // For tekst "Wersja: 1.2.3 Ocena: 5", od "Wersja: " and do_ "Ocena: ", the result is "1.2.3".
    return tekst.mid(start, k - start).trimmed();
}

}  // namespace

// ---- versions -----------------------------------------------------------------------------------

TWersjaProgramu::TWersjaProgramu(const QString& tekst) {
    // Only the first four dot-separated parts are read, so "1.2.3.4.5" ignores the 5. A part that
    // is not a positive integer becomes 0, so "2.x.7" gives 2, 0, 7 for the first three numbers.
    const QStringList czesci = tekst.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < czesci.size(); ++i) {
        bool ok = false;
        const int n = czesci[i].trimmed().toInt(&ok);
        fCzesci[i] = ok && n > 0 ? n : 0;
    }
}

QString TWersjaProgramu::Tekst() const {
    return QStringLiteral("%1.%2.%3.%4").arg(fCzesci[0]).arg(fCzesci[1]).arg(fCzesci[2]).arg(fCzesci[3]);
}

bool TWersjaProgramu::operator<(const TWersjaProgramu& inna) const {
    return std::tie(fCzesci[0], fCzesci[1], fCzesci[2], fCzesci[3]) <
           std::tie(inna.fCzesci[0], inna.fCzesci[1], inna.fCzesci[2], inna.fCzesci[3]);
}

bool TProgram::GetDostepnaJestNowaWersja() const {
    // An empty version on either side means no update is offered.
    if (fMojaWersjaString.trimmed().isEmpty() || fDostepnaWersjaString.trimmed().isEmpty()) return false;
    // 1.4.2.17 installed is not older than 1.3.9.20 published: the first number that differs
    // decides, not each level on its own.
    return TWersjaProgramu(fMojaWersjaString) < TWersjaProgramu(fDostepnaWersjaString);
}

// ---- the feed -----------------------------------------------------------------------------------

void CzytajOpis(const QString& opis, TProgram& program) {
    // The description holds escaped HTML with labelled fields in a fixed order. Replacing &amp;
    // after &lt; and &gt; decodes only once: "&amp;lt;" becomes "&lt;", not "<".
    QString t = opis;
    t.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive);
    t.replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive);
    t.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    t.replace(QLatin1String("&nbsp;"), QLatin1String(" "), Qt::CaseInsensitive);
    t.replace(QLatin1String("&quot;"), QLatin1String("\""), Qt::CaseInsensitive);
    // The appended label gives the last field an end marker. Each field ends at the label of the
    // next, so a missing label also leaves the field before it empty.
    t += QLatin1String("End:");
    program.fTytulAplikacji = TekstMiedzy(t, QStringLiteral("Application Title: "), QStringLiteral("Body: "));
    program.fDescriptionZeStronyWWW = TekstMiedzy(t, QStringLiteral("Body: "), QStringLiteral("Ikona_48x48: "));
    program.fIkona = TekstMiedzy(t, QStringLiteral("Ikona_48x48: "), QStringLiteral("Wersja: "));
    program.fDostepnaWersjaString = TekstMiedzy(t, QStringLiteral("Wersja: "), QStringLiteral("Ocena: "));
    program.fOcena = TekstMiedzy(t, QStringLiteral("Ocena: "), QStringLiteral("Program:"));
    // The last field is where the new version can be downloaded from.
    program.fLinkDoArchiwum = TekstMiedzy(t, QStringLiteral("Program: "), QStringLiteral("End:"));
}

std::vector<TProgram> CzytajKanal(const QByteArray& dane) {
    // Checked before parsing, so an oversized file is rejected without being read into the XML
    // reader.
    if (dane.size() > kMaxRozmiarKanalu) BladParsowania(QStringLiteral("plik jest większy niż 1 MB"));
    QXmlStreamReader r(dane);
    std::vector<TProgram> lista;
    // Only rss/channel/item at depth 3 is taken as an entry, and only its direct title, link and
    // description children at depth 4 are fields.
    QStringList sciezka;  // names of the open elements
    bool byloRss = false;
    bool wPozycji = false;
    TProgram biezacy;
    QString pole;   // "title", "link" or "description" of the current item while inside one
    QString tekst;  // the text collected for it
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            // Nothing in a feed needs one; it is where entity bombs and outside fetches hide.
            BladParsowania(QStringLiteral("dokument zawiera deklarację typu dokumentu (DOCTYPE)"));
        // The reader resolves the predefined XML entities itself, so an entity reported here is
        // one it could not resolve, and the whole feed is rejected.
        case QXmlStreamReader::EntityReference:
            BladParsowania(QStringLiteral("nieznana encja &") + r.name().toString() + QLatin1Char(';'));
        case QXmlStreamReader::StartElement: {
            const QString nazwa = r.name().toString();
            if (sciezka.isEmpty()) {
                // The root element must be rss; any other root ends the parse at its first
                // element.
                if (nazwa != QLatin1String("rss")) BladParsowania(QStringLiteral("to nie jest kanał RSS"));
                byloRss = true;
            }
            sciezka << nazwa;
            if (sciezka.size() == 3 && sciezka[1] == QLatin1String("channel") && nazwa == QLatin1String("item")) {
                wPozycji = true;
                biezacy = TProgram();
            } else if (wPozycji && sciezka.size() == 4 &&
                       (nazwa == QLatin1String("title") || nazwa == QLatin1String("link") ||
                        nazwa == QLatin1String("description"))) {
                pole = nazwa;
                tekst.clear();
            }
            // Limits nesting depth, so a deeply nested document stops here instead of growing
            // `sciezka` without bound.
            if (sciezka.size() > 64) BladParsowania(QStringLiteral("zbyt głęboko zagnieżdżone elementy"));
            break;
        }
        case QXmlStreamReader::Characters: {
            const QStringView t = r.text();
            // A single text chunk anywhere is limited, and the text gathered for the current field
            // is limited in total, so a field split into many chunks cannot exceed the limit
            // either.
            if (t.size() > kMaxDlugoscElementu || (!pole.isEmpty() && tekst.size() + t.size() > kMaxDlugoscElementu))
                BladParsowania(QStringLiteral("element jest dłuższy niż 64 kB"));
            // Text of elements nested inside a field is appended to that field too, because `pole`
            // stays set until the field's own end tag at depth 4.
            if (!pole.isEmpty()) tekst += t;
            break;
        }
        case QXmlStreamReader::EndElement: {
            if (!pole.isEmpty() && sciezka.size() == 4) {
                if (pole == QLatin1String("title")) biezacy.fNazwaNaStronieWWW = tekst.trimmed();
                else if (pole == QLatin1String("link")) biezacy.fURLDoStronyWWW = tekst.trimmed();
                else CzytajOpis(tekst, biezacy);
                pole.clear();
            } else if (wPozycji && sciezka.size() == 3) {
                lista.push_back(biezacy);
                wPozycji = false;
            }
            if (!sciezka.isEmpty()) sciezka.removeLast();
            break;
        }
        default: break;
        }
    }
    if (r.hasError()) {
        // A truncated download gets its own message rather than the reader's position report.
        if (r.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            BladParsowania(QStringLiteral("plik jest niekompletny"));
        BladParsowania(r.errorString() + QStringLiteral(" (wiersz %1, kolumna %2)").arg(r.lineNumber()).arg(r.columnNumber()));
    }
    // Catches a document that ends without raising a reader error and without any root element.
    if (!byloRss) BladParsowania(QStringLiteral("to nie jest kanał RSS"));
    return lista;
}

QString TekstStanuPobierania(TStanPobierania stan, qint64 odebrano, qint64 calosc) {
    switch (stan) {
    case TStanPobierania::NawiazywaniePolaczenia: return QStringLiteral("Nawiązywanie połączenia");
    case TStanPobierania::Laczenie: return QStringLiteral("Łączenie..");
    case TStanPobierania::RozpoczeciePobierania: return QStringLiteral("Rozpoczynam pobieranie..");
    case TStanPobierania::Pobieranie:
        // Sizes are whole kB, rounded down: 1536 bytes shows as "1kB". A negative total, meaning
        // the size is unknown, shows "?".
        return QStringLiteral("Trwa pobieranie ( ") + QString::number(odebrano / 1024) + QStringLiteral("kB / ") +
               (calosc >= 0 ? QString::number(calosc / 1024) : QStringLiteral("?")) + QStringLiteral("kB )");
    case TStanPobierania::Zakonczono: return QStringLiteral("Zakończono pobieranie danych");
    case TStanPobierania::Anulowano: return QStringLiteral("Anulowano!");
    }
    // Reached only for a value outside the listed states.
    return QString();
}

QString DomyslnyAdresKanalu() { return Program::StronaProducenta + QStringLiteral("rss/moje_programy_rss.xml"); }

// ---- the fetch ----------------------------------------------------------------------------------

TAktualizacje::TAktualizacje(QString tytul, QString wersja) : fTytul(std::move(tytul)), fWersja(std::move(wersja)) {}

TAktualizacje::~TAktualizacje() = default;

QString TAktualizacje::AdresKanalu() {
    return AdresUslugi(QStringLiteral("AdresAktualizacji"), "KASOMIR_ADRES_AKTUALIZACJI", DomyslnyAdresKanalu());
}

bool TAktualizacje::Trwa() const { return fPobieranie && fPobieranie->Trwa(); }

// Runs at most once per object. fRozpoczeto stays true after a failure, so a second call returns
// false. It also returns false when offline or when there is no cache folder, and then no download
// starts.
bool TAktualizacje::PobierzDane() {
    if (fRozpoczeto || !JestPolaczenieZInternetem()) return false;
    const QString folder = FolderPamieciPodrecznej();
    if (folder.isEmpty()) return false;
    fRozpoczeto = true;
    fPobieranie = std::make_unique<TPobieranie>();
    // The lambdas use fPobieranie as their Qt context, so they are disconnected when it is
    // destroyed together with this object.
    QObject::connect(fPobieranie.get(), &TPobieranie::Stan, fPobieranie.get(),
                     [this](TStanPobierania stan, qint64 odebrano, qint64 calosc) {
                         if (fOnStan) fOnStan(TekstStanuPobierania(stan, odebrano, calosc));
                     });
    QObject::connect(fPobieranie.get(), &TPobieranie::Zakonczone, fPobieranie.get(),
                     [this](bool sukces) { PoPobraniu(sukces); });
    TOgraniczeniaPobierania ograniczenia = TOgraniczeniaPobierania::Domyslne();
    // The download is capped at the same size the parser accepts.
    ograniczenia.limitRozmiaru = kMaxRozmiarKanalu;
    fPobieranie->Rozpocznij(AdresKanalu(), folder + QStringLiteral("moje_programy_rss.xml"), ograniczenia);
    return true;
}

void TAktualizacje::PoPobraniu(bool sukces) {
    const QString plik = FolderPamieciPodrecznej() + QStringLiteral("moje_programy_rss.xml");
    if (!sukces) {
        // fNieNawiazanoPolaczenia records whether the failure was in connecting, as opposed to
        // another download error.
        fBlad = kBladPobierania + fPobieranie->OpisBledu();
        fNieNawiazanoPolaczenia = fPobieranie->Blad() == TBladPobierania::Polaczenie;
    } else {
        QFile f(plik);
        QByteArray dane;
        // Reading one byte past the limit lets CzytajKanal raise its size error for an oversized
        // file. If the file cannot be opened, the bytes stay empty and parsing fails with a feed
        // error.
        if (f.open(QIODevice::ReadOnly)) dane = f.read(kMaxRozmiarKanalu + 1);
        f.close();
        // The cached file is removed before parsing, so it does not stay behind even when the
        // parse throws.
        QFile::remove(plik);
        try {
            PrzejmijListe(CzytajKanal(dane));
        } catch (const EBladAktualizacji& e) {
            fBlad = e.Tekst();
        }
    }
    // Set on both the failure and the success path, before the callback, so the callback sees the
    // finished state.
    fZakonczono = true;
    if (fOnZakonczone) fOnZakonczone();
}

void TAktualizacje::PrzejmijListe(std::vector<TProgram> lista) {
    fUruchomionyProgram = TProgram();
    // The first entry whose application title matches fTytul, ignoring case, becomes the running
    // program. Its installed version is set from fWersja, and it is erased from the list; the loop
    // breaks at once because erase invalidates `it`. If no entry matches, the running program
    // stays a default TProgram, and every entry goes to fProgramy.
    for (auto it = lista.begin(); it != lista.end(); ++it) {
        if (it->fTytulAplikacji.compare(fTytul, Qt::CaseInsensitive) != 0) continue;
        fUruchomionyProgram = *it;
        fUruchomionyProgram.fMojaWersjaString = fWersja;
        lista.erase(it);
        break;
    }
    fProgramy = std::move(lista);
}
