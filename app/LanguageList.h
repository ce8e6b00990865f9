#pragma once

#include <QComboBox>

// The main window's language list. For a screen reader its open list says
// which language is chosen, and a choice made there is told once: by the
// focus coming back to the list, not again as a change of its text.
class LanguageList final : public QComboBox
{
    Q_OBJECT
public:
    explicit LanguageList(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    // True from the closing of the open list until the event loop runs
    // again: a new choice then comes from the open list.
    bool closingPopup() const { return m_closingPopup; }

private:
    bool m_closingPopup = false;
};
