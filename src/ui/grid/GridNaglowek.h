#pragma once
// The title row of the grid (row 0 of the model, shown as the horizontal header) with mark-up,
// the sort indicator, drop-down buttons, filter buttons and a highlighted title; and the
// check-list popup of a column filter.

#include <QFrame>
#include <QHeaderView>
#include <QStringList>

#include <functional>
#include <optional>

class QListWidget;
class QListWidgetItem;
class TGridModel;

class TGridNaglowek : public QHeaderView {
    Q_OBJECT
public:
    TGridNaglowek(TGridModel* model, QWidget* rodzic);

    void UstawPrzyciski(bool wlaczone);
    bool Przyciski() const { return fPrzyciski; }
    void UstawPrzyciskiFiltrow(bool wlaczone);
    bool PrzyciskiFiltrow() const { return fFiltry; }
    // The title shown highlighted (while its menu is open); -1 none.
    void Podswietl(int kol);
    int Podswietlona() const { return fPodswietlona; }
    // Area of the drop-down button of a section, in header coordinates.
    QRect ProstokatPrzycisku(int kol) const;
    // Width the title of a column needs.
    int SzerokoscTytulu(int kol) const { return sectionSizeFromContents(kol).width(); }

Q_SIGNALS:
    void PrzyciskKlikniety(int kol);
    void FiltrKlikniety(int kol);

protected:
    void paintSection(QPainter* p, const QRect& r, int kol) const override;
    QSize sectionSizeFromContents(int kol) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool MaPrzycisk(int kol) const;
    TGridModel* fModel;
    bool fPrzyciski = false;
    bool fFiltry = false;
    int fPodswietlona = -1;
    bool fPrzycisniety = false;
};

// A popup with a check list of a column's values and "(Wszystkie)" on top; every change hands
// `naZmiane` the ticked values and whether all are ticked.  No list given = all ticked.
class TGridListaFiltru : public QFrame {
    Q_OBJECT
public:
    TGridListaFiltru(QWidget* rodzic, const QStringList& wartosci, const std::optional<QStringList>& zaznaczone,
                     std::function<void(const QStringList& zaznaczone, bool wszystkie)> naZmiane);
    QListWidget* Lista() const { return fLista; }

private:
    void Zmieniono(QListWidgetItem* element);
    QListWidget* fLista;
    std::function<void(const QStringList&, bool)> fNaZmiane;
    bool fBlokada = false;
};
