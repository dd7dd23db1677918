/*
 * Tests two ways of passing data between windows through a file in the working folder. HandOver
 * writes a transfer file, lets pending events run, and then opens the receiving module or calls
 * its receive function, with AutoLoadOn switched off meanwhile. The drag-factor request goes the
 * other way: a window asks, the factor window writes the factor, and the same window takes it.
 * Both paths depend on shared state, the hand-over flags and the request record, so the tests
 * check what is left in them after success, failure and early closing.
 */
#include "core/handover.h"

#include <QtCore/QDir>

#include "core/adf_request.h"
#include "core/case_file.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/save_result.h"
#include "support/molvane_test.h"

using namespace molvane;

namespace {

// A receiving window as its load behaves: AutoLoad first, then the case its opening
// hands it (with a flag of its own: only while that flag is set).
struct FakeReceiver : QObject {
    // Starts as true, so finding it false proves that a load ran while AutoLoadOn was off.
    bool sawAutoLoadOn = true;
    QString loadedFrom;
    double value = 0;
    int loads = 0;
};

struct ReceiverProbe {
    std::vector<FakeReceiver*> windows;
    // A pointer to a member picks which flag the receiver watches. Null means that it has none and
    // accepts any opening with a file name.
    bool HandoverFlags::*flag = nullptr;
    int yieldsBeforeOpen = -1;
    int yields = 0;

    void load(FakeReceiver* w, const CaseOpening& opening) {
        ++w->loads;
        w->sawAutoLoadOn = handoverFlags().AutoLoadOn;
        // The flag is read before it is cleared, so one setting of it admits one load. A load that
        // finds the flag off leaves the window as it was, even if a file name came with it.
        const bool flagged = !flag || handoverFlags().*flag;
        if (flag) handoverFlags().*flag = false;
        if (flagged && !opening.fileName.isEmpty()) {
            LoadCaseFile(opening.fileName, [&](CaseReader& r) {
                // The transfer begins with the number 2000, which has to be read past before the
                // value that follows it.
                double marker = 0;
                r.read(marker);
                r.read(w->value);
            });
            w->loadedFrom = opening.fileName;
        }
    }

    ModuleInfo info(bool withReceive) {
        ModuleInfo m;
        m.tag = QStringLiteral("RCV");
        m.extensions = {QStringLiteral("rcv")};
        // The yield count is noted before the window exists, which lets a test prove that events
        // ran ahead of the opening.
        m.create = [this](const CaseOpening& opening) {
            yieldsBeforeOpen = yields;
            auto* w = new FakeReceiver;
            windows.push_back(w);
            load(w, opening);
            return w;
        };
        if (withReceive)
            m.receive = [this](QObject* o, const CaseOpening& opening) {
                load(static_cast<FakeReceiver*>(o), opening);
            };
        return m;
    }
};

class HandOverTest : public molvane::test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        programServices().yieldEvents = [this] { ++probe.yields; };
    }
    void TearDown() override {
        // The probe owns the windows it made. A test that deletes one itself must also clear the
        // list, or it would be deleted twice here.
        for (FakeReceiver* w : probe.windows) delete w;
        MolvaneTest::TearDown();
    }
    HandOverRequest request(double value) {
        HandOverRequest h;
        // Given in lower case although the module is registered with the tag RCV; the receiver is
        // found all the same.
        h.receiverTag = QStringLiteral("rcv");
        h.transferFileName = QStringLiteral("Transfer.rcv");
        h.writeTransfer = [value](CaseWriter& w) { w.numberLine(2000).numberLine(value); };
        return h;
    }
    ReceiverProbe probe;
};

}  // namespace

