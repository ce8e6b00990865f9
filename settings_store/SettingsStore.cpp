#include "settings_store/SettingsStore.h"

#include "platform/PolyhoraError.h"
#include "platform/Registry.h"
#include "settings_store/IntText.h"

#include <utility>

const QString SettingsStore::MakerKey = QStringLiteral("\\Software\\Quellmark");
const QString SettingsStore::SettingsKey = QStringLiteral("\\Software\\Quellmark\\Horavox");

namespace {

void apply(const std::function<void(int32_t)>& hook, int32_t value)
{
    if (hook)
        hook(value);
}

// Keeps a copy of the program that stores at the same moment from mixing its
// values with the ones this load or store reads or writes, and makes a store
// reach the disk whole. Unless finished, it drops what was gathered.
class UpdateHold
{
public:
    explicit UpdateHold(Registry& registry) : m_registry(registry) { m_registry.beginUpdate(); }
    ~UpdateHold()
    {
        if (!m_finished)
            m_registry.endUpdate(false);
    }
    bool finish()
    {
        m_finished = true;
        return m_registry.endUpdate(true);
    }
    UpdateHold(const UpdateHold&) = delete;
    UpdateHold& operator=(const UpdateHold&) = delete;

private:
    Registry& m_registry;
    bool m_finished = false;
};

int32_t within(int32_t value, int32_t low, int32_t high, int32_t replacement)
{
    return value < low || value > high ? replacement : value;
}

} // namespace

bool SettingsStore::firstRunTest() const
{
    const bool missing = !m_registry.keyExists(SettingsKey);
    // Settings that could not be read are no first run: the user had some.
    return missing && m_registry.problem().isEmpty();
}

std::optional<QString> SettingsStore::readText(const QString& name) const
{
    const std::optional<RegValue> value = m_registry.queryValue(SettingsKey, name);
    if (!value)
        return std::nullopt;
    if (!value->isText()) {
        if (m_loadError.isEmpty())
            m_loadError = QStringLiteral("Invalid data type for '%1'").arg(name);
        return std::nullopt;
    }
    return value->text;
}

QString SettingsStore::readString(const QString& name, const QString& fallback) const
{
    return readText(name).value_or(fallback);
}

int32_t SettingsStore::readInteger(const QString& name, int32_t fallback) const
{
    const std::optional<QString> text = readText(name);
    if (!text)
        return fallback;
    return strToInt(*text).value_or(fallback);
}

bool SettingsStore::readBool(const QString& name, bool fallback) const
{
    return readInteger(name, fallback ? 1 : 0) != 0;
}

void SettingsStore::load(ClockSettings& s, WindowPosition& position, const SettingsLoadHooks& hooks)
{
    UpdateHold hold(m_registry);
    // Leaves the maker key behind even on a first run; a failure here shows
    // up later as missing values, which read as their defaults.
    m_registry.createKey(MakerKey);
    m_loadError.clear();

    const ClockSettings d;
    const WindowPosition dp;
    s.AlarmStat = readBool(QStringLiteral("AlarmStat"), d.AlarmStat);
    s.AnnStat = readBool(QStringLiteral("AnnStat"), d.AnnStat);
    s.DateStat = readBool(QStringLiteral("DateStat"), d.DateStat);
    s.GraphStat = readBool(QStringLiteral("GraphStat"), d.GraphStat);
    s.EuroStat = readBool(QStringLiteral("EuroStat"), d.EuroStat);
    s.MiniStat = readBool(QStringLiteral("MiniStat"), d.MiniStat);
    s.TrayStat = readBool(QStringLiteral("TrayStat"), d.TrayStat);
    position.WindowTop = readInteger(QStringLiteral("WindowTop"), dp.WindowTop);
    apply(hooks.setWindowTop, position.WindowTop);
    position.WindowLeft = readInteger(QStringLiteral("WindowLeft"), dp.WindowLeft);
    apply(hooks.setWindowLeft, position.WindowLeft);
    s.OnTop = readBool(QStringLiteral("OnTop"), d.OnTop);
    s.TimerInt = readInteger(QStringLiteral("TimerInt"), d.TimerInt);
    apply(hooks.setTimerInterval, s.TimerInt);
    s.AlarmInt = readInteger(QStringLiteral("AlarmInt"), d.AlarmInt);
    s.SelLang = readInteger(QStringLiteral("SelLang"), d.SelLang);
    apply(hooks.selectLanguage, s.SelLang);
    s.AlarmHour = within(readInteger(QStringLiteral("AlarmHour"), d.AlarmHour), 0, 23, 0);
    s.AlarmMin = within(readInteger(QStringLiteral("AlarmMin"), d.AlarmMin), 0, 59, 0);
    // A stored period out of range means "every minute", a missing one the
    // hourly default.
    s.AnnMin = within(readInteger(QStringLiteral("AnnMin"), d.AnnMin), 1, 60, 1);
    s.AlarmSound = within(readInteger(QStringLiteral("AlarmSound"), d.AlarmSound), 0, 2, 0);
    s.WaveFileName = readString(QStringLiteral("WaveFileName"), d.WaveFileName);
    s.DispFontName = readString(QStringLiteral("DispFontName"), d.DispFontName);
    s.DispFontSize = readInteger(QStringLiteral("DispFontSize"), d.DispFontSize);
    // Writes the maker key, if it was missing; a failure shows up as before.
    hold.finish();

    if (!m_loadError.isEmpty())
        throw PolyhoraError(std::exchange(m_loadError, QString()));
}

