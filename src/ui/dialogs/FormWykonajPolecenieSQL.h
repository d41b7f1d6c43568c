#pragma once
// The SQL console of the database page: a text editor for statements typed by the user and a
// menu of ready statements that empty a table.  It runs nothing itself: on OK the page takes
// the text (PodzielNaPoleceniaSQL) and runs it.

#include <QDialog>

class QMenu;
class QPlainTextEdit;
class QPushButton;
class TPlikiDB;
struct TPozycjaMenuPolecenSQL;

class TFormWykonajPolecenieSQL : public QDialog {
    Q_OBJECT
public:
    // The table names of the ready statements come from `pliki`.
    explicit TFormWykonajPolecenieSQL(const TPlikiDB& pliki, QWidget* rodzic = nullptr);

    QString Tekst() const;
    // Appends the statements of a menu item to the editor, each on a line of its own.
    void WstawPolecenia(const TPozycjaMenuPolecenSQL& pozycja);

    QPlainTextEdit* mmo_PoleceniaSQL;
    QPushButton* btn_OK;
    QPushButton* btn_Anuluj;
    QPushButton* btn_WstawPolecenie;
    QMenu* pm_Polecenia;

private:
    const TPlikiDB& fPliki;
};
