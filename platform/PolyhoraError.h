#pragma once

#include <QString>
#include <stdexcept>

// An error that a handler does not catch itself. The application's error
// handler shows its text; the rest of the handler is skipped.
class PolyhoraError : public std::runtime_error
{
public:
    explicit PolyhoraError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
