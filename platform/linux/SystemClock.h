#pragma once

#include "Clock.h"

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    QString timeToStr(const QTime& time) const override;

    // The locale's long time format without its time-zone fields.
    static QString longTimeFormat();

private:
    mutable QString m_format;
};
