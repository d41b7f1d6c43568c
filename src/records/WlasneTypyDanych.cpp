/*
 * Translates the numeric standing-order frequency and savings-type codes, which are what the data
 * file stores, into the Polish labels shown to the user, and turns a chosen label back into its
 * code. Each label function builds its map afresh on every call, so the lists, single lookups and
 * reverse lookups always agree with one another.
 */
#include "records/WlasneTypyDanych.h"

QMap<int, QString> EtykietyCzestotliwosci() {
    return {
        {czNigdy, QStringLiteral("Nigdy")},
        {czCodziennie, QStringLiteral("Codziennie")},
        {czCoTydzien, QStringLiteral("Co tydzień")},
        {czCoMiesiac, QStringLiteral("Co miesiąc")},
        {czCoDwaMiesiace, QStringLiteral("Co dwa miesiące")},
        {czCoKwartal, QStringLiteral("Co kwartał")},
        {czCoPolRoku, QStringLiteral("Co pół roku")},
        {czCoRok, QStringLiteral("Co rok")},
        {czUruchamianeRecznie, QStringLiteral("Uruchamiane ręcznie")},
    };
}

QStringList ListaEtykietCzestotliwosci() {
    QStringList wynik;
    const auto mapa = EtykietyCzestotliwosci();
    // The loop starts at czCodziennie, so czNigdy (-1) never appears in the list, and the labels
    // come out in ascending code order.
    for (int i = czCodziennie; i <= czUruchamianeRecznie; ++i) wynik << mapa.value(i);
    return wynik;
}

// A code missing from the map yields an empty string.
QString EtykietaCzestotliwosci(int wartosc) { return EtykietyCzestotliwosci().value(wartosc); }

TCzestotliwosc CzestotliwoscZEtykiety(const QString& etykieta) {
    const auto mapa = EtykietyCzestotliwosci();
    // QMap iterates in ascending key order, so if two labels ever matched without regard to case,
    // the lower code would win.
    for (auto it = mapa.cbegin(); it != mapa.cend(); ++it)
        if (it.value().compare(etykieta, Qt::CaseInsensitive) == 0)
            return static_cast<TCzestotliwosc>(it.key());
    return czNigdy;
}

QMap<int, QString> EtykietyTypuOszczednosci() {
    return {
        {toZwiekszenieDlugu,
         QStringLiteral("Wydatek z tą oszczędnością spowoduje zwiększenie (-) długu (np. karta kredytowa)")},
        {toZmniejszenieDlugu,
         QStringLiteral("Wydatek z tą oszczędnością spowoduje zmniejszenie (+) długu (spłata kredytów/rat)")},
    };
}

// values() follows ascending key order, so the label for 1 comes before the label for 2.
QStringList ListaEtykietTypuOszczednosci() { return EtykietyTypuOszczednosci().values(); }

QString EtykietaTypuOszczednosci(int wartosc) { return EtykietyTypuOszczednosci().value(wartosc); }

TTypOszczednosci TypOszczednosciZEtykiety(const QString& etykieta) {
    const auto mapa = EtykietyTypuOszczednosci();
    for (auto it = mapa.cbegin(); it != mapa.cend(); ++it)
        if (it.value().compare(etykieta, Qt::CaseInsensitive) == 0)
            return static_cast<TTypOszczednosci>(it.key());
    return toZwiekszenieDlugu;
}
