#pragma once

// The dialog "由建筑参数计算荷载…" on Qt, built from the shared table as the window is: every
// coefficient shown as the inputs change, "确定" open only while the wind load can be worked out.

#include <QDialog>
#include <optional>

#include "form/calculate_command.h"
#include "form/loads_dialog.h"

class LoadsDialog : public QDialog, public LoadsDialogForm {
public:
    // `windowQG` is the window's self weight qG; the earthquake takes Gk = qG/γG where no glass is given.
    LoadsDialog(const std::string& windowQG, QWidget* parent);

    // What "确定" puts into the window, once it has been pressed.
    std::optional<DerivedLoads> accepted;

    std::string Text(const std::string& control) const override;
    void SetText(const std::string& control, const std::string& text) override;
    void SetEnabled(const std::string& control, bool enabled) override;

private:
    std::string windowQG_;
    std::optional<DerivedLoads> shown_;
    void Update();
};
