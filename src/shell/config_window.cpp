#include "shell/config_window.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "core/handler_failure.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "forms/form.h"
#include "forms/window_fit.h"
#include "platform/help.h"
#include "shell/desktop_entry.h"
#include "shell/settings_file.h"

namespace molvane {

namespace {

QPointer<frmCfgMO> s_window;
QPointer<QWidget> s_parent;  // where a window created by a silent save belongs

void RunQuietly(const std::function<void()>& f) { RunReported(f); }

}  // namespace

frmCfgMO::frmCfgMO(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCfgMO"));
    setWindowTitle(QString::fromLatin1(ConfigWindowCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    s_window = this;
}

frmCfgMO::~frmCfgMO() = default;

frmCfgMO* frmCfgMO::instance() { return s_window.data(); }

QRadioButton* frmCfgMO::Opt(int index) const {
    const auto it = opt_.find(index);
    return it == opt_.end() ? nullptr : it->second;
}

QLineEdit* frmCfgMO::Label(int row) const {
    const auto it = label_.find(row);
    return it == label_.end() ? nullptr : it->second;
}

QPushButton* frmCfgMO::Command5(int button) const {
    const auto it = command5_.find(button);
    return it == command5_.end() ? nullptr : it->second;
}

QWidget* frmCfgMO::frame() const {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return const_cast<frmCfgMO*>(this);
}

void frmCfgMO::buildControls() {
    // The options and path rows scroll when the window is smaller than they need (a
    // laptop screen, large scaling); the buttons stay in view below them, so Accept
    // can always be reached.
    auto* outer = new QVBoxLayout(this);
    // The area asks for its whole page and takes the room the window has: in a window
    // taller than the page (it is always shown maximised) the rows of options share what
    // is left over, so no band stays empty below the buttons, and the buttons stand
    // right under the path rows.
    auto* scroll = NewPageScrollArea(this);
    scroll->setObjectName(QStringLiteral("ConfigScroll"));
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* pageLayout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    pageLayout->addLayout(grid, 1);
    const auto& frames = ConfigFrames();
    for (std::size_t f = 0; f < frames.size(); ++f) {
        auto* box = new QGroupBox(frames[f].caption, page);
        box->setObjectName(frames[f].name);
        // The option rows stand close: at the first start on a laptop screen the path
        // rows below them (the word processor, the web browser) are then in view too.
        auto* col = new QVBoxLayout(box);
        col->setSpacing(0);
        col->setContentsMargins(6, 2, 6, 2);
        for (int index : frames[f].options) {
            auto* b = new QRadioButton(ConfigOptionCaption(index), box);
            // Groups are kept by ConfigOptions: the buttons only show its state.
            b->setAutoExclusive(false);
            b->setObjectName(QStringLiteral("Opt(%1)").arg(index));
            col->addWidget(b);
            opt_[index] = b;
            connect(b, &QRadioButton::clicked, this, [this, index] { Opt_Click(index); });
        }
        col->addStretch();
        grid->addWidget(box, int(f) / 5, int(f) % 5);
    }

    // Drawing colours: sixteen buttons without captions, two rows of eight, each as
    // high as a line of text.
    auto* colours = new QGroupBox(QStringLiteral("Graphics Draw Color"), page);
    colours->setObjectName(QStringLiteral("Frame1(1)"));
    auto* colourGrid = new QGridLayout(colours);
    const int side = fontMetrics().height() + 6;
    for (int i = 1; i <= 16; ++i) {
        auto* b = new QPushButton(colours);
        b->setFixedSize(side, side);
        b->setStyleSheet(QStringLiteral("background-color: %1;").arg(ConfigDrawColor(i, ctx())));
        colourGrid->addWidget(b, (i - 1) / 8, (i - 1) % 8);
        command5_[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    }
    grid->addWidget(colours, int(frames.size()) / 5, int(frames.size()) % 5, 1, 5 - int(frames.size()) % 5,
                    Qt::AlignLeft | Qt::AlignTop);
    for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, 1);

    // Path rows: title, the path (typed or browsed), Browse.
    auto* paths = new QWidget(page);
    auto* pathGrid = new QGridLayout(paths);
    pathGrid->setVerticalSpacing(2);
    int line = 0;
    for (const ConfigPathRow& r : ConfigPathRows()) {
        pathGrid->addWidget(new QLabel(r.title, paths), line, 0);
        auto* edit = new QLineEdit(paths);
        edit->setObjectName(QStringLiteral("Label(%1)").arg(r.row));
        edit->setPlaceholderText(r.folder ? QString() : QStringLiteral("(the desktop's default program)"));
        // Room for a usual path at least; wider when the window allows.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
        pathGrid->addWidget(edit, line, 1);
        label_[r.row] = edit;
        const int row = r.row;
        connect(edit, &QLineEdit::textEdited, this, [this, row](const QString& t) { TextS_Change(row, t); });
        auto* browse = new QPushButton(QStringLiteral("Browse"), paths);
        pathGrid->addWidget(browse, line, 2);
        connect(browse, &QPushButton::clicked, this, [this, row] { Command2_Click(row); });
        ++line;
    }
    pathGrid->setColumnStretch(1, 1);
    pageLayout->addWidget(paths);
    scroll->setWidget(page);
    outer->addWidget(scroll);

    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(ConfigWebButtons()[std::size_t(i)].caption, this);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    buttons->addStretch();
    auto* icon = new QPushButton(QString::fromLatin1(ConfigDesktopIconCaption), this);
    buttons->addWidget(icon);
    connect(icon, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    accept_ = new QPushButton(QString::fromLatin1(ConfigAcceptCaption), this);
    accept_->setDefault(true);
    buttons->addWidget(accept_);
    connect(accept_, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    outer->addLayout(buttons);
    syncControls();
}

void frmCfgMO::syncControls() {
    syncing_ = true;
    for (auto& [index, b] : opt_) {
        const QSignalBlocker block(b);
        b->setChecked(options_.selected(index));
        b->setEnabled(options_.enabled(index));
    }
    ProgramContext& c = ctx();
    for (auto& [row, edit] : label_) {
        const QString* value = ConfigPathVariable(row, c);
        const QString text = value ? *value : QString();
        if (edit->text() != text) {
            const QSignalBlocker block(edit);
            edit->setText(text);
        }
    }
    syncing_ = false;
}

void frmCfgMO::hideWindow() {
    QWidget* f = frame();
    f->hide();
    // A hidden sub-window stays out of the document area: the area would otherwise
    // activate, maximise and show it when a maximised window before it closes, and
    // list it among the open windows. showInFront puts it back.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f))
        if (QMdiArea* area = sub->mdiArea()) {
            area->removeSubWindow(sub);
            sub->hide();
            // The area would make whichever window comes next active: the one the user
            // left for the configuration comes back instead.
            if (activeBefore_ && activeBefore_->mdiArea() == area && activeBefore_->isVisible()) {
                area->setActiveSubWindow(activeBefore_);
                activeBefore_->raise();
            }
        }
    activeBefore_.clear();
}

void frmCfgMO::showInFront() {
    QWidget* f = frame();
    if (auto* area = qobject_cast<QMdiArea*>(s_parent.data()))
        if (QMdiSubWindow* active = area->activeSubWindow(); active && active != f) activeBefore_ = active;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f); sub && !sub->mdiArea())
        if (auto* area = qobject_cast<QMdiArea*>(s_parent.data())) {
            area->addSubWindow(sub);
            // Back in the area it still has the size it was maximised to before it left;
            // maximised anew, it takes the area's size of the moment.
            sub->setWindowState(sub->windowState() & ~Qt::WindowMaximized);
        }
    f->setWindowState((f->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    f->show();
    f->raise();
    if (f->isWindow()) f->activateWindow();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f))
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

// ---- Life cycle ---------------------------------------------------------------------------

void frmCfgMO::Form_Load() {
    ProgramContext& c = ctx();
    RunQuietly([&] {
        QDir::setCurrent(c.ProgramFolder);
        const QByteArray bytes = (c.settings.DecimalPlaces < 1 || c.SuppressEvents) ? QByteArray() : ReadConfigBytes(c);
        const ConfigLoadOutcome outcome = ConfigLoad(options_, bytes, c);
        syncControls();
        if (outcome == ConfigLoadOutcome::Defaults && c.SilentConfigSave) {
            hideWindow();  // a silent save never writes the defaults
            lastWrite_ = SaveResult{};
            lastWrite_.reason = QStringLiteral("the settings in memory were incomplete and were reset to the defaults");
            lastWrite_.message = QStringLiteral("The settings were not saved: ") + lastWrite_.reason + u'.';
            return;
        }
        Accept();
        if (c.SilentConfigSave) hideWindow();
    });
}

void frmCfgMO::Form_Resize() {
    if (resizeDepth_ > 0) return;
    ++resizeDepth_;
    ProgramContext& c = ctx();
    RunQuietly([&] {
        QDir::setCurrent(c.ProgramFolder);
        if (c.settings.CfgOpt[0] <= 0) Form_Load();
        if (SkipNextResize) {
            SkipNextResize = false;
            return;
        }
        if (c.SilentConfigSave) {
            QWidget* f = frame();
            f->hide();
            f->setWindowState(f->windowState() | Qt::WindowMinimized);
            options_.MatchAutoLoad(c);
            syncControls();
            Accept();
            return;
        }
        QWidget* f = frame();
        if (f->isVisible()) {
            f->raise();
            if (!(f->windowState() & Qt::WindowMaximized)) f->setWindowState(f->windowState() | Qt::WindowMaximized);
        }
        if (QLineEdit* first = Label(1)) {
            first->setFocus();
            // The options open from their top, the first path row in view: a focus
            // given while the window still had another size leaves the page scrolled
            // where that size put it.
            if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("ConfigScroll"))) {
                QScrollBar* bar = scroll->verticalScrollBar();
                bar->setValue(bar->minimum());
                scroll->ensureWidgetVisible(first);
            }
        }
    });
    --resizeDepth_;
}

void frmCfgMO::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Resize();
}

void frmCfgMO::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) Form_Resize();
}

