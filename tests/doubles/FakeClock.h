#pragma once

#include "platform/Clock.h"

// A clock that stands wherever the test puts it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(9, 5, 0)))
        : m_now(std::move(start))
    {}
    QDateTime now() const override { return m_now; }
    QString timeToStr(const QTime& time) const override
    {
        return time.toString(QStringLiteral("HH:mm:ss"));
    }

    void set(const QDateTime& t) { m_now = t; }
    void set(const QTime& t) { m_now.setTime(t); }
    void advance(int seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};
