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
    void mouseMessagesRaiseEvents_data();
    void mouseMessagesRaiseEvents();
    void readsKeysThenCursorAtHandling();
    void unsetEventsAndMenuAreSkipped();
    void sessionEnd_data();
    void sessionEnd();
    void afterEndSessionUpdatesFailQuietly();
    void minimizeHidesAndMenuOpensOnlyWhileHidden();
    void hooksRunTheVirtualOperations();
};
