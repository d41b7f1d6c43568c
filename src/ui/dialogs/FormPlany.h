#pragma once
// The two windows of planned payments in the program: the reminder at start
// (TFormPowiadomOPlatnosciachWTymMcu) and the question whether a done plan is to be entered now
// (TFormWykonajPlan).  Both are load/store pairs: the caller loads them, shows them through
// PokazModalnie and reads the answer.

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKolekcjeDanych;
class TPlan;

class TFormPowiadomOPlatnosciachWTymMcu : public QDialog {
    Q_OBJECT
public:
    explicit TFormPowiadomOPlatnosciachWTymMcu(QWidget* rodzic = nullptr);
    ~TFormPowiadomOPlatnosciachWTymMcu() override;

    // One line per plan in its reminder group; `opcjaWlaczona` is the reminder option (the
    // "do not show again" box starts as its opposite).
    void Wczytaj(const std::vector<TPlan*>& plany, const TKolekcjeDanych& k, bool opcjaWlaczona);
    // Ids of the ticked plans, in list order.
    QList<int> Zaznaczone() const;
    // The option's value after closing: the opposite of the box.
    bool OpcjaPrzypominania() const;
    // Ticks or unticks the line of a plan (tests and the mouse alike).
    void Zaznacz(int idPlanu, bool zaznacz);

    QLabel* lbl_Naglowek;
    QTreeWidget* lv_Platnosci;
    QCheckBox* cb_NiePokazuj;
    QPushButton* btn_OK;
    QPushButton* btn_PrzypomnijPozniej;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int wynik) override;

private:
    void UstawOK();
};

class TFormWykonajPlan : public QDialog {
    Q_OBJECT
public:
    enum TOdpowiedz { Dodaj = 1, NieDodawaj = 2, InnymRazem = 3, Przerwij = 4 };
    explicit TFormWykonajPlan(QWidget* rodzic = nullptr);

    void Wczytaj(const TPlan& p, const QString& kategoria);
    TOdpowiedz Odpowiedz() const { return fOdpowiedz; }
    // Closes as if the button had been pressed.
    void Wybierz(TOdpowiedz o);

    QLabel* lbl_Naglowek;
    QLabel* lbl_Status;
    QLabel* lbl_Nazwa;
    QLabel* lbl_Kategoria;
    QLabel* lbl_Kwota;
    QLabel* lbl_Data;
    QPlainTextEdit* m_Komentarz;
    QLabel* lbl_Pytanie;
    QPushButton* btn_Tak;
    QPushButton* btn_NieDodawaj;
    QPushButton* btn_InnymRazem;
    QToolButton* btn_Przerwij;

private:
    TOdpowiedz fOdpowiedz = InnymRazem;
};
