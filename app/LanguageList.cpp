#include "app/LanguageList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTimer>

LanguageList::LanguageList(QWidget* parent) : QComboBox(parent) {}

void LanguageList::showPopup()
{
    QComboBox::showPopup();
    // The open list is reported as focused, with how many items it has, but
    // not which of them is current until the user moves: the chosen
    // language is told next.
    QTimer::singleShot(0, this, [this] {
        QAbstractItemView* languages = view();
        if (!languages->isVisible() || !languages->currentIndex().isValid())
            return;
        QAccessibleEvent told(languages, QAccessible::Focus);
        told.setChild(languages->currentIndex().row());
        QAccessible::updateAccessibility(&told);
    });
}

void LanguageList::hidePopup()
{
    m_closingPopup = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_closingPopup = false; });
}
