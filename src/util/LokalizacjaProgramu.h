#pragma once
// Installs the program's formats as the process's locale: from then on QLocale() and everything
// Qt formats or parses without naming a locale uses the program's separators, date and time
// formats and money format, with Polish names of months and days.  Idempotent.
void ZainstalujLokalizacjeProgramu();
