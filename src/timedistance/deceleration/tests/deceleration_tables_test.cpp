// The deceleration window's iteration and uncertainty tables, their output files, the
// Auto~Cycler and "Send to Doc", driven through the window as a user would.

#include "timedistance/deceleration/deceleration_window.h"

#include "core/program_context.h"
#include "forms/table_panel.h"
#include "platform/report_output.h"
#include "support/molvane_test.h"

#include <QtCore/QFile>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <memory>

namespace molvane {
namespace {

class DecelerationTablesTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        Settings s = Settings::imperialDefaults();
        s.set(opt::Speed2Mph, 0);
        s.set(opt::Speed2Fps);
        s.Gravity = 32.2;
        context().settings = s;
        context().clock = clock;
    }
    std::unique_ptr<frmTDDec> open() {
        auto w = std::make_unique<frmTDDec>();
        w->resize(1000, 700);
        w->load();
        return w;
    }
    static void type(frmTDDec& w, int index, const QString& text) {
        w.Label_Click(index);
        w.TextS->setText(text);
    }
    // Mu .7 at full braking, 2 seconds from 60 f/s: distance 74.92 ft, final 14.92 f/s.
    static void typeExample(frmTDDec& w) {
        type(w, 1, ".7");
        type(w, 4, "100");
        type(w, 6, "2");
        type(w, 7, "60");
    }
    static QStringList row(frmTDDec& w, int r) {
        QStringList cells;
        for (int c = 0; c < 9; ++c) cells << w.Tables->cell(r, c);
        return cells;
    }
    QByteArray read(const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(DecelerationTablesTest, Probe) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(2);
    w->Option2(3)->click();
    type(*w, 24, "1");
    w->Command_Click(8);
    for (int r = 1; r <= 4; ++r) qDebug() << row(*w, r);
    qDebug() << read("TDDecO.out");
    qDebug() << read("TDDecC.csv");
    qDebug() << read("TDDecS.asc");
    w->Tables->returnButton()->click();
    w->Command_Click(4);
    w->Option3(1)->setChecked(true);
    w->Command_Click(12);
    for (int r = 1; r <= 16; ++r) qDebug() << row(*w, r);
    for (int i = 0; i < 7; ++i) qDebug() << w->Tables->summary(i)->text();
}

}  // namespace
}  // namespace molvane
