#include "driver_response/common/duver3_form.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "core/launcher.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "driver_response/common/duver3_file.h"
#include "driver_response/common/duver3_model.h"

namespace molvane::duver3 {

const char ResourcesUrl[] = "https://www.google.com/search?q=DUVER3+driver+response+time";

QWidget* Duver3Form::optionRow(QBoxLayout* layout, ControlArray<QRadioButton>& group, int& field,
                               const QString& caption, std::initializer_list<std::pair<int, QString>> items,
                               std::function<void(int)> then) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty()) h->addWidget(new QLabel(caption, row));
    for (const auto& [index, text] : items) h->addWidget(group.add(index, new QRadioButton(text, row)));
    h->addStretch(1);
    group.onClick([this, &group, &field, then](int index) {
        QRadioButton* o = group(index);
        if (!o || !o->isChecked()) return;
        field = index;
        if (then)
            then(index);
        else
            recompute();
    });
    if (layout) layout->addWidget(row);
    return row;
}

void Duver3Form::select(ControlArray<QRadioButton>& group, int index) {
    if (QRadioButton* o = group(index)) {
        const QSignalBlocker quiet(o);
        o->setChecked(true);
    }
}

void Duver3Form::researchChoice(int chosen, int defaultLevel) {
    const QString warning = ResearchWarning(chosen, defaultLevel);
    if (!warning.isEmpty()) tell(warning);
}

void Duver3Form::tell(const QString& text) {
    ProgramContext& c = ctx();
    if (c.prompter)
        c.prompter->message({QString::fromLatin1(MessageTitle), text, MsgIcon::Information, MsgButtons::Ok, 0});
}

void Duver3Form::openResources() {
    // The launcher opens the page in the desktop's browser; no configured program runs.
    ProgramContext& c = ctx();
    if (c.launcher) c.launcher->openUrl(QString::fromLatin1(ResourcesUrl));
}

bool Duver3Form::computeEccentricity(const Quantity& offset, const Quantity& linear, int eccentricity) {
    const std::optional<double> e = EccentricityFrom(offset.or0(), linear.or0());
    if (!e) return false;
    setBound(eccentricity, ClampEccentricity(*e));
    recompute();
    return true;
}

void Duver3Form::holdEccentricity(int eccentricity, Quantity& field) {
    if (field.blank()) return;
    const double held = ClampEccentricity(field.or0());
    if (held != field.or0()) setBound(eccentricity, held);
}

bool Duver3Form::isCaseFile(CaseReader probe) const {
    QString first;
    if (!probe.readLine(first)) return false;
    return AcceptsHeader(first, fileKind(), otherFileKinds());
}

}  // namespace molvane::duver3
