/*
 * Ties TSekwencjaStartowa to TFormGlowny. The start object lives across the whole run, holding the
 * lock until ZwolnijBlokade. Any start result other than Uruchom returns exit code 0 without
 * creating a window.
 */
#include "app/Program.h"

#include "app/UnitOknoGlowne.h"

#include <QApplication>

#include <memory>

int UruchomProgram(QApplication& aplikacja, TKontekstStartu kontekst, const std::function<void()>& poZwolnieniuBlokady) {
    TSekwencjaStartowa start(std::move(kontekst));
    if (start.Uruchom() != TWynikStartu::Uruchom) return 0;
    int wynik = 0;
    auto okno = std::make_unique<TFormGlowny>();
    if (okno->Uruchomiony()) {
        okno->show();
        wynik = aplikacja.exec();
    }
    okno->ZamknijPlikDanych();
    start.ZwolnijBlokade();
    if (poZwolnieniuBlokady) poZwolnieniuBlokady();
    okno.reset();
    return wynik;
}
