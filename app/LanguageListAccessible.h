#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What assistive tools see of the language list. Qt's own combo box tells
// them only its label: the chosen language is in no property a screen reader
// reads, and no item of the closed list carries the selected state. Here the
// chosen language is the list's text, and a change of choice is reported as
// that text being replaced. As in Qt's own, the list of languages is its one
// child, open or closed, with the chosen one selected.
class LanguageListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LanguageListAccessible(QComboBox* list);

    // Makes Qt use this interface for the list from now on, and reports each
    // change of choice.
    static void install(QComboBox* list);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // QAccessibleTextInterface: the chosen language, read-only and wholly
    // selected, as the text of a list that can be typed into is; a screen
    // reader speaks replaced text that is selected.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QComboBox* list() const;
    QString chosen() const;
};
