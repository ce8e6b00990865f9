#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TInfoForm;
}

// The welcome dialog shown on a first run.
class TInfoForm final : public QDialog
{
    Q_OBJECT
public:
    explicit TInfoForm(const QString& webAddress, QWidget* parent = nullptr);
    ~TInfoForm() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TInfoForm> m_ui;
};
