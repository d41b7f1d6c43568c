#pragma once
// The pdf writer of a displayed table, and the one export call that covers every format.
//
// The pdf embeds a font read through QtGui, which the core may not link; this small library
// links the core and QtGui only, so the program and the command-line tool (which starts a
// display-less QGuiApplication for it) share one writer.  It needs a QGuiApplication.

#include "io/Eksport.h"

// A4 pages, portrait or landscape as the table needs, a heading line with the title and the
// page number and the column titles on every page, numbers to the right, long texts wrapped.
void ZapiszPdf(const TZrodloWierszy& tabela, const QString& plik);

// Eksportuj of the core, with pdf as well.
void EksportujWidok(const TZrodloWierszy& tabela, TFormatEksportu format, const QString& plik);
