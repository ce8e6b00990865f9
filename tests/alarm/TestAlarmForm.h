#pragma once

#include <QObject>

class TestAlarmForm final : public QObject
{
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void fieldCheck_data();
    void fieldCheck();
    void upDownArrows();
    void unitsFollowTheNumbers();
    void minuteTwoDigits();
    void fillControls();
    void hourForms_data();
    void hourForms();
    void writeBack_data();
    void writeBack();
    void writeBackTakesEveryField();
    void quietHoursAndVoiceByKeyboard();
    void voiceFieldsWithoutTheModulesExport();
    void cancelChangesNothing();
    void keysCloseDialog();
    void browse();
};
