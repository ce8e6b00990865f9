#pragma once

#include <QObject>

#include <chrono>
#include <memory>
#include <thread>

class LanguageModuleHost;
class UiCallBridge;

// Speaks phrases on a thread of its own, one at a time: a module's Speak
// returns only once its phrase has been heard, and the user-interface thread
// never waits for it. Every source of speech (the Speak buttons and menu
// item, the periodic announcement, a later start of the program, the
// session bus) asks through request().
//
// Requests coalesce. Besides the phrase being spoken, at most one phrase of
// each kind waits; a request of a kind that already waits is merged into that
// phrase. Waiting phrases are spoken in the order of their first request. So
// any burst of time requests while a phrase is spoken gives one phrase more,
// and with the date as well at most one of each follows.
//
// Made and used on the user-interface thread, where it also emits its
// signals (handed over through the bridge, which must outlive it; without
// one, as in a process with no event loop, only noLanguage is emitted). A
// phrase
// takes the module from the host when its turn comes and holds it until it
// has ended, so that a language change meanwhile never unloads a module
// under its Speak; the module is let go on the user-interface thread.
class SpeakWorker final : public QObject
{
    Q_OBJECT
public:
    enum class Kind
    {
        Time, // the module's Speak
        Date  // its SpeakDate
    };
    Q_ENUM(Kind)

    // Number of a phrase, counted from 1; 0 is none.
    using Phrase = quint64;

    // How long the destructor waits for a phrase being spoken, unless
    // stop() ran before.
    static constexpr std::chrono::milliseconds EndWait{1000};

    SpeakWorker(UiCallBridge* bridge, const LanguageModuleHost& modules, QObject* parent = nullptr);
    ~SpeakWorker() override;
    SpeakWorker(const SpeakWorker&) = delete;
    SpeakWorker& operator=(const SpeakWorker&) = delete;

    // Asks for a phrase of `kind` and returns at once with the number of the
    // phrase that will say it: a new one, or the waiting one of that kind it
    // was merged into. 0 once stopped, and 0 when the module loaded now
    // cannot say that kind: noLanguage is emitted then, before the return.
    Phrase request(Kind kind);

    // Drops the waiting phrases, refuses further requests and waits up to
    // `wait` for the phrase being spoken. True when the thread has ended.
    // False when it is still inside a module's Speak: it is left there, the
    // module it holds stays loaded for good, and the process must end
    // without unloading it (std::_Exit), since the end of the program would
    // run the module's teardown under its running Speak.
    bool stop(std::chrono::milliseconds wait);
    // The same, but the waiting phrases are spoken first: refuses further
    // requests, then waits up to `wait` in all for every phrase to end.
    bool finish(std::chrono::milliseconds wait);
    // stop() left the thread inside a module.
    bool abandoned() const { return m_abandoned; }
    // Nothing is being spoken and nothing waits; what the thread has handed
    // over may still be on its way.
    bool idle() const;

    // How every later phrase is said, in percent of the module's normal
    // rate and volume; handed to a module that takes them (SetRateVolume)
    // right before each of its phrases. 100 and 100 until set.
    void setRateVolume(int ratePercent, int volumePercent);

signals:
    // Just before and just after the module speaks the phrase.
    void phraseStarted(SpeakWorker::Kind kind, SpeakWorker::Phrase phrase);
    void phraseFinished(SpeakWorker::Kind kind, SpeakWorker::Phrase phrase);
    // Nothing can speak the phrase: no module, or one without that export.
    // With phrase 0 at the request itself; with the phrase's number when the
    // module was exchanged while it waited. It is not spoken.
    void noLanguage(SpeakWorker::Kind kind, SpeakWorker::Phrase phrase);

private:
    struct State;
    // The thread's body; it holds nothing of this object but the state.
    static void speakPhrases(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
    std::thread m_thread; // started at the first request
    bool m_stopped = false;
    bool m_abandoned = false;
};
