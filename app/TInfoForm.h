#pragma once

#include <QDialog>
#include <memory>

class HelpViewer;

namespace Ui {
class TInfoForm;
}

// The welcome dialog shown on a first run.
class TInfoForm final : public QDialog
{
    Q_OBJECT
public:
    // The address is shown as a link that opens through the help viewer.
    TInfoForm(const QString& webAddress, HelpViewer& help, QWidget* parent = nullptr);
    ~TInfoForm() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TInfoForm> m_ui;
};
