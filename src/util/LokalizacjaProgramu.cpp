// The program's formats as the process-wide locale.
//
// Qt formats and parses through QLocale: a QLocale() made anywhere (a spin box, a date edit,
// QString::arg with %L, toCurrencyString) takes the default locale.  Qt's built-in Polish data
// writes "d.MM.yyyy" and groups thousands with a no-break space, which is not how this program
// writes dates and amounts.  A system-locale object of our own answers Qt's questions with the
// program's settings instead, so a QLocale() that names nothing formats the way the program's own
// functions do.  Names of months and days, quotation marks and lists come from the Polish data.

#include "util/LokalizacjaProgramu.h"

#include "util/FunkcjeWspolne.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QVariant>

#include <QtCore/private/qlocale_p.h>

namespace {

class TLokalizacjaProgramu final : public QSystemLocale {
public:
    // Qt's own data for what is not answered below.  Not the Polish data: with it Qt leaves
    // four-digit numbers ungrouped ("1234,50"), unlike every amount the program writes.
    QLocale fallbackLocale() const override { return QLocale::c(); }

    QVariant query(QueryType typ, QVariant wejscie) const override {
        const TFormatyProgramu& f = FormatyProgramu();
        const QLocale& pl = Polski();
        switch (typ) {
        case LanguageId: return static_cast<uint>(QLocale::Polish);
        case TerritoryId: return static_cast<uint>(QLocale::Poland);
        case ScriptId: return static_cast<uint>(QLocale::LatinScript);
        case DecimalPoint: return QString(f.SeparatorDziesietny);
        case GroupSeparator: return QString(f.SeparatorTysiecy);
        case ZeroDigit: return QStringLiteral("0");
        case NegativeSign: return QStringLiteral("-");
        case PositiveSign: return QStringLiteral("+");
        case DateFormatLong: return f.DlugiFormatDaty;
        case DateFormatShort: return f.KrotkiFormatDaty;
        case TimeFormatLong: return f.DlugiFormatCzasu;
        case TimeFormatShort: return f.KrotkiFormatCzasu;
        case DateTimeFormatLong: return f.DlugiFormatDaty + QLatin1Char(' ') + f.DlugiFormatCzasu;
        case DateTimeFormatShort: return f.KrotkiFormatDaty + QLatin1Char(' ') + f.KrotkiFormatCzasu;
        case DateToStringLong: return pl.toString(wejscie.toDate(), f.DlugiFormatDaty);
        case DateToStringShort: return pl.toString(wejscie.toDate(), f.KrotkiFormatDaty);
        case TimeToStringLong: return pl.toString(wejscie.toTime(), f.DlugiFormatCzasu);
        case TimeToStringShort: return pl.toString(wejscie.toTime(), f.KrotkiFormatCzasu);
        case DateTimeToStringLong:
            return pl.toString(wejscie.toDateTime(), f.DlugiFormatDaty + QLatin1Char(' ') + f.DlugiFormatCzasu);
        case DateTimeToStringShort:
            return pl.toString(wejscie.toDateTime(), f.KrotkiFormatDaty + QLatin1Char(' ') + f.KrotkiFormatCzasu);
        case AMText:
        case PMText: return QString(QLatin1String(""));
        case CurrencySymbol:
            switch (wejscie.toUInt()) {
            case QLocale::CurrencyIsoCode: return QStringLiteral("PLN");
            case QLocale::CurrencyDisplayName: return pl.currencySymbol(QLocale::CurrencyDisplayName);
            default: return f.SymbolWaluty;
            }
        case CurrencyToString: return Waluta(wejscie);
        case FirstDayOfWeek: return static_cast<uint>(Qt::Monday);
        case MeasurementSystem: return static_cast<uint>(QLocale::MetricSystem);
        case DayNameLong: return pl.dayName(wejscie.toInt(), QLocale::LongFormat);
        case DayNameShort: return pl.dayName(wejscie.toInt(), QLocale::ShortFormat);
        case DayNameNarrow: return pl.dayName(wejscie.toInt(), QLocale::NarrowFormat);
        case StandaloneDayNameLong: return pl.standaloneDayName(wejscie.toInt(), QLocale::LongFormat);
        case StandaloneDayNameShort: return pl.standaloneDayName(wejscie.toInt(), QLocale::ShortFormat);
        case StandaloneDayNameNarrow: return pl.standaloneDayName(wejscie.toInt(), QLocale::NarrowFormat);
        case MonthNameLong: return pl.monthName(wejscie.toInt(), QLocale::LongFormat);
        case MonthNameShort: return pl.monthName(wejscie.toInt(), QLocale::ShortFormat);
        case MonthNameNarrow: return pl.monthName(wejscie.toInt(), QLocale::NarrowFormat);
        case StandaloneMonthNameLong: return pl.standaloneMonthName(wejscie.toInt(), QLocale::LongFormat);
        case StandaloneMonthNameShort: return pl.standaloneMonthName(wejscie.toInt(), QLocale::ShortFormat);
        case StandaloneMonthNameNarrow: return pl.standaloneMonthName(wejscie.toInt(), QLocale::NarrowFormat);
        case NativeLanguageName: return pl.nativeLanguageName();
        case NativeTerritoryName: return pl.nativeTerritoryName();
        case UILanguages: return pl.uiLanguages();
        case StringToStandardQuotation:
            return pl.quoteString(wejscie.value<QStringView>(), QLocale::StandardQuotation);
        case StringToAlternateQuotation:
            return pl.quoteString(wejscie.value<QStringView>(), QLocale::AlternateQuotation);
        case ListToSeparatedString: return pl.createSeparatedList(wejscie.toStringList());
        default: return QVariant();  // Qt's neutral data: "%", "e", "+" and the like
        }
    }

private:
    static const QLocale& Polski() {
        static const QLocale pl(QLocale::Polish, QLocale::Poland);
        return pl;
    }

    // An amount with the program's money format; a symbol given by the caller replaces ours.
    static QString Waluta(const QVariant& wejscie) {
        const auto argument = wejscie.value<QSystemLocale::CurrencyToStringArgument>();
        const QVariant& v = argument.value;
        double kwota = 0.0;
        int miejsca = FormatyProgramu().MiejscaDziesietneWaluty;
        switch (v.typeId()) {
        case QMetaType::LongLong: kwota = static_cast<double>(v.toLongLong()); break;
        case QMetaType::ULongLong: kwota = static_cast<double>(v.toULongLong()); break;
        default: kwota = v.toDouble(); break;
        }
        QString tekst = FormatujKwote(kwota, miejsca);
        if (!argument.symbol.isEmpty()) {
            tekst.chop(FormatyProgramu().SymbolWaluty.size());
            tekst += argument.symbol;
        }
        return tekst;
    }
};

}  // namespace

void ZainstalujLokalizacjeProgramu() {
    // Made once and kept for the life of the process; Qt asks it whenever it formats with the
    // default locale.
    static TLokalizacjaProgramu* lokalizacja = new TLokalizacjaProgramu;
    (void)lokalizacja;
    QLocale::setDefault(QLocale::system());
}

void UstawFormatyProgramu() {
    // The program's own functions use the fixed settings of FunkcjeWspolne; the process locale
    // makes everything Qt formats on its own follow them too.
    ZainstalujLokalizacjeProgramu();
}
