#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

#include "core/prompter.h"
#include "forms/autofill_question.h"
#include "forms/open_save_dialog.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using Services = test::MolvaneTest;

TEST_F(Services, AutoFillQuestionTextAndAnswers) {
    prompter->answers = {answer::Yes, answer::No};
    EXPECT_EQ(ConfirmAutoFillMismatch(), 6);
    EXPECT_EQ(ConfirmAutoFillMismatch(), 7);
    ASSERT_EQ(prompter->shown.size(), 2u);
    const MessageRequest& r = prompter->shown[0];
    EXPECT_EQ(r.title, programTitle());
    EXPECT_EQ(r.icon, MsgIcon::Information);
    EXPECT_EQ(r.buttons, MsgButtons::YesNo);
    EXPECT_EQ(r.defaultAnswer, answer::No);
    EXPECT_EQ(r.text,
              "Menu Table Values Do Not Match AutoFill Values.\r\r"
              "This message will not appear if Range (or Interval) is set to Zero (0) or left Blank.\r"
              "A Zero (0) will load when a file is opened, while a Blank uses the \"Default\" values.\r\r"
              "Do you wish to Continue?");
    EXPECT_FALSE(r.text.contains(QLatin1Char('\n')));
}

TEST_F(Services, AutoFillQuestionClosedWithoutYesIsNo) {
    prompter->answers = {answer::Cancel};
    EXPECT_EQ(ConfirmAutoFillMismatch(), 7);
}

class DialogTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        test::MolvaneTest::SetUp();
        QDir(folder()).mkdir(QStringLiteral("elsewhere"));
    }
    static FileDialogRequest request(bool open) {
        return {open, QStringLiteral("Time Distance Deceleration File"),
                QStringLiteral("Time Distance Deceleration (*.tdd) files|*.tdd"), QStringLiteral("TDD")};
    }
};

TEST_F(DialogTest, AnswerIsReturnedAndTheFolderComesBack) {
    chooser->answers = {path("case1.tdd")};
    QDir::setCurrent(path("elsewhere"));  // the user browsed away
    EXPECT_EQ(Dialog(request(true)), path("case1.tdd"));
    EXPECT_EQ(QDir::current(), QDir(folder()));
    ASSERT_EQ(chooser->requests.size(), 1u);
    EXPECT_TRUE(chooser->requests[0].open);
    EXPECT_EQ(chooser->requests[0].title, "Open Time Distance Deceleration File");
    EXPECT_EQ(chooser->requests[0].filter, request(true).filter);
    EXPECT_EQ(chooser->requests[0].folder, folder());
}

TEST_F(DialogTest, CancelAnswersEmptyAndOtherExtensionsPassUnchanged) {
    chooser->answers = {QString(), path("notes.txt"), path("case2")};
    QDir::setCurrent(path("elsewhere"));
    EXPECT_EQ(Dialog(request(false)), "");
    EXPECT_EQ(QDir::current(), QDir(folder()));
    EXPECT_EQ(chooser->requests[0].title, "Save Time Distance Deceleration File");
    EXPECT_FALSE(chooser->requests[0].open);

    EXPECT_EQ(Dialog(request(false)), path("notes.txt"));
    // A name to save under without an extension becomes the filter's kind of file.
    EXPECT_EQ(Dialog(request(false)), path("case2.tdd"));
}

// A filter that spells the module's extension in other letters ("*.Vim") still saves
// the case as the module writes its files, ".vim", which the open-file router and
// AutoLoad look for; the file dialog adds the same. Another kind keeps the filter's.
TEST_F(DialogTest, ANameSavedWithoutAnExtensionTakesTheModulesOwn) {
    const struct {
        const char* filter;
        const char* ext;
        const char* saved;
    } cases[] = {{"Vectors IM (*.Vim) files|*.Vim", "VIM", "vim_metric.vim"},
                 {"Photogrammetry (*.pgx) files|*.pgx", "PGX", "vim_metric.pgx"},
                 {"Text (*.Txt)|*.Txt", "*", "vim_metric.Txt"}};
    for (const auto& c : cases) {
        chooser->answers = {path("vim_metric")};
        chooser->requests.clear();
        const FileDialogRequest r{false, QStringLiteral("Case"), QString::fromLatin1(c.filter),
                                  QString::fromLatin1(c.ext)};
        EXPECT_EQ(Dialog(r), path(c.saved)) << c.filter;
        ASSERT_EQ(chooser->requests.size(), 1u);
        EXPECT_EQ(chooser->requests[0].suffix, QFileInfo(QString::fromLatin1(c.saved)).suffix()) << c.filter;
    }
}