TEST_F(HandOverTest, ReceiverLoadsTheTransferWithAutoLoadOffAndFlagsAreRestored) {
    currentModules()->add(probe.info(false));
    handoverFlags().AutoLoadOn = true;
    const HandOverResult r = HandOver(request(42.5));
    ASSERT_TRUE(r.written);
    ASSERT_EQ(probe.windows.size(), 1u);
    FakeReceiver* w = probe.windows[0];
    EXPECT_EQ(r.receiver, w);
    EXPECT_TRUE(r.received);
    EXPECT_FALSE(r.alreadyOpen);
    EXPECT_FALSE(w->sawAutoLoadOn) << "the receiver must not reload its own last case";
    EXPECT_EQ(w->loadedFrom, QStringLiteral("Transfer.rcv"));
    EXPECT_EQ(w->value, 42.5);
    EXPECT_EQ(probe.yieldsBeforeOpen, 1) << "events run once before the receiver is touched";
    EXPECT_EQ(readFile(QStringLiteral("Transfer.rcv")).toStdString(), " 2000 \r\n 42.5 \r\n");
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
    // SavedAutoLoad holds the setting from before the hand-over, from which AutoLoadOn gets its
    // value back. It was on here, and the second part starts with it off, to show that the old
    // value returns and not simply true.
    EXPECT_TRUE(handoverFlags().SavedAutoLoad);

    // AutoLoad off before the hand-over stays off.
    handoverFlags().AutoLoadOn = false;
    delete w;
    probe.windows.clear();
    HandOver(request(1));
    EXPECT_FALSE(handoverFlags().AutoLoadOn);
}

TEST_F(HandOverTest, ReceiverWithAFlagOfItsOwnTakesTheTransfer) {
    probe.flag = &HandoverFlags::VectorToDlm;
    currentModules()->add(probe.info(false));
    HandOverRequest h = request(3);
    h.receiverFlag = &HandoverFlags::VectorToDlm;
    HandOver(h);
    ASSERT_EQ(probe.windows.size(), 1u);
    EXPECT_EQ(probe.windows[0]->value, 3);
    EXPECT_FALSE(handoverFlags().VectorToDlm) << "the receiver consumed its flag";
}

TEST_F(HandOverTest, EventsLetRunBeforeTheReceiverCannotUndoTheHandOver) {
    // A redraw of the sender pending when the hand-over starts clears the receiver's
    // flag; the receiver still reads the transfer, whether its window is new or
    // already open.
    probe.flag = &HandoverFlags::TransferToLM;
    currentModules()->add(probe.info(true));
    // Since the yield clears the flag, the receiver can find it set only if HandOver sets it after
    // the yield.
    programServices().yieldEvents = [this] {
        ++probe.yields;
        handoverFlags().TransferToLM = false;
    };
    HandOverRequest h = request(5);
    h.receiverFlag = &HandoverFlags::TransferToLM;
    // The first pass creates the window and the second finds it open and goes through receive, so
    // both routes meet the cleared flag.
    for (double value : {5.0, 6.0}) {
        HandOverRequest again = h;
        again.writeTransfer = [value](CaseWriter& w) { w.numberLine(2000).numberLine(value); };
        const HandOverResult r = HandOver(again);
        ASSERT_EQ(probe.windows.size(), 1u);
        EXPECT_TRUE(r.received);
        EXPECT_EQ(probe.windows[0]->value, value);
        EXPECT_EQ(probe.windows[0]->loadedFrom, QStringLiteral("Transfer.rcv"));
        EXPECT_FALSE(handoverFlags().TransferToLM);
    }
}

TEST_F(HandOverTest, AlreadyOpenReceiverTakesTheFileThroughReceive) {
    currentModules()->add(probe.info(true));
    QObject* open = currentModules()->openDefault(u"RCV");
    ASSERT_EQ(probe.windows.size(), 1u);
    const HandOverResult r = HandOver(request(7));
    EXPECT_EQ(probe.windows.size(), 1u) << "the single default window is reused";
    EXPECT_EQ(r.receiver, open);
    EXPECT_TRUE(r.alreadyOpen);
    EXPECT_TRUE(r.received);
    EXPECT_EQ(probe.windows[0]->value, 7);
    // One load came from openDefault, which brought no transfer, and one from the hand-over.
    EXPECT_EQ(probe.windows[0]->loads, 2);
}

