#pragma once
// The writers of a displayed table: xlsx, docx, html, txt and csv here; pdf needs a font engine
// and lives in the small library of src/pdf, which the program and the command-line tool link.
//
// Every writer writes to a temporary file beside the target and renames it over the target only
// when the whole file was written, so a failure never leaves a partial file under the chosen
// name; failures raise EBladEksportu with the reason.

#include "io/BladEksportu.h"
#include "io/WidokTabeli.h"

#include <QString>

#include <functional>
#include <optional>

enum class TFormatEksportu { Xlsx, Docx, Html, Txt, Csv, Pdf };

// "xlsx", "docx", "html", "txt", "csv", "pdf".
QString RozszerzenieFormatu(TFormatEksportu format);
// The format named by its extension (any case); nothing for an unknown name.
std::optional<TFormatEksportu> FormatZNazwy(const QString& nazwa);
// The menu caption of a format ("Skoroszyt programu Excel (XLSX)", …).
QString OpisFormatu(TFormatEksportu format);

// Writes `plik` through a temporary file in the same folder: `zapisz` writes the temporary file
// (by its path) and raises on failure; then the temporary file replaces `plik`.  A failure
// removes the temporary file and raises EBladEksportu.
void ZapiszPrzezPlikTymczasowy(const QString& plik, const std::function<void(const QString& tymczasowy)>& zapisz);

void ZapiszXlsx(const TZrodloWierszy& tabela, const QString& plik);
void ZapiszDocx(const TZrodloWierszy& tabela, const QString& plik);
void ZapiszHtml(const TZrodloWierszy& tabela, const QString& plik);
void ZapiszTxt(const TZrodloWierszy& tabela, const QString& plik);
void ZapiszCsv(const TZrodloWierszy& tabela, const QString& plik);

// The texts the text writers produce (the file without its byte-order mark).
QByteArray TekstHtml(const TZrodloWierszy& tabela);
QByteArray TekstTxt(const TZrodloWierszy& tabela);
QByteArray TekstCsv(const TZrodloWierszy& tabela);

// Writes the table in one of the core's formats; raises EBladEksportu (for pdf too: that one
// is written by EksportujWidok of src/pdf/EksportPdf.h).
void Eksportuj(const TZrodloWierszy& tabela, TFormatEksportu format, const QString& plik);
