#include "loads_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls.h"
#include "form/twips.h"

LoadsDialog::LoadsDialog(const std::string& windowQG, QWidget* parent)
    : QDialog(parent), windowQG_(windowQG) {
    setObjectName("LoadsDialog");
    setWindowTitle(QString::fromStdString(LoadsDialogTitle()));
    setFont(FontFor(Face::Default, devicePixelRatioF()));
    setFixedSize(TwipsToPixels(kLoadsDialogWidth), TwipsToPixels(kLoadsDialogHeight));
    for (const Control& control : LoadsDialogControls()) {
        QWidget* parentWidget = *control.parent ? findChild<QWidget*>(control.parent) : this;
        QWidget* widget = BuildControl(control, LoadsDialogInitialText(control), parentWidget);
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            connect(box, &QLineEdit::textChanged, this, &LoadsDialog::Update);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            connect(combo, &QComboBox::currentTextChanged, this, &LoadsDialog::Update);
    }
    const auto focus = LoadsDialogFocusOrder();
    for (std::size_t i = 1; i < focus.size(); ++i)
        setTabOrder(findChild<QWidget*>(focus[i - 1]), findChild<QWidget*>(focus[i]));
    findChild<QWidget*>(focus.front())->setFocus();
    auto* ok = findChild<QPushButton*>("OkButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        accepted = shown_;
        accept();
    });
    connect(findChild<QPushButton*>("CancelButton"), &QPushButton::clicked, this, &QDialog::reject);
    Update();
}

void LoadsDialog::Update() { shown_ = UpdateLoadsDialog(*this, windowQG_); }

std::string LoadsDialog::Text(const std::string& control) const {
    const QString name = QString::fromStdString(control);
    if (const auto* box = findChild<QLineEdit*>(name)) return box->text().toStdString();
    if (const auto* combo = findChild<QComboBox*>(name)) return combo->currentText().toStdString();
    return "";
}

void LoadsDialog::SetText(const std::string& control, const std::string& text) {
    if (auto* label = findChild<QLabel*>(QString::fromStdString(control)))
        label->setText(QString::fromStdString(text));
}

void LoadsDialog::SetEnabled(const std::string& control, bool enabled) {
    if (auto* widget = findChild<QWidget*>(QString::fromStdString(control))) widget->setEnabled(enabled);
}
