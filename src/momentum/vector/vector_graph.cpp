// The vector window's picture: the diagram or the velocity triangles, the components
// of one delta-V, the formulae page in the picture's place, the speed legend, the angles
// in the linear momentum convention and the restitution, and the picture's mouse and keys.
#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/label_style.h"
#include "forms/picture_box.h"
#include "momentum/vector/vector_window.h"

namespace molvane::vec {

// ---- Layout ---------------------------------------------------------------------------------

void frmVector::buildPicture(QWidget* page) {
    Picture1 = new PictureBox(page);
    Picture1->setMinimumSize(560, 360);
    Picture1->installEventFilter(this);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });

    const auto label = [this](int index, QWidget* parent) {
        auto* l = Label1.add(index, new QLabel(parent));
        l->setObjectName(QStringLiteral("Label1_%1").arg(index));
        SetSelectableByMouse(l);
        return l;
    };
    // Under the picture: the speed legend (each speed in the primary and the secondary
    // unit), the angles in the linear momentum convention and the restitution.
    auto* legend = Frame.add(panel::Legend, new QGroupBox(QStringLiteral("Speeds and Angles"), page));
    auto* lg = new QGridLayout(legend);
    // Vehicle 1's speeds (DV1, V1, V3) on the left, vehicle 2's on the right, each in
    // the primary and the secondary unit; the boxes that switch the components of DV1
    // and DV2 stand before them. Every label holds the room of its longest text, so a
    // result never widens the window.
    const int speedRoom = QFontMetrics(legend->font()).horizontalAdvance(QStringLiteral("DV1 =-99999.9999  NM/H"));
    for (int k : {1, 2}) {
        auto* box = Check1.add(k, new QCheckBox(legend));
        box->setToolTip(k == 1 ? QStringLiteral("Toggles DV1 Computations and Graphics")
                               : QStringLiteral("Toggles DV2 Computations and Graphics"));
        lg->addWidget(box, 0, k == 1 ? 0 : 3);
    }
    Check1.onClick([this](int i) { Check1_Click(i); });
    for (int k = 0; k < 6; ++k) {
        // k: DV1, DV2, V1, V2, V3, V4; the even ones are vehicle 1's.
        const int row = k / 2, column = k % 2 == 0 ? 1 : 4;
        for (int unit = 0; unit < 2; ++unit) {
            QLabel* l = label(7 + 2 * k + unit, legend);
            l->setMinimumWidth(speedRoom);
            lg->addWidget(l, row, column + unit);
        }
    }
    const int angleRoom = QFontMetrics(legend->font()).horizontalAdvance(QStringLiteral("A2 =-999.9999"));
    for (int k = 1; k <= 4; ++k) {
        QLabel* l = label(50 + k, legend);
        l->setMinimumWidth(angleRoom);
        lg->addWidget(l, 3, k <= 2 ? k : k + 1);
    }
    lg->addWidget(label(0, legend), 4, 1, 1, 2);
    lg->addWidget(label(50, legend), 4, 4, 1, 2);

    // The components of one delta-V, in the picture's column while that view is on.
    auto* parts = Frame.add(panel::Components, new QGroupBox(QStringLiteral("DeltaV Components"), page));
    auto* pg = new QGridLayout(parts);
    const auto formula = [this, parts](int index) {
        auto* l = Label0.add(index, new QLabel(parts));
        SetSelectableByMouse(l);
        return l;
    };
    pg->addWidget(label(1, parts), 0, 0);
    pg->addWidget(label(2, parts), 0, 1);
    pg->addWidget(formula(1), 1, 0);
    pg->addWidget(formula(3), 1, 1);
    pg->addWidget(formula(2), 2, 0);
    pg->addWidget(formula(4), 2, 1);
    pg->addWidget(label(3, parts), 3, 0);
    pg->addWidget(label(4, parts), 3, 1);
    pg->addWidget(label(5, parts), 4, 0);
    pg->addWidget(label(6, parts), 4, 1);
    parts->hide();
    Label1(out::Restitution)->setToolTip(QStringLiteral("Coefficient of Restored System Velocity (Restitution)"));
    QFont bold = Label1(out::Restitution)->font();
    bold.setBold(true);
    for (int i : {out::Restitution, out::LmAdjustment}) Label1(i)->setFont(bold);

    // The formulae page, shown in the picture's place: five formulae in each column,
    // each in symbols and with the numbers put in, and PDOF1 and PDOF2 in the linear
    // momentum convention below them.
    auto* formulae = Frame.add(panel::Formulae, new QGroupBox(QStringLiteral("Formulae"), page));
    auto* fg = new QGridLayout(formulae);
    for (int k = 0; k < 10; ++k) {
        fg->addWidget(label(19 + k, formulae), k, 0);
        auto* right = label(29 + k, formulae);
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fg->addWidget(right, k, 1);
    }
    fg->addWidget(label(41, formulae), 10, 0);
    auto* pdof2 = label(42, formulae);
    pdof2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fg->addWidget(pdof2, 10, 1);
    for (int i : {41, 42}) Label1(i)->setFont(bold);
    formulae->hide();
}

