#pragma once
// Helpers for tests of the data file: a temporary folder with a data-file name in it, a fixed
// clock, a scripted dialog service, small direct SQL access beside the program's own connection,
// and a guard that makes a file or folder unwritable even for root (the immutable attribute).

#include "BlokadaZapisu.h"
#include "DialogiTestowe.h"
#include "db/PlikiDB.h"
#include "db/ProjektDB.h"
#include "util/DataICzas.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <unistd.h>

#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace bazatestowa {

// A raw SQLite connection for preparing fixtures and inspecting the file behind the program's back.
class TSurowaBaza {
public:
    explicit TSurowaBaza(const QString& plik) {
        if (sqlite3_open_v2(plik.toUtf8().constData(), &fDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            ADD_FAILURE() << "cannot open " << plik.toStdString();
    }
    ~TSurowaBaza() { sqlite3_close_v2(fDb); }
    TSurowaBaza(const TSurowaBaza&) = delete;
    TSurowaBaza& operator=(const TSurowaBaza&) = delete;

    void Wykonaj(const QString& sql) {
        char* blad = nullptr;
        if (sqlite3_exec(fDb, sql.toUtf8().constData(), nullptr, nullptr, &blad) != SQLITE_OK) {
            ADD_FAILURE() << "SQL failed: " << sql.toStdString() << "\n" << (blad ? blad : "");
            sqlite3_free(blad);
        }
    }
    // Every row of a query, each row's values joined with "|" (NULL as "<NULL>").
    QStringList Wiersze(const QString& sql) {
        QStringList wynik;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(fDb, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "SQL failed: " << sql.toStdString() << "\n" << sqlite3_errmsg(fDb);
            return wynik;
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            QStringList w;
            for (int k = 0; k < sqlite3_column_count(s); ++k)
                w << (sqlite3_column_type(s, k) == SQLITE_NULL
                          ? QStringLiteral("<NULL>")
                          : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, k))));
            wynik << w.join(QLatin1Char('|'));
        }
        sqlite3_finalize(s);
        return wynik;
    }
    QString Wartosc(const QString& sql) {
        QStringList w = Wiersze(sql);
        return w.isEmpty() ? QString() : w.first();
    }
    long long Liczba(const QString& sql) { return Wartosc(sql).toLongLong(); }

private:
    sqlite3* fDb = nullptr;
};

inline QByteArray ZawartoscPliku(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A temporary folder, a fixed clock and a scripted dialog service for one test.
class TTestBazy : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        Zegar::UstawStaly(QDateTime(QDate(2014, 9, 16), QTime(8, 5, 0)));
    }
    void TearDown() override { Zegar::PrzywrocSystemowy(); }

    QString Sciezka(const QString& nazwa = QStringLiteral("DataFile.dat")) const { return fFolder.filePath(nazwa); }
    std::unique_ptr<TProjektDB> Otworz(const QString& plik) {
        return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(plik));
    }
    std::unique_ptr<TProjektDB> Otworz() { return Otworz(Sciezka()); }
    // The text of the error raised while opening, or "" when it opened.
    QString BladOtwarcia(const QString& plik) {
        try {
            Otworz(plik);
        } catch (const EBladBazy& e) {
            return e.Tekst();
        }
        return QString();
    }

    QTemporaryDir fFolder;
    TDialogiTestowe fDialogi;
};

}  // namespace bazatestowa
