#include "loads_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls.h"
#include "form/twips.h"

Form2::Form2(const std::string& windowGk, QWidget* parent) : QDialog(parent), windowGk_(windowGk) {
    setObjectName("Form2");
    setWindowTitle(QString::fromStdString(Form2Title()));
    setFont(FontFor(Face::Default, devicePixelRatioF()));
    setFixedSize(TwipsToPixels(kForm2Width), TwipsToPixels(kForm2Height));
    for (const Control& control : Form2Controls()) {
        QWidget* parentWidget = *control.parent ? findChild<QWidget*>(control.parent) : this;
        QWidget* widget = BuildControl(control, Form2InitialText(control), parentWidget);
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            connect(box, &QLineEdit::textChanged, this, &Form2::Update);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            connect(combo, &QComboBox::currentTextChanged, this, &Form2::Update);
    }
    const auto focus = Form2FocusOrder();
    for (std::size_t i = 1; i < focus.size(); ++i)
        setTabOrder(findChild<QWidget*>(focus[i - 1]), findChild<QWidget*>(focus[i]));
    findChild<QWidget*>(focus.front())->setFocus();
    auto* ok = findChild<QPushButton*>("Command1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        accepted = shown_;
        accept();
    });
    connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this, &QDialog::reject);
    Update();
}

void Form2::Update() { shown_ = UpdateLoadsDialog(*this, windowGk_); }

std::string Form2::Text(const std::string& control) const {
    const QString name = QString::fromStdString(control);
    if (const auto* box = findChild<QLineEdit*>(name)) return box->text().toStdString();
    if (const auto* combo = findChild<QComboBox*>(name)) return combo->currentText().toStdString();
    return "";
}

void Form2::SetText(const std::string& control, const std::string& text) {
    if (auto* label = findChild<QLabel*>(QString::fromStdString(control)))
        label->setText(QString::fromStdString(text));
}

void Form2::SetEnabled(const std::string& control, bool enabled) {
    if (auto* widget = findChild<QWidget*>(QString::fromStdString(control))) widget->setEnabled(enabled);
}
