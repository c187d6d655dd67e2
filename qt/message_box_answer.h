#pragma once

// For the window's tests: runs a step that may open a modal message box, reads the box when it
// opens and answers it with its button, as a user would. A box that never opens is reported by
// `shown`, for the test to check, never followed as a null pointer.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "qt/main_window.h"

struct SeenBox {
    bool shown = false;
    QString title, text;  // the text as the message has it
    QString drawn;        // as the box shows it, its lines set where a reader pauses
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;        // modal, and over the window
    QString governingBeneath;  // what the window showed as the governing thickness meanwhile
};

// What a box shows, and what the window shows beneath it.
inline SeenBox Read(QMessageBox* box, Form1& form) {
    SeenBox seen;
    seen.shown = true;
    seen.title = box->windowTitle();
    seen.text = box->property(kMessageProperty).toString();
    seen.drawn = box->text();
    seen.icon = box->icon();
    seen.modal = box->isModal() && box->parentWidget() == &form;
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    seen.governingBeneath = form.Label27->text();
    return seen;
}

template <typename Step>
SeenBox AnswerBox(Form1& form, Step step) {
    SeenBox seen;
    QTimer::singleShot(0, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = Read(box, form);
        box->buttons().front()->click();
    });
    step();
    QCoreApplication::processEvents();  // lets the timer run when no box was opened
    return seen;
}

// The same for a step that opens one box after another, a question and then a message: each is
// read and answered with the button of the caption given for it in turn, its first button when
// none is given.
template <typename Step>
std::vector<SeenBox> AnswerBoxes(Form1& form, Step step, const QStringList& answers) {
    std::vector<SeenBox> seen;
    QPointer<QMessageBox> answered;  // null again once that box is gone
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered || !box->isVisible()) return;
        answered = box;
        seen.push_back(Read(box, form));
        const auto turn = static_cast<qsizetype>(seen.size()) - 1;
        QAbstractButton* pressed = box->buttons().front();
        for (QAbstractButton* button : box->buttons())
            if (turn < answers.size() && button->text() == answers[turn]) pressed = button;
        pressed->click();
    });
    timer.start(10);
    step();
    QCoreApplication::processEvents();
    return seen;
}