// ---- Controls --------------------------------------------------------------------------------

// Every open window shows its inputs and results again in the settings in force
// (units, unit labels, decimals), at once rather than at its next keystroke.
static void RefreshOpenWindows() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* form = qobject_cast<Form*>(w); form && form->isLoaded() && !form->isUnloaded()) form->refresh();
}

void frmCfgMO::Accept() {
    ProgramContext& c = ctx();
    RunQuietly([&] {
        const Settings before = c.settings;
        const SaveResult written = ConfigAccept(options_, c);
        lastWrite_ = written;
        // A silent save has nobody to tell; an Accept the user sees says why the
        // settings could not be kept (the old file stays as it was).
        if (!written.ok && !c.SilentConfigSave && c.prompter)
            c.prompter->message({c.ProgramTitle, written.message, MsgIcon::Error, MsgButtons::Ok, 0});
        if (c.SilentConfigSave) SkipNextResize = true;
        hideWindow();
        if (!c.SilentConfigSave &&
            (before.CfgOpt != c.settings.CfgOpt || before.DecimalPlaces != c.settings.DecimalPlaces))
            RefreshOpenWindows();
    });
}

void frmCfgMO::Opt_Click(int index) {
    if (syncing_) return;
    RunQuietly([&] { options_.Click(index, ctx()); });
    syncControls();
}

