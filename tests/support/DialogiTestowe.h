#pragma once
// A scripted dialog service for tests.
//
// Installs itself on construction and restores the console fallback on destruction.
// Every message box shown is recorded (caption, text, icon, buttons, default button) and
// answered from a queue of scripted answers; when the queue is empty the box's default button
// is the answer.  File choosers are answered from their own queue (empty text = cancelled).
//
//   TDialogiTestowe dialogi;
//   dialogi.Odpowiedz(pNie);                 // the first question gets "No"
//   ... code under test ...
//   EXPECT_EQ(dialogi.Ile(), 1);
//   EXPECT_EQ(dialogi.Ostatni().tytul, Tytuly::Uwaga);
//   EXPECT_TRUE(dialogi.BylTekst("zapisano"));

#include "util/Dialogi.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

class TDialogiTestowe final : public IDialogi {
public:
    TDialogiTestowe() { UstawDialogi(this); }
    ~TDialogiTestowe() override { UstawDialogi(nullptr); }
    TDialogiTestowe(const TDialogiTestowe&) = delete;
    TDialogiTestowe& operator=(const TDialogiTestowe&) = delete;

    // ---- scripting -------------------------------------------------------------------------
    // Queues the answer to the next message box not yet answered.
    void Odpowiedz(TPrzycisk przycisk) { fOdpowiedzi.push_back(przycisk); }
    void Odpowiedz(std::initializer_list<TPrzycisk> przyciski) {
        for (TPrzycisk p : przyciski) fOdpowiedzi.push_back(p);
    }
    // Queues the answer of the next file chooser (empty = the user cancelled).
    void OdpowiedzPlik(const QString& sciezka) { fPliki.push_back(sciezka); }
    // Answers every later box with this button, once the queue runs dry (pNone = default button).
    void OdpowiadajZawsze(TPrzycisk przycisk) { fZawsze = przycisk; }
    int IleOdpowiedziZostalo() const { return static_cast<int>(fOdpowiedzi.size()); }
    int IlePlikowZostalo() const { return static_cast<int>(fPliki.size()); }

    // ---- what was shown --------------------------------------------------------------------
    struct TZapis {
        TKomunikat komunikat;
        TPrzycisk odpowiedz = pNone;
        // Short names kept for readable assertions.
        const QString& tytul() const { return komunikat.tytul; }
        const QString& tekst() const { return komunikat.tekst; }
    };
    const std::vector<TZapis>& Komunikaty() const { return fKomunikaty; }
    const std::vector<TDialogPliku>& DialogiPlikow() const { return fDialogiPlikow; }
    int Ile() const { return static_cast<int>(fKomunikaty.size()); }
    bool Pusto() const { return fKomunikaty.empty(); }
    // The last message box shown (a blank one when none was).
    TKomunikat Ostatni() const { return fKomunikaty.empty() ? TKomunikat{} : fKomunikaty.back().komunikat; }
    // How many boxes carried this caption ("BŁĄD !!!" etc.).
    int Ile(const QString& tytul) const {
        int n = 0;
        for (const auto& z : fKomunikaty)
            if (z.komunikat.tytul == tytul) ++n;
        return n;
    }
    int IleBledow() const { return Ile(Tytuly::Blad); }
    int IleUwag() const { return Ile(Tytuly::Uwaga); }
    int IleInformacji() const { return Ile(Tytuly::Informacja); }
    // True when some box's text contains the fragment.
    bool BylTekst(const QString& fragment, Qt::CaseSensitivity cs = Qt::CaseSensitive) const {
        for (const auto& z : fKomunikaty)
            if (z.komunikat.tekst.contains(fragment, cs)) return true;
        return false;
    }
    // Every text shown, in order ("caption: text"), handy in failure messages.
    QStringList Teksty() const {
        QStringList wynik;
        for (const auto& z : fKomunikaty) wynik << z.komunikat.tytul + QStringLiteral(": ") + z.komunikat.tekst;
        return wynik;
    }
    QString Opis() const { return Teksty().join(QLatin1Char('\n')); }
    void Wyczysc() {
        fKomunikaty.clear();
        fDialogiPlikow.clear();
    }

    // ---- IDialogi --------------------------------------------------------------------------
    TPrzycisk Pokaz(const TKomunikat& k) override {
        TPrzycisk odp = k.domyslny;
        if (!fOdpowiedzi.empty()) {
            odp = fOdpowiedzi.front();
            fOdpowiedzi.pop_front();
        } else if (fZawsze != pNone) {
            odp = fZawsze;
        }
        fKomunikaty.push_back({k, odp});
        return odp;
    }
    QString WybierzPlik(const TDialogPliku& d) override {
        fDialogiPlikow.push_back(d);
        if (fPliki.empty()) return QString();
        QString s = std::move(fPliki.front());
        fPliki.pop_front();
        return s;
    }

private:
    std::deque<TPrzycisk> fOdpowiedzi;
    std::deque<QString> fPliki;
    TPrzycisk fZawsze = pNone;
    std::vector<TZapis> fKomunikaty;
    std::vector<TDialogPliku> fDialogiPlikow;
};
