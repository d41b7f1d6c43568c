#pragma once
// A path editor: a line edit with a browse button beside it that opens a file or folder chooser
// through the dialog service.

#include "util/Dialogi.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

class TEdytorSciezki : public QWidget {
    Q_OBJECT
public:
    enum class Rodzaj { Plik, Folder };

    explicit TEdytorSciezki(Rodzaj rodzaj, QWidget* rodzic = nullptr);

    QString Tekst() const;
    void UstawTekst(const QString& tekst);
    // The folder the chooser opens in when the editor is empty.
    void UstawFolderPoczatkowy(const QString& folder) { fFolderPoczatkowy = folder; }
    const QString& FolderPoczatkowy() const { return fFolderPoczatkowy; }
    // "Bazy danych (*.dat);;Wszystkie pliki (*)".
    void UstawFiltr(const QString& filtr) { fFiltr = filtr; }
    void UstawTytulDialogu(const QString& tytul) { fTytul = tytul; }
    void UstawIkone(const QString& rodzaj);
    QLineEdit* Edytor() const { return fEdytor; }
    QToolButton* PrzyciskWybierz() const { return fPrzycisk; }
    // Opens the chooser; a chosen path replaces the text.
    void Wybierz();

Q_SIGNALS:
    void ZmienionoTekst(const QString& tekst);

private:
    Rodzaj fRodzaj;
    QLineEdit* fEdytor;
    QToolButton* fPrzycisk;
    QString fFolderPoczatkowy;
    QString fFiltr;
    QString fTytul;
};