void frmCfgMO::TextS_Change(int row, const QString& text) {
    if (syncing_) return;
    RunQuietly([&] {
        const QString kept = ConfigPathEdited(row, text, ctx());
        if (QLineEdit* edit = Label(row); edit && edit->text() != kept) {
            const QSignalBlocker block(edit);
            edit->setText(kept);
        }
    });
}

void frmCfgMO::Command2_Click(int row) {
    RunQuietly([&] {
        ConfigBrowse(row, ctx());
        syncControls();
        if (QLineEdit* edit = Label(row)) edit->setFocus();
    });
}

void frmCfgMO::Command5_Click(int button) {
    ProgramContext& c = ctx();
    const QString colour = ConfigDrawColor(button, c);
    if (!colour.isEmpty()) c.UserDrawColor = colour;
}

void frmCfgMO::Command3_Click(int button) {
    if (button < 0 || button > 2) return;
    RunQuietly([&] { OpenUrl(ConfigWebButtons()[std::size_t(button)].url); });
}

void frmCfgMO::Command1_Click(int index) {
    if (index == 1) {
        Accept();
    } else if (index == 0) {
        // The desktop entry: nothing is shown when it was written; when it could not
        // be, the user learns why (an entry already there stays as it was).
        RunQuietly([] {
            ProgramContext& c = ctx();
            const SaveResult written = WriteDesktopEntry();
            if (!written && c.prompter)
                c.prompter->message(
                    {c.ProgramTitle, DesktopEntryNotWrittenMessage(written), MsgIcon::Error, MsgButtons::Ok, 0});
        });
    }
}