// ---- Picture --------------------------------------------------------------------------------

void frmVector::clearPictureLabels() {
    for (int i : Label1.indices()) Label1(i)->clear();
    for (int i : Label0.indices()) Label0(i)->clear();
}

ComponentView frmVector::componentView() const {
    if (Check1(cmd::ComponentsV2)->isChecked()) return ComponentView::Vehicle2;
    if (Check1(cmd::ComponentsV1)->isChecked()) return ComponentView::Vehicle1;
    // Esc shows the starred form while the lateral delta-V on show is not 0.
    if (EscapeToggle && LateralShown(Case, currentSettings())) return ComponentView::Vehicle1NoSlip;
    return ComponentView::None;
}

void frmVector::Check1_Click(int index) {
    // One vehicle's components at a time: the other box gives way.
    if (QCheckBox* other = Check1(3 - index); other && Check1(index)->isChecked()) other->setChecked(false);
    Frame(panel::Menu)->hide();
    sessionFlags().PictureRefreshHold = false;
    ShowPicture();
}

void frmVector::ShowPicture() {
    if (sessionFlags().PictureRefreshHold) return;
    if (menuOpen() || Frame(panel::Tables)->isVisible()) {
        for (QWidget* w : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Frame(panel::Formulae)),
                           static_cast<QWidget*>(Frame(panel::Legend))})
            w->hide();
        return;
    }
    // The formulae page takes the picture's place; the components view draws the
    // parts of one delta-V instead of the diagram.
    const ComponentView view = componentView();
    const bool components = view != ComponentView::None;
    const bool formulae = FormulaeShown && !components;
    Picture1->setVisible(!formulae);
    Frame(panel::Formulae)->setVisible(formulae);
    Frame(panel::Components)->setVisible(components);
    Frame(panel::Legend)->show();
    for (int k : {1, 2}) Check1(k)->setVisible(!Check1(3 - k)->isChecked());
    const Settings& s = currentSettings();
    clearPictureLabels();
    if (components) {
        const ComponentPanel p = ComponentsOf(view, Case, Result, s);
        LastDrawing =
            DrawComponentDiagram(*Picture1, p.drawable ? p.x : 0, p.drawable ? p.y : 0, view == ComponentView::Vehicle1,
                                 view == ComponentView::Vehicle2, s, graphicsPalette().QbColorTable);
        graphicsPalette().GraphPalette = LastDrawing.palette;
        for (int i = 1; i <= 6; ++i) Label1(i)->setText(p.value[size_t(i)]);
        for (int i : {1, 3}) Label1(i)->setToolTip(p.tip[size_t(i)]);
        for (int i = 1; i <= 4; ++i) Label0(i)->setText(p.formula[size_t(i)]);
        const int first = view == ComponentView::Vehicle2 ? 9 : 7;
        Label1(first)->setText(p.legend[0]);
        Label1(first + 1)->setText(p.legend[1]);
        if (Result.solved()) Label1(out::Restitution)->setText(RestitutionText(Result.restitution, s));
        return;
    }
    if (!formulae) {
        Picture1->SetAutoRedraw(true);
        LastDrawing = TrianglesShown ? DrawVectorTriangles(*Picture1, Result, s, graphicsPalette().QbColorTable)
                                     : DrawVectorDiagram(*Picture1, Result, s, graphicsPalette().QbColorTable);
        graphicsPalette().GraphPalette = LastDrawing.palette;
    }
    if (!Result.solved()) return;  // no solution: an empty picture, no stale texts

    const auto legend = SpeedLegend(Result, s);
    for (int k = 0; k < 6; ++k) {
        Label1(7 + 2 * k)->setText(legend[size_t(k)][0]);
        Label1(8 + 2 * k)->setText(legend[size_t(k)][1]);
    }
    const LmAngleLines lm = LmAngles(Case, Result, s);
    Label1(out::LmAdjustment)->setText(lm.adjustment);
    Label1(out::LmA1)->setText(lm.a1);
    Label1(out::LmA2)->setText(lm.a2);
    Label1(out::LmA3)->setText(lm.a3);
    Label1(out::LmA4)->setText(lm.a4);
    SetChosen(Label1(out::LmAdjustment), true);
    for (int i : {52, 54}) {
        SetChosen(Label1(i), lm.adjusted);
        SetLabelBold(Label1(i), lm.adjusted);
    }
    if (formulae) {
        const auto rows = VectorFormulaRows(Result, s);
        for (int k = 0; k < FormulaRows; ++k) {
            const int symbols = k < 5 ? 19 + 2 * k : 29 + 2 * (k - 5);
            Label1(symbols)->setText(rows[size_t(k)].symbols);
            Label1(symbols)->setToolTip(rows[size_t(k)].tip);
            Label1(symbols + 1)->setText(rows[size_t(k)].numbers);
            for (int i : {symbols, symbols + 1}) {
                SetChosen(Label1(i), rows[size_t(k)].mark == FormulaMark::Entered);
                SetLabelBold(Label1(i), rows[size_t(k)].mark != FormulaMark::Plain);
            }
        }
        Label1(out::Pdof1Line)->setText(lm.pdof1);
        Label1(out::Pdof2Line)->setText(lm.pdof2);
        for (int i : {41, 42}) SetChosen(Label1(i), true);
    }
    Label1(out::Restitution)->setText(RestitutionText(Result.restitution, s));
    QPalette blue = Label1(out::Restitution)->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1(out::Restitution)->setPalette(blue);
}

