// What registering the area does: each window opens by its tag and by its case-file
// extension, and a window made by the registry reads and writes that extension.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include "core/module_registry.h"
#include "support/molvane_test.h"
#include "timedistance/acceleration/acceleration_window.h"
#include "timedistance/adf/adf_window.h"
#include "timedistance/deceleration/deceleration_window.h"
#include "timedistance/motion_analysis/motion_analysis_window.h"
#include "timedistance/multi_events/multi_events_window.h"
#include "timedistance/omni/omni_window.h"
#include "timedistance/recorded_speed/recorded_speed_window.h"
#include "timedistance/register.h"
#include "timedistance/three_phase/three_phase_window.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane {
namespace {

using RegistrationTest = test::MolvaneTest;

template <class W>
void ExpectOpens(ModuleRegistry& r, const char* tag, const char* ext) {
    SCOPED_TRACE(tag);
    const ModuleInfo* m = r.byExtension(QString::fromLatin1(ext));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->tag, QString::fromLatin1(tag));
    QObject* window = r.openDefault(QString::fromLatin1(tag));
    auto* w = qobject_cast<W*>(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CaseExt, QString::fromLatin1(ext));
    EXPECT_FALSE(w->HelpPdf.isEmpty());
    EXPECT_EQ(r.openDefault(QString::fromLatin1(tag)), window) << "one default window per class";
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.defaultWindow(QString::fromLatin1(tag)), nullptr) << "a closed window is gone";
}

TEST_F(RegistrationTest, EveryWindowOpensByTagAndExtension) {
    ModuleRegistry& r = *currentModules();
    RegisterTimeDistanceModules(r);
    ASSERT_EQ(r.modules().size(), 10u);
    ExpectOpens<adf::frmTDADF>(r, "ADF", "adf");
    ExpectOpens<tdd::frmTDDec>(r, "TDD", "tdd");
    ExpectOpens<tda::frmTDAcc>(r, "TDA", "tda");
    ExpectOpens<tdme::frmTDME>(r, "TD3", "td3");
    ExpectOpens<tdme::frmTDMS>(r, "TDS", "tds");
    ExpectOpens<atd::frmTDATD>(r, "ATD", "atd");
    ExpectOpens<edm::frmTDEDM>(r, "EDM", "edm");
    ExpectOpens<tcb::frmTCB>(r, "TCB", "tcb");
    ExpectOpens<man::frmManalysis>(r, "MAN", "spn");
    ExpectOpens<tdmv::frmTDMV>(r, "TDM", "tdm");
}

}  // namespace
}  // namespace molvane
