// The data file carries the program's mark in SQLite's application_id, the four header bytes the
// desktop's file type (packaging/pl.trelbox.Kasomir.xml) and file(1) recognise it by, whatever
// the file is called.

#include "BazaTestowa.h"

#include <gtest/gtest.h>

using namespace bazatestowa;

namespace {

// Bytes 68-71 of the header, big-endian, as a file-type sniffer reads them.
quint32 ZnakWNaglowku(const QString& plik) {
    const QByteArray d = ZawartoscPliku(plik);
    if (d.size() < 100 || !d.startsWith("SQLite format 3")) return 0xffffffffu;
    const auto b = [&d](int i) { return static_cast<quint32>(static_cast<unsigned char>(d[i])); };
    return b(68) << 24 | b(69) << 16 | b(70) << 8 | b(71);
}

class TZnakPliku : public TTestBazy {};

TEST_F(TZnakPliku, NewFileCarriesTheMark) {
    Otworz();
    EXPECT_EQ(ZnakWNaglowku(Sciezka()), 0x4B534D52u);  // "KSMR"
    EXPECT_EQ(ZawartoscPliku(Sciezka()).mid(68, 4), QByteArray("KSMR"));
}

// A file made before the mark existed gets it at its next opening, and keeps its name and data.
TEST_F(TZnakPliku, ExistingFileWithoutTheMarkGetsIt) {
    Otworz()->DataBase().Wykonaj(QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Waga) VALUES ('Ala', 'Nowak', 1);"));
    {
        TSurowaBaza surowa(Sciezka());
        surowa.Wykonaj(QStringLiteral("PRAGMA application_id = 0;"));
    }
    ASSERT_EQ(ZnakWNaglowku(Sciezka()), 0u);
    Otworz();
    EXPECT_EQ(ZnakWNaglowku(Sciezka()), 0x4B534D52u);
    TSurowaBaza surowa(Sciezka());
    EXPECT_EQ(surowa.Liczba(QStringLiteral("SELECT count(*) FROM Osoby WHERE Imie = 'Ala';")), 1);
}

// A database another program marked as its own is not claimed.
TEST_F(TZnakPliku, AnotherProgramsMarkIsKept) {
    {
        TSurowaBaza surowa(Sciezka());
        surowa.Wykonaj(QStringLiteral("PRAGMA application_id = 1234;"));
    }
    Otworz();
    EXPECT_EQ(ZnakWNaglowku(Sciezka()), 1234u);
}

}  // namespace
