#pragma once
// The program's application object: Qt's, with one last handler around every event.
//
// An exception that leaves a slot or an event handler would end the program with the user's
// unsaved changes.  Every place that can fail catches its own errors and says what failed; this
// handler is only for what slipped past them: it reports the cause and the program goes on.

#include <QApplication>

class TAplikacja : public QApplication {
public:
    TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};
