#pragma once

#include <QDBusContext>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <optional>

// The one running copy of the clock in a user's session, found by its name
// on the D-Bus session bus. The copy that owns the name answers Show and
// Speak (for scripts) and the desktop's org.freedesktop.Application calls
// (for launchers, which also start it by D-Bus activation), all at once; a
// later start hands its request over and ends. A caller of Speak or
// SpeakDate is sent the signal Spoken(b said) once the phrase that answers
// its call has ended.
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

    // What an action of the running copy is given: the token with which
    // the desktop lets its window take the focus (empty when the caller
    // had none), and where to say why it cannot run. It returns false when
    // it has nothing to do it with; the caller is then told `whyNot`, which
    // is "No language loaded" unless the action put its own reason there.
    using Action = std::function<bool(const QString& activationToken, QString* whyNot)>;

    explicit SessionInstance(QObject* parent = nullptr);
    ~SessionInstance() override;

    // Registers the object, then asks for the name.
    Claim claim();

    // The running copy's actions by name, as the desktop entry's actions
    // name them ("show", "speak"). Activate and Show run "show".
    void setAction(const QString& name, Action action);

    // Asks the running copy to run a method of its own interface, waiting
    // at most AnswerTimeout for its answer; on NoAnswer and Failed, `error`
    // says why in words a user understands.
    static Call callRunning(const QString& method, QString* error);
    // The same for a method that speaks (Speak, SpeakDate): then waits, at most
    // `heardWithin`, for the signal that its phrase has been heard.
    static Call speakRunning(const QString& method, std::chrono::milliseconds heardWithin,
                             QString* error);
    // Asks the running copy to come forward, as a launcher does, handing
    // on this start's platform data (its activation token).
    static Call activateRunning(const QVariantMap& platformData, QString* error);

    // This process's own activation token and startup id, as a launcher
    // set them, in the form org.freedesktop.Application passes them. Read
    // it before the toolkit starts: the X11 platform takes the startup id
    // out of the environment.
    static QVariantMap launcherPlatformData();
    // The token within platform data: Wayland's activation token, else the
    // startup id, which some launchers fill with the same token.
    static QString activationTokenOf(const QVariantMap& platformData);

    // Runs an action by name for the D-Bus call being delivered (from
    // either interface) and answers it: an error reply when there was no
    // such action, or nothing to do it with.
    void runCalled(const QString& name, const QString& activationToken);

    // What Speak does: returns at once with the number of the phrase that
    // will speak (see phraseEnded), or 0 when it has nothing to speak with;
    // the caller is then told so at once. Without it, Speak runs the action
    // "speak".
    std::function<quint64()> onSpeak;
    // What SpeakDate does, as onSpeak; when it returns 0 it says why in
    // `whyNot`, which the caller is answered with.
    std::function<quint64(QString* whyNot)> onSpeakDate;
    // The running copy's phrase `phrase` has ended, heard or (`said` false)
    // not said: the callers it answers are sent Spoken.
    void phraseEnded(quint64 phrase, bool said);

public Q_SLOTS:
    Q_SCRIPTABLE void Show();
    Q_SCRIPTABLE void Speak();
    Q_SCRIPTABLE void SpeakDate();

private Q_SLOTS:
    // A later start's end of Spoken.
    void spoken(bool said);

private:
    // Answers a call of Speak or SpeakDate that `phrase` will say, or with
    // `whyNot` when it is 0.
    void answerSpeakCall(quint64 phrase, const QString& whyNot);

    QMap<QString, Action> m_actions;
    bool m_registered = false;
    // Unique bus names of the callers of each phrase not yet ended.
    QHash<quint64, QSet<QString>> m_callers;
    std::optional<bool> m_heard; // what spoken() was told
    std::function<void()> m_whenHeard;
};