// The Open window as the program shows it (Qt's own dialog): every size, type and date
// in its list is shown whole, never cut to "134...tes", in the default font and in one
// a third larger, also where the dialog brings back narrow columns from an earlier
// session (it keeps its column widths in the desktop's settings).
TEST_F(DialogTest, TheOpenWindowShowsEverySizeTypeAndDateWhole) {
    writeFile("case.tdd", QByteArray(134, 'x'));
    writeFile("large case.tdd", QByteArray(2'345'678, 'x'));
    // The dialog keeps its state in the user's settings: here in the test's own folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("elsewhere/settings"));
    const auto settingsBack = qScopeGuard([] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    });
    const QFont normal = QApplication::font();
    for (const double scale : {1.0, 4.0 / 3}) {
        SCOPED_TRACE(scale);
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        QFileDialog dialog;
        // Columns as narrow as an earlier session may have left them (the dialog brings
        // its widths back from the settings) or narrower than the texts of this font.
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        for (int column = 1; column < list->header()->count(); ++column) {
            list->header()->setSectionResizeMode(column, QHeaderView::Interactive);
            list->header()->resizeSection(column, 20);
        }
        FileRequest r;
        r.title = QStringLiteral("Open Time Distance Deceleration File");
        r.filter = request(true).filter;
        r.folder = folder();
        SetUpFileDialog(dialog, r);
        dialog.show();
        QElapsedTimer waited;
        waited.start();
        // The two case files and the folder "elsewhere".
        const int rows = 3;
        while (list->model()->rowCount(list->rootIndex()) < rows && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(list->model()->rowCount(list->rootIndex()), rows);
        QCoreApplication::processEvents();
        // MOLVANE_LAYOUT_SHOTS=<folder>: the window as a picture, to look at.
        if (const QString shots = qEnvironmentVariable("MOLVANE_LAYOUT_SHOTS"); !shots.isEmpty())
            dialog.grab().save(QDir(shots).filePath(QStringLiteral("open_window_%1.png").arg(scale > 1 ? 2 : 1)));
        const QHeaderView* header = list->header();
        for (int column = 1; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) continue;
            for (int row = 0; row < rows; ++row) {
                const QModelIndex cell = list->model()->index(row, column, list->rootIndex());
                const QString text = cell.data().toString();
                const int needs = list->fontMetrics().horizontalAdvance(text);
                // The text and the cell's own margins, as the list draws it.
                const QAbstractItemView* view = list;
                EXPECT_GE(view->sizeHintForColumn(column), needs) << text.toStdString();
                EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << text.toStdString();
            }
        }
        // At the window's first size every column is in view: none lies beyond a bar
        // that scrolls across, and the names keep room beside the other columns.
        int columns = 0;
        for (int column = 0; column < header->count(); ++column)
            if (!header->isSectionHidden(column)) columns += header->sectionSize(column);
        EXPECT_LE(columns, list->viewport()->width());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_GE(header->sectionSize(0), static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(0));
    }
    QApplication::setFont(normal);
}

TEST(QtFileFilter, ConvertsBarSeparatedPairs) {
    EXPECT_EQ(QtFileFilter("Time Distance Deceleration (*.tdd) files|*.tdd"),
              "Time Distance Deceleration (*.tdd) files (*.tdd)");
    EXPECT_EQ(QtFileFilter("Pictures|*.bmp;*.gif;*.jpg|All files|*.*"), "Pictures (*.bmp *.gif *.jpg);;All files (*)");
    EXPECT_EQ(QtFileFilter("*.*"), "*.* (*)");
    EXPECT_EQ(QtFileFilter(""), "");
}

}  // namespace
}  // namespace molvane
