#pragma once

#include "platform/Sound.h"

#include <functional>
#include <memory>

class QFile;
struct ca_context;

// The alarm's signals through the desktop's sound server. The beep is the
// sound theme's "bell" event; a wave file that cannot be played gives the
// bell instead. Without a sound server the windowing system's beep stands in.
//
// Opening a wave file may wait for as long as its disk does; give the
// signals on a thread other than the user-interface thread (ThreadedSound).
class CanberraSound final : public Sound
{
public:
    // How the last signal was given.
    enum class Outcome
    {
        None,
        File,
        Event,
        SystemBeep
    };

    // `systemBeep` gives the windowing system's beep; it is called on the
    // thread that gives the signal.
    explicit CanberraSound(std::function<void()> systemBeep);
    ~CanberraSound() override;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;

    void beep() override;
    void playWave(const QString& path) override;

    // Connects to the sound server unless already connected; false when
    // none answers. Signals call it themselves.
    bool open();
    Outcome lastOutcome() const { return m_last; }

private:
    struct Api;
    static const Api* api();

    void signal(const QString& path);
    bool playFile(const QString& path);
    bool playBell();
    void dropIfLost(int result);
    void close();

    std::function<void()> m_systemBeep;
    // The wave file playing, kept open for the library, which reads it by
    // this descriptor.
    std::unique_ptr<QFile> m_playing;
    const Api* m_api = nullptr;
    ca_context* m_context = nullptr;
    Outcome m_last = Outcome::None;
};
