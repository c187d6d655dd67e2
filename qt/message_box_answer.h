#pragma once

// For the window's tests: runs a step that may open a modal message box, reads the box when it
// opens and answers it with its button, as a user would. A box that never opens is reported by
// `shown`, for the test to check, never followed as a null pointer.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qt/main_window.h"

struct SeenBox {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;        // modal, and over the window
    QString governingBeneath;  // what the window showed as the governing thickness meanwhile
};

template <typename Step>
SeenBox AnswerBox(Form1& form, Step step) {
    SeenBox seen;
    QTimer::singleShot(0, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.modal = box->isModal() && box->parentWidget() == &form;
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        seen.governingBeneath = form.Label27->text();
        box->buttons().front()->click();
    });
    step();
    QCoreApplication::processEvents();  // lets the timer run when no box was opened
    return seen;
}
