#pragma once

#include <QObject>

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void readsEntries_data();
    void readsEntries();
    void missingCatalogue();
    void unreadableCatalogue_data();
    void unreadableCatalogue();
    void decodesWindows1252();
    void sortsLikeSortedList_data();
    void sortsLikeSortedList();
    void bigInput();
};