bool frmCfgMO::Form_KeyDown(int keyCode) {
    if (keyCode < keycode::F1 || keyCode > keycode::F9) return false;
    RunQuietly([&] { HelpKey(keyCode, QString::fromLatin1(ConfigHelpPdf), QString::fromLatin1(ConfigHelpAnchor)); });
    QDir::setCurrent(ctx().ProgramFolder);
    return true;
}

void frmCfgMO::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F9 && Form_KeyDown(keycode::F1 + (key - Qt::Key_F1))) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- Entry points ------------------------------------------------------------------------------

namespace {

frmCfgMO* CreateWindow(QWidget* parent) {
    if (auto* area = qobject_cast<QMdiArea*>(parent)) {
        auto* w = new frmCfgMO;
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // While hidden the window is out of the area and so no child of it: it still
        // goes with the area rather than outliving the main window.
        QObject::connect(area, &QObject::destroyed, sub, [sub] { delete sub; });
        sub->hide();
        return w;
    }
    auto* w = new frmCfgMO(parent);
    if (parent) w->setWindowFlag(Qt::Window, true);
    return w;
}

}  // namespace

frmCfgMO* ShowConfiguration(QWidget* parent) {
    if (parent) s_parent = parent;
    frmCfgMO* w = frmCfgMO::instance();
    if (!w) {
        w = CreateWindow(parent ? parent : s_parent.data());
        w->Form_Load();
    } else if (ctx().settings.CfgOpt[0] <= 0) {
        w->Form_Load();  // Reset Defaults: the load runs before the window shows
    }
    w->showInFront();
    w->Form_Resize();
    return w;
}

SaveResult SilentConfigSave(bool suppressEvents) {
    ProgramContext& c = ctx();
    c.SilentConfigSave = true;
    if (suppressEvents) c.SuppressEvents = true;
    SaveResult written;
    if (frmCfgMO* w = frmCfgMO::instance()) {
        w->Form_Resize();
        written = w->lastWrite();
    } else {
        w = CreateWindow(s_parent.data());
        w->Form_Load();
        written = w->lastWrite();
    }
    // The window is not shown: the display that would have consumed this is skipped.
    if (frmCfgMO* w = frmCfgMO::instance()) w->SkipNextResize = false;
    c.SilentConfigSave = false;
    if (suppressEvents) c.SuppressEvents = false;
    return written;
}

frmCfgMO* ResetDefaults(QWidget* parent) {
    ProgramContext& c = ctx();
    QDir::setCurrent(c.ProgramFolder);
    QFile::remove(c.programFile(QString::fromLatin1(SettingsFileName)));
    c.settings.CfgOpt[0] = 0;
    return ShowConfiguration(parent);
}

}  // namespace molvane
