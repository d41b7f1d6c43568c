#pragma once
// kasomir-cli eksport: a data table or an analysis table written as xlsx, docx, html, txt, csv
// or pdf.  Pdf draws text, so the tool starts a display-less QGuiApplication when it is asked for.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

struct TTabelaAnalizy;

// The application object for these arguments: a display-less graphical one when a pdf is to be
// written, a plain one otherwise.
std::unique_ptr<QCoreApplication> UtworzAplikacje(int& argc, char** argv);

// kasomir-cli eksport PLIK TABELA --format FORMAT [--plik WYNIK]
int PolecenieEksport(const QStringList& argumenty);

// The analysis table written to `plik` in `format` (the extension name); the exit code.  `plik`
// is refused when it is the data file `plikDanych` or one of its journals.
int ZapiszTabeleAnalizy(const TTabelaAnalizy& tabela, const QString& tytul, const QString& format, const QString& plik,
                        const QString& plikDanych);
