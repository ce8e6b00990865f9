#pragma once

// What the tick drives, one operation per effect, in the order the tick runs
// them. The main window implements it.
class TickTarget
{
public:
    virtual ~TickTarget() = default;
    virtual void secondsDraw() = 0;
    virtual void showTimeText() = 0;
    virtual void showMiniTime() = 0;
    virtual void minutesDraw() = 0;
    virtual void startAnnouncement() = 0;
    virtual void hoursDraw() = 0;
    virtual void amPmDraw() = 0;
    virtual void weekDayDraw(int weekDay, int prevWeekDay) = 0;
    virtual void dateDraw() = 0;
    virtual void showDateText() = 0;
    virtual void alarm() = 0;
};

// A target that ignores every effect; derive from it to watch only some.
class QuietTickTarget : public TickTarget
{
public:
    void secondsDraw() override {}
    void showTimeText() override {}
    void showMiniTime() override {}
    void minutesDraw() override {}
    void startAnnouncement() override {}
    void hoursDraw() override {}
    void amPmDraw() override {}
    void weekDayDraw(int, int) override {}
    void dateDraw() override {}
    void showDateText() override {}
    void alarm() override {}
};
