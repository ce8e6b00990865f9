#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <functional>

// The one running copy of the clock in a user's session, found by its name
// on the D-Bus session bus. The copy that owns the name answers Show and
// Speak; a later start hands its request over and ends.
class SessionInstance final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.polyhora.Polyhora")
public:
    // The application's id: its bus name, desktop entry and AppStream id.
    static constexpr const char* ServiceName = "org.polyhora.Polyhora";
    static constexpr const char* ObjectPath = "/org/polyhora/Polyhora";
    static constexpr const char* InterfaceName = "org.polyhora.Polyhora";
    // A running copy answers at once; one that is stopped or hung must not
    // keep a later start waiting longer than this.
    static constexpr int AnswerTimeoutMs = 2000;

    enum class Claim
    {
        Owned,          // this process is the running copy now
        AlreadyRunning, // another copy owns the name
        NoBus           // no session bus: every copy runs on its own
    };

    enum class Call
    {
        Done,
        NotRunning, // no bus, or no copy owns the name
        NoAnswer,   // a copy owns the name but did not answer in time
        Failed      // the copy answered with an error
    };

    explicit SessionInstance(QObject* parent = nullptr);
    ~SessionInstance() override;

    // Registers the object, then asks for the name.
    Claim claim();

    // Asks the running copy to run a method, waiting at most AnswerTimeout
    // for its answer; on NoAnswer and Failed, `error` says why in words a
    // user understands.
    static Call callRunning(const QString& method, QString* error);

    // What the running copy does. onSpeak returns false when it has nothing
    // to speak with; the caller is then told so.
    std::function<void()> onShow;
    std::function<bool()> onSpeak;

public Q_SLOTS:
    Q_SCRIPTABLE void Show();
    Q_SCRIPTABLE void Speak();

private:
    bool m_registered = false;
};
