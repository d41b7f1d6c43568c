#pragma once
// Fixed facts of the application: its title and the addresses its links open.

#include <QString>

namespace Program {

// The application title: window captions, the single-instance lock and several messages.
inline const QString Tytul = QStringLiteral("Kasomir");
// The data file relative to a folder.
inline const QString PodfolderDanych = QStringLiteral("Data");
inline const QString NazwaPlikuDanych = QStringLiteral("DataFile.dat");
inline const QString DomyslnyPlikDanych = QStringLiteral("Data/DataFile.dat");

// Addresses of the maker's pages.  The maker's site is not public, so the addresses use the
// reserved ".example" domain: the links stay well-formed and never reach a stranger's server.
inline const QString StronaProducenta = QStringLiteral("https://www.trelbox.example/");
inline const QString StronaProgramu = QStringLiteral("https://www.trelbox.example/kasomir/");
inline const QString StronaKontaktowa = QStringLiteral("https://www.trelbox.example/kontakt/");
inline const QString StronaWsparcia = QStringLiteral("https://www.trelbox.example/wsparcie/");
inline const QString StronaHistoriiWersji = QStringLiteral("https://www.trelbox.example/kasomir/historia-wersji/");
inline const QString StronaLicencji = QStringLiteral("https://www.trelbox.example/kasomir/licencja/");
inline const QString StronaResetuHasla = QStringLiteral("https://www.trelbox.example/kasomir/usuwanie-hasla/");
inline const QString StronaSilyHasla = QStringLiteral("https://www.trelbox.example/sila-hasla/");
inline const QString StronaSpolecznosciowa1 = QStringLiteral("https://www.trelbox.example/plusik/");
inline const QString StronaSpolecznosciowa2 = QStringLiteral("https://www.trelbox.example/polub/");
inline const QString StronaZestawien = QStringLiteral("https://www.trelbox.example/zestawienia/");

}  // namespace Program
