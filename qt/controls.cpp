#include "controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "form/daily_use.h"
#include "form/loads_dialog.h"
#include "form/twips.h"
#include "tick_state.h"

namespace {

// A result field: its single-line border is one device pixel wide at every scale, where a frame of
// one logical pixel would come out one or two pixels wide side by side at 125 % and 150 %.
class ResultLabel : public QLabel {
public:
    ResultLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
        setContentsMargins(3, 1, 1, 1);  // the frame's line, and a little room before the text
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        QPen pen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText),
                 0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        // The last device pixel inside the field, whatever the scale it is painted at.
        const qreal pixelX = 1 / painter.deviceTransform().m11(),
                    pixelY = 1 / painter.deviceTransform().m22();
        painter.drawRect(QRectF(rect()).adjusted(0, 0, -pixelX, -pixelY));
    }
};

}  // namespace

// Where "宋体" is not installed, Debian's Simplified Chinese Song face stands in, never a Japanese one;
// the Greek letters' own face is made known to Qt.
void SubstituteSongFace() {
    if (!QFontDatabase::hasFamily("宋体")) QFont::insertSubstitutions("宋体", {"SimSun", "AR PL UMing CN"});
    QFontDatabase::addApplicationFont(":/fonts/greek.ttf");
}

QStringList WithGreekFirst(const char* family) { return {kGreekFamily, QString::fromUtf8(family)}; }

// At the scale of the screen the window opens on: small sizes unsmoothed, for the Song face's thin
// strokes.
QFont FontFor(Face face, qreal devicePixelRatio) {
    const FontFace wanted = FontOf(face);
    QFont font;
    font.setFamilies(WithGreekFirst(wanted.family));
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    if (wanted.points * 96 / 72 * devicePixelRatio <= kLargestUnsmoothedPixels)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QRect PixelsOf(const TwipsRect& twips) {
    return {TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
            TwipsToPixels(twips.height)};
}

QWidget* BuildControl(const Control& control, const std::string& initialText, QWidget* parent) {
    const QString caption = QString::fromStdString(initialText);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Frame: widget = new QGroupBox(caption, parent); break;
    case ControlKind::Label:
    case ControlKind::Result: {
        const bool result = control.kind == ControlKind::Result;
        auto* label = result ? new ResultLabel(caption, parent) : new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | (result ? Qt::AlignVCenter : Qt::AlignTop));
        label->setWordWrap(true);
        // Engineers copy results into their reports; the text stays read-only.
        if (result) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        widget = label;
        break;
    }
    case ControlKind::TextBox: widget = new QLineEdit(caption, parent); break;
    case ControlKind::Option: {
        auto* option = new QRadioButton(caption, parent);
        option->setChecked(InitialState(control) == 1);
        widget = option;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(caption, parent);
        SetTickState(box, InitialState(control));
        widget = box;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);  // Enter in a text box must not calculate
        widget = button;
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        if (const ComboList* list = ComboListOf(control.name)) {
            for (const std::string& item : list->items) combo->addItem(QString::fromStdString(item));
            combo->setEditable(list->editable);
        }
        combo->setCurrentText(caption);
        widget = combo;
        break;
    }
    }
    widget->setObjectName(control.name);
    widget->setGeometry(PixelsOf({control.left, control.top, control.width, control.height}));
    if (control.face != Face::Default) widget->setFont(FontFor(control.face, parent->devicePixelRatioF()));
    return widget;
}