// With no receive function an open window cannot be told about the file: written is true, received
// is false, and its value stays 0.
TEST_F(HandOverTest, AlreadyOpenReceiverWithoutReceiveOnlyGetsTheFile) {
    currentModules()->add(probe.info(false));
    currentModules()->openDefault(u"RCV");
    const HandOverResult r = HandOver(request(7));
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(r.alreadyOpen);
    EXPECT_FALSE(r.received);
    EXPECT_EQ(probe.windows[0]->value, 0);
    // The transfer never reaches a window opened later.
    delete probe.windows[0];
    probe.windows.clear();
    ASSERT_NE(currentModules()->openDefault(u"RCV"), nullptr);
    EXPECT_TRUE(probe.windows[0]->loadedFrom.isEmpty());
}

TEST_F(HandOverTest, UnwritableTransferOpensNothingAndRestoresFlags) {
    currentModules()->add(probe.info(false));
    // A folder with something in it now bears the transfer file's name, so the file cannot be
    // written.
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("Transfer.rcv/inside")));
    handoverFlags().AutoLoadOn = true;
    const HandOverResult r = HandOver(request(7));
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_TRUE(probe.windows.empty()) << "an older transfer file must not be read";
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
}

// No module is registered here. The file is written all the same, and the missing receiver shows
// as a null pointer and not as a failed write.
TEST_F(HandOverTest, UnknownReceiverIsSkipped) {
    const HandOverResult r = HandOver(request(7));
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.receiver, nullptr);
    EXPECT_FALSE(r.received);
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
}

// ---- Drag-factor request ---------------------------------------------------------------

namespace {

class AdfRequestTest : public molvane::test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        ModuleInfo m;
        m.tag = QStringLiteral("ADF");
        m.extensions = {QStringLiteral("adf")};
        m.formName = QStringLiteral("frmTDADF");
        m.create = [this](const CaseOpening&) {
            ++factorWindows;
            sawTransferOffered = AdfTransferOffered();
            // The fixture owns the window and the registry gets only a bare pointer. Resetting the
            // member closes the window, so that the next request opens a new one.
            window = std::make_unique<QObject>();
            return window.get();
        };
        currentModules()->add(m);
    }
    // The asking window: picks the option for its input 5.
    void ask(const void* asker) {
        // The asker is known by its address alone, which is why two plain ints can stand for two
        // windows.
        ASSERT_TRUE(BeginAdfRequest(5, asker));
        ASSERT_NE(LoadAdfForm(), nullptr);
    }
    std::unique_ptr<QObject> window;
    int factorWindows = 0;
    bool sawTransferOffered = false;
    int askerA = 0, askerB = 0;
};

}  // namespace

TEST_F(AdfRequestTest, TransferReachesTheAskingWindowOnly) {
    handoverFlags().AutoLoadOn = true;
    ask(&askerA);
    EXPECT_EQ(CurrentAdfState(), AdfState::Requested);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 5);
    EXPECT_TRUE(handoverFlags().SavedAutoLoad);
    EXPECT_TRUE(sawTransferOffered);
    EXPECT_EQ(factorWindows, 1);

    handoverFlags().AutoLoadOn = false;  // as a hand-over from the factor window might leave it
    // The transfer ends the asking stage: it writes the file, moves the state from Requested to
    // Ready and puts AutoLoadOn back to the value saved when the request began.
    ASSERT_TRUE(TransferAdf(0.72).ok);
    EXPECT_EQ(readFile(QStringLiteral("ADF")).toStdString(), ".72\r\n");
    EXPECT_EQ(CurrentAdfState(), AdfState::Ready);
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
    EXPECT_FALSE(adfRequest().AdfRequested);
    AdfFormClosed();
    EXPECT_EQ(CurrentAdfState(), AdfState::Ready) << "closing after a transfer keeps the factor";
    EXPECT_FALSE(BeginAdfRequest(3, &askerB)) << "no new request while a factor waits";

    EXPECT_FALSE(TakeAdf(&askerB).has_value()) << "another window's refresh must not take it";
    EXPECT_EQ(CurrentAdfState(), AdfState::Ready);
    const auto taken = TakeAdf(&askerA);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->targetIndex, 5);
    EXPECT_EQ(taken->factor, 0.72);
    EXPECT_EQ(CurrentAdfState(), AdfState::Idle);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    // Taking the factor uses it up, so a second refresh of the same window gets nothing.
    EXPECT_FALSE(TakeAdf(&askerA).has_value());
}

