#pragma once

#include <QObject>

class TestTrayIcon : public QObject
{
    Q_OBJECT
private slots:
    void constructionAddsIconWithTitleTip_data();
    void constructionAddsIconWithTitleTip();
    void refusedAddThrowsAndLeavesNothingAttached();
    void destructionRemovesIconAndDetaches();
    void hintWritesOnlyChanges();
    void iconCopiesPictureAndSkipsOwnObject();
    void mouseActionsRaiseEvents_data();
    void mouseActionsRaiseEvents();
    void readsKeysThenCursorAtHandling();
    void unsetEventsAndMenuAreSkipped();
    void sessionEndRemovesIconAndLaterUpdatesShowNowhere();
    void minimizeHidesAndMenuOpensOnlyWhileHidden();
    void hooksRunTheVirtualOperations();
};
