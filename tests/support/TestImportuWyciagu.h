// The statement import's core tests: the statement household (GospodarstwoWyciagow.h) in a data
// file of a temporary folder, opened, with a settings store of the test's own so that the
// mappings and corrections an import remembers stay in the test.
#pragma once

#include "db/ProjektDB.h"

#include "BazaTestowa.h"
#include "GospodarstwoWyciagow.h"

#include <QByteArray>

#include <memory>

namespace bazatestowa {

class TTestImportuWyciagu : public TTestBazy {
protected:
    void SetUp() override {
        TTestBazy::SetUp();
        fPoprzedniConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", fFolder.filePath(QStringLiteral("config")).toLocal8Bit());
        Otworz();
        {
            TSurowaBaza b(Sciezka());
            UtworzGospodarstwoWyciagow(b);
        }
        fDb = Otworz();
    }
    void TearDown() override {
        fDb.reset();
        qputenv("XDG_CONFIG_HOME", fPoprzedniConfig);
        TTestBazy::TearDown();
    }

    std::unique_ptr<TProjektDB> fDb;

private:
    QByteArray fPoprzedniConfig;
};

}  // namespace bazatestowa