bool frmVector::eventFilter(QObject* watched, QEvent* e) {
    // The diagram is fitted to the picture's size: a picture the layout resized is
    // drawn again.
    if (watched == Picture1 && e->type() == QEvent::Resize && Picture1->isVisible()) ShowPicture();
    return Form::eventFilter(watched, e);
}

void frmVector::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);  // the left button starts a mark
    if (button == 2) {
        // The right button turns between the diagram and the velocity triangles (and
        // wipes the marks).
        TrianglesShown = !TrianglesShown;
        ShowPicture();
    } else if (button != 1) {
        // Any other button brings the plain diagram back.
        TrianglesShown = false;
        for (int k : {1, 2}) Check1(k)->setChecked(false);
        ShowPicture();
    }
}

void frmVector::Picture1_MouseMove(int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); }

bool frmVector::Form_KeyPress(int ascii) {
    // While the picture is on show, Esc, Ctrl+Q and the space bar draw it again (and
    // wipe the freehand marks); the key goes no further.
    if (!Picture1->isVisible() && !Frame(panel::Formulae)->isVisible()) return false;
    if (ascii != key::Escape && ascii != 17 && ascii != key::Space) return false;
    if (ascii == key::Escape) EscapeToggle = !EscapeToggle;
    sessionFlags().PictureRefreshHold = false;
    ShowPicture();
    return true;
}

}  // namespace molvane::vec