QString SettingsStore::createKeyFailure()
{
    return QStringLiteral("Failed to create key %1").arg(QStringLiteral("Horavox"));
}

QString SettingsStore::setDataFailure(const QString& name)
{
    return QStringLiteral("Failed to set data for '%1'").arg(name);
}

void SettingsStore::write(const QString& name, const QString& text)
{
    if (!m_registry.createKey(SettingsKey))
        throw PolyhoraError(createKeyFailure());
    if (!m_registry.setString(SettingsKey, name, text))
        throw PolyhoraError(setDataFailure(name));
}

void SettingsStore::writeBool(const QString& name, bool value)
{
    write(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::writeInteger(const QString& name, int32_t value)
{
    write(name, QString::number(value));
}

void SettingsStore::store(const ClockSettings& s, const WindowPosition& position)
{
    // The user's settings could not be read: storing these would replace
    // them. The user was told so at start.
    if (m_registry.readOnly())
        return;
    UpdateHold hold(m_registry);
    // Gathered first and written in one go: a failure of that write is the
    // failure the first write would have met.
    const bool keyExisted = m_registry.keyExists(SettingsKey);
    writeBool(QStringLiteral("AlarmStat"), s.AlarmStat);
    writeBool(QStringLiteral("AnnStat"), s.AnnStat);
    writeBool(QStringLiteral("DateStat"), s.DateStat);
    writeBool(QStringLiteral("GraphStat"), s.GraphStat);
    writeBool(QStringLiteral("EuroStat"), s.EuroStat);
    writeBool(QStringLiteral("MiniStat"), s.MiniStat);
    writeBool(QStringLiteral("TrayStat"), s.TrayStat);
    writeBool(QStringLiteral("OnTop"), s.OnTop);
    writeInteger(QStringLiteral("WindowTop"), position.WindowTop);
    writeInteger(QStringLiteral("WindowLeft"), position.WindowLeft);
    writeInteger(QStringLiteral("TimerInt"), s.TimerInt);
    writeInteger(QStringLiteral("AlarmInt"), s.AlarmInt);
    writeInteger(QStringLiteral("SelLang"), s.SelLang);
    writeInteger(QStringLiteral("AlarmHour"), s.AlarmHour);
    writeInteger(QStringLiteral("AlarmMin"), s.AlarmMin);
    writeInteger(QStringLiteral("AnnMin"), s.AnnMin);
    writeInteger(QStringLiteral("AlarmSound"), s.AlarmSound);
    write(QStringLiteral("WaveFileName"), s.WaveFileName);
    write(QStringLiteral("DispFontName"), s.DispFontName);
    writeInteger(QStringLiteral("DispFontSize"), s.DispFontSize);
    if (!hold.finish()) {
        if (!keyExisted)
            throw PolyhoraError(createKeyFailure());
        throw PolyhoraError(setDataFailure(QStringLiteral("AlarmStat")));
    }
}
