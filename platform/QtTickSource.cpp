#include "platform/QtTickSource.h"

QtTickSource::QtTickSource()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { wake(); });
}

void QtTickSource::start(std::chrono::microseconds delay)
{
    m_timer.start(static_cast<int>((delay.count() + 999) / 1000));
}

void QtTickSource::stop()
{
    m_timer.stop();
}