TEST_F(AdfRequestTest, ExitWithoutTransferAndCloseEndTheRequest) {
    handoverFlags().AutoLoadOn = true;
    ask(&askerA);
    handoverFlags().AutoLoadOn = false;
    // Set by hand so that the check below can show the exit clearing it.
    adfRequest().AdfRequested = true;
    ExitAdfWithoutTransfer();
    EXPECT_EQ(CurrentAdfState(), AdfState::Idle);
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
    EXPECT_FALSE(adfRequest().AdfRequested);
    AdfFormClosed();
    EXPECT_FALSE(TakeAdf(&askerA).has_value()) << "the input stays as it was";

    // Closed in any other way.
    window.reset();
    ask(&askerA);
    EXPECT_EQ(factorWindows, 2);
    handoverFlags().AutoLoadOn = false;
    AdfFormClosed();
    EXPECT_EQ(CurrentAdfState(), AdfState::Idle);
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
    EXPECT_TRUE(BeginAdfRequest(2, &askerB));
}

TEST_F(AdfRequestTest, MissingEmptyOrUnreadableFactorFileGivesNoFactor) {
    // 1e999 is well-formed but larger than a double can hold, so it counts as unreadable just like
    // the letters.
    const QByteArray contents[] = {QByteArray(), QByteArray("\r\n"), QByteArray("abc\r\n"), QByteArray("1e999\r\n")};
    for (const QByteArray& content : contents) {
        ask(&askerA);
        ASSERT_TRUE(TransferAdf(0.5).ok);
        writeFile(QStringLiteral("ADF"), content);
        const auto taken = TakeAdf(&askerA);
        // There are two levels of absence here: an empty result means that nothing waits for this
        // window, while a result without a factor means that its request ended but the file gave
        // no number.
        ASSERT_TRUE(taken.has_value());
        EXPECT_FALSE(taken->factor.has_value()) << content.toStdString();
        EXPECT_EQ(CurrentAdfState(), AdfState::Idle) << "the request ends either way";
        window.reset();
    }
    ask(&askerA);
    ASSERT_TRUE(TransferAdf(0.5).ok);
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("ADF"))));
    EXPECT_FALSE(TakeAdf(&askerA)->factor.has_value());
}

TEST_F(AdfRequestTest, FactorFileTextAndAGoneRequester) {
    EXPECT_EQ(AdfFileText(0.7).toStdString(), ".7\r\n");
    EXPECT_EQ(AdfFileText(-0.25).toStdString(), "-.25\r\n");
    EXPECT_EQ(AdfFileText(1).toStdString(), "1\r\n");
    // The file is stored in lower case while the program writes ADF, so on a case-sensitive disk
    // the reader has to search by name without regard to case. The blanks around the number are
    // ignored.
    writeFile(QStringLiteral("adf"), " .65 \r\n");
    EXPECT_EQ(ReadAdfFile(), 0.65) << "found whatever the letter case on disk";

    ask(&askerA);
    ASSERT_TRUE(TransferAdf(0.8).ok);
    // Only the window that asked can drop the waiting factor by going away; the other one changes
    // nothing.
    AdfRequesterGone(&askerB);
    EXPECT_EQ(CurrentAdfState(), AdfState::Ready);
    AdfRequesterGone(&askerA);
    EXPECT_EQ(CurrentAdfState(), AdfState::Idle);
    EXPECT_FALSE(TakeAdf(&askerA).has_value());
}

TEST_F(AdfRequestTest, UnwritableFactorFileLeavesNoFactorReady) {
    ask(&askerA);
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("ADF/inside")));
    const SaveResult s = TransferAdf(0.7);
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.message.isEmpty());
    EXPECT_FALSE(adfRequest().AdfReady);
    // With no factor ready, closing the window ends the request, whereas after a good transfer it
    // would have left the state at Ready.
    AdfFormClosed();
    EXPECT_EQ(CurrentAdfState(), AdfState::Idle);
}
