#pragma once

#include <QDialog>
#include <functional>

// A dialog whose modal run can be replaced, so that a test drives it and
// closes it without a nested event loop.
class ModalDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows the dialog, lets it be used, closes it and returns the result.
    using ModalRun = std::function<int(QDialog&)>;

    explicit ModalDialog(QWidget* parent = nullptr);

    // Null restores exec().
    void setModalRun(ModalRun run) { m_run = std::move(run); }
    // Shows the dialog modally and returns when it is closed.
    int runModal();

protected:
    // Places the dialog in the middle of its screen.
    void centreOnScreen();

private:
    ModalRun m_run;
};
