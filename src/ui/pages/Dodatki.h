#pragma once
// The add-ons in the main window: the shared handler of the add-on buttons ("Zaplanuj
// płatności", "Ogranicz wydatki", "Listy zakupów"; the deposits button passes its own tail),
// the reminder of planned payments at start, the pass of done plans to enter, and the budget
// realisation reports with their ribbon button and the "Realizacja budżetu" sub-menu.

#include "analysis/Analiza.h"
#include "scheduled/RealizacjaBudzetu.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TUslugiOkna;
class TManagerModulow;
class TPlan;
class TProjektDB;

class TDodatki : public QObject {
    Q_OBJECT
public:
    explicit TDodatki(TUslugiOkna& okno);
    ~TDodatki() override;

    // Connects the add-on buttons, the reminder timer, the budget button and its menu, and the
    // filling of the "Realizacja budżetu" sub-menu.
    void PodlaczPrzyciski();

    // The add-on manager; made on first use once the database is open (nullptr without one).
    TManagerModulow* Manager();
    // Replaces the manager (tests point it at another folder).
    void UstawManager(std::unique_ptr<TManagerModulow> manager);

    // The handler shared by the add-on buttons.  `zakonczenie` is what runs after the add-on
    // returned; without it the planner's and the limits editor's own tails run.
    void UruchomDodatek(const QString& nazwaPrzycisku, std::function<void()> zakonczenie = {});

    // ---- planned payments ------------------------------------------------------------------------
    // The first tick of the reminder timer: the plans reminder when its option is set (the
    // deposits commands, connected after these, run the deposits reminder).
    void SprawdzZaleglosci();
    // The reminder window of due and overdue plans.
    void PrzypomnijOPlanach();
    // The pass of done plans to enter.
    void WykonajPlany();
    // Enters one plan through the prefilled add dialog; true when the entry was added (the plan
    // is then marked entered).  Without the entry commands it enters the plan from the first
    // savings entry that can pay and the first visible person.
    std::function<bool(const TPlan&)> WprowadzPlan;

    // ---- budget realisation ----------------------------------------------------------------------
    void PokazRaportRoczny(int rok, bool zKolumnaMiesiaca);
    void PokazRaportMiesieczny(const QString& miesiac);
    // An item of the "Realizacja budżetu" sub-menu of the expense analysis menu (built by the
    // analysis commands from the years of the limits): a year gives its year report, a month
    // its month report, anything else this year's report without the month column.
    void PokazRealizacjeBudzetu(const TOkres& okres);
    // The report shown last.
    const TRaportBudzetu& Raport() const { return fRaport; }

private:
    void ZakonczeniePlanera();
    void ZakonczenieOgraniczen();
    bool WprowadzPlanBezOkna(const TPlan& p);
    void PokazRaport();
    void PokazPoprzedniaTabele();
    TProjektDB* DB() const;

    TUslugiOkna& fOkno;
    std::unique_ptr<TManagerModulow> fManager;
    TRaportBudzetu fRaport;
    int fPoprzedniaTabela = -1;
};
