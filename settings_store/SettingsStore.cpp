#include "settings_store/SettingsStore.h"

#include <QCoreApplication>

#include "platform/PolyhoraError.h"
#include "platform/Registry.h"
#include "settings_store/IntText.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

const QString SettingsStore::MakerKey = QStringLiteral("\\Software\\Quellmark");
const QString SettingsStore::SettingsKey = QStringLiteral("\\Software\\Quellmark\\Horavox");

namespace {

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

// A stored value outside low..high loads as `outside`.
struct Range
{
    int32_t low;
    int32_t high;
    int32_t outside;
};

// Where a stored value lives; its type decides its text form.
using Member = std::variant<bool ClockSettings::*, int32_t ClockSettings::*,
                            QString ClockSettings::*, int32_t WindowPosition::*>;

// One stored value. Its default is the record's own.
struct Setting
{
    // The stored name, which files rely on: not to follow a renamed member.
    const char* name;
    Member member;
    // Place in the load order, from 1.
    int loadStep;
    // For integers only: the check made on a value that was read, and what
    // the load applies to the window as soon as the value is in.
    std::optional<Range> check = std::nullopt;
    std::function<void(int32_t)> SettingsLoadHooks::*hook = nullptr;
};

// Every stored value, in the order the store writes them. The load reads
// OnTop after the window position, as it always has: the hooks, and the
// value named by a wrong-type error, follow the load order.
constexpr auto Settings = std::to_array<Setting>({
    {"AlarmStat", &ClockSettings::AlarmStat, 1},
    {"AnnStat", &ClockSettings::AnnStat, 2},
    {"DateStat", &ClockSettings::DateStat, 3},
    {"GraphStat", &ClockSettings::GraphStat, 4},
    {"EuroStat", &ClockSettings::EuroStat, 5},
    {"MiniStat", &ClockSettings::MiniStat, 6},
    {"TrayStat", &ClockSettings::TrayStat, 7},
    {"OnTop", &ClockSettings::OnTop, 10},
    {"WindowTop", &WindowPosition::WindowTop, 8, {}, &SettingsLoadHooks::setWindowTop},
    {"WindowLeft", &WindowPosition::WindowLeft, 9, {}, &SettingsLoadHooks::setWindowLeft},
    {"TimerInt", &ClockSettings::TimerInt, 11, {}, &SettingsLoadHooks::setTimerInterval},
    {"AlarmInt", &ClockSettings::AlarmInt, 12},
    {"SelLang", &ClockSettings::SelLang, 13, {}, &SettingsLoadHooks::selectLanguage},
    {"AlarmHour", &ClockSettings::AlarmHour, 14, Range{0, 23, 0}},
    {"AlarmMin", &ClockSettings::AlarmMin, 15, Range{0, 59, 0}},
    // A stored period out of range means "every minute", a missing one the
    // hourly default.
    {"AnnMin", &ClockSettings::AnnMin, 16, Range{1, 60, 1}},
    {"AlarmSound", &ClockSettings::AlarmSound, 17, Range{0, 2, 0}},
    {"WaveFileName", &ClockSettings::WaveFileName, 18},
    {"DispFontName", &ClockSettings::DispFontName, 19},
    {"DispFontSize", &ClockSettings::DispFontSize, 20},
    // Added later, after all the others: a file without them loads as
    // before, and they take their defaults. Out of range, the default too.
    {"QuietStat", &ClockSettings::QuietStat, 21},
    {"QuietFrom", &ClockSettings::QuietFrom, 22, Range{0, 1439, 22 * 60}},
    {"QuietTo", &ClockSettings::QuietTo, 23, Range{0, 1439, 7 * 60}},
    {"SpeechRate", &ClockSettings::SpeechRate, 24, Range{50, 300, 100}},
    {"SpeechVolume", &ClockSettings::SpeechVolume, 25, Range{10, 200, 100}},
});

constexpr char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Stored names compare without regard to case.
constexpr bool sameName(const char* a, const char* b)
{
    for (; *a && folded(*a) == folded(*b); ++a, ++b) {
    }
    return folded(*a) == folded(*b);
}

constexpr bool holdsInteger(const Member& m)
{
    return std::holds_alternative<int32_t ClockSettings::*>(m) ||
           std::holds_alternative<int32_t WindowPosition::*>(m);
}

// The table's own rules, so that a row added or changed wrongly does not build.
constexpr bool wellFormed()
{
    std::array<bool, Settings.size()> stepTaken{};
    for (std::size_t i = 0; i < Settings.size(); ++i) {
        const Setting& s = Settings[i];
        if (s.loadStep < 1 || s.loadStep > int(Settings.size()) || stepTaken[s.loadStep - 1])
            return false;
        stepTaken[s.loadStep - 1] = true;
        if ((s.check || s.hook) && !holdsInteger(s.member))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (sameName(Settings[j].name, s.name))
                return false;
    }
    return true;
}
static_assert(wellFormed());

constexpr std::array<std::size_t, Settings.size()> loadOrder()
{
    std::array<std::size_t, Settings.size()> order{};
    for (std::size_t i = 0; i < Settings.size(); ++i)
        order[std::size_t(Settings[i].loadStep - 1)] = i;
    return order;
}
constexpr std::array<std::size_t, Settings.size()> LoadOrder = loadOrder();

// The field of the settings or of the window position that `member` names.
template <class S, class P, class T> auto& at(S& settings, P&, T ClockSettings::*member)
{
    return settings.*member;
}
template <class S, class P, class T> auto& at(S&, P& position, T WindowPosition::*member)
{
    return position.*member;
}

// A REG_DWORD's number, taken as a 32-bit pattern as a "$" text is.
std::optional<int32_t> dwordNumber(const RegValue& value)
{
    if (value.type != static_cast<int>(RegType::DWord) || value.data.size() != 4)
        return std::nullopt;
    uint32_t number = 0;
    for (qsizetype i = 3; i >= 0; --i)
        number = (number << 8) | static_cast<uint8_t>(value.data[i]);
    return static_cast<int32_t>(number);
}

// True when the stored value already says `value` in a form the store
// keeps, or is of a type this setting cannot use and the setting still has
// the default it took for it: the user's line then stays as it is. A text
// is left to the registry, which keeps an unchanged one.
template <class T>
bool keepsStoredValue(const std::optional<RegValue>& stored, const T& value, const T& fallback)
{
    if (!stored || stored->isText())
        return false;
    if constexpr (!std::is_same_v<T, QString>) {
        if (const std::optional<int32_t> number = dwordNumber(*stored))
            return *number == static_cast<int32_t>(value);
    }
    return value == fallback;
}

QString storedText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}
QString storedText(int32_t value)
{
    return QString::number(value);
}
QString storedText(const QString& value)
{
    return value;
}

template <class T> QString nameOf(T ClockSettings::*member)
{
    for (const Setting& setting : Settings)
        if (const auto* m = std::get_if<T ClockSettings::*>(&setting.member); m && *m == member)
            return QLatin1String(setting.name);
    return {};
}

} // namespace

bool SettingsStore::firstRunTest() const
{
    const bool missing = !m_registry.keyExists(SettingsKey);
    // Settings that could not be read are no first run: the user had some.
    return missing && m_registry.problem().isEmpty();
}

QString SettingsStore::read(const QString& name, const QString& fallback) const
{
    const std::optional<RegValue> value = m_registry.queryValue(SettingsKey, name);
    if (!value)
        return fallback;
    if (value->isText())
        return value->text;
    m_unusable << name;
    return fallback;
}

int32_t SettingsStore::read(const QString& name, int32_t fallback) const
{
    const std::optional<RegValue> value = m_registry.queryValue(SettingsKey, name);
    if (!value)
        return fallback;
    if (value->isText())
        return strToInt(value->text).value_or(fallback);
    // A number stored as a number means what it says.
    if (const std::optional<int32_t> number = dwordNumber(*value))
        return *number;
    m_unusable << name;
    return fallback;
}

bool SettingsStore::read(const QString& name, bool fallback) const
{
    return read(name, int32_t{fallback ? 1 : 0}) != 0;
}

void SettingsStore::load(ClockSettings& s, WindowPosition& position, const SettingsLoadHooks& hooks)
{
    UpdateHold hold(m_registry);
    // Leaves the maker key behind even on a first run; a failure here shows
    // up later as missing values, which read as their defaults.
    m_registry.createKey(MakerKey);
    m_unusable.clear();

    const ClockSettings defaults;
    const WindowPosition defaultPosition;
    for (const std::size_t i : LoadOrder) {
        const Setting& setting = Settings[i];
        const QString name = QLatin1String(setting.name);
        std::visit(
            [&](auto member) {
                auto& value = at(s, position, member);
                value = read(name, at(defaults, defaultPosition, member));
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>, int32_t>) {
                    if (setting.check &&
                        (value < setting.check->low || value > setting.check->high))
                        value = setting.check->outside;
                    if (setting.hook && hooks.*setting.hook)
                        (hooks.*setting.hook)(value);
                }
            },
            setting.member);
    }
    // Writes the maker key, if it was missing; a failure shows up as before.
    hold.finish();

    if (!m_unusable.isEmpty())
        throw PolyhoraError(unusableFailure(std::exchange(m_unusable, QStringList())));
}

QString SettingsStore::unusableFailure(const QStringList& names)
{
    const QString first = QCoreApplication::translate("SettingsStore", "Invalid data type for '%1'")
                              .arg(names.first());
    const QString more =
        names.size() == 1
            ? QCoreApplication::translate(
                  "SettingsStore",
                  "The stored value is of a type the clock cannot use, so the default is used "
                  "instead. The stored value is kept unless you change this setting.")
            : QCoreApplication::translate(
                  "SettingsStore",
                  "These stored settings are of a type the clock cannot use: %1. Their defaults "
                  "are used instead. The stored values are kept unless you change these settings.")
                  .arg(names.join(QStringLiteral(", ")));
    return first + QStringLiteral(".\n\n") + more;
}

QString SettingsStore::createKeyFailure()
{
    return QCoreApplication::translate("SettingsStore", "Failed to create key %1")
        .arg(QStringLiteral("Horavox"));
}

QString SettingsStore::setDataFailure(const QString& name)
{
    return QCoreApplication::translate("SettingsStore", "Failed to set data for '%1'").arg(name);
}

QString SettingsStore::storeFailure(const QString& what) const
{
    QStringList paragraphs{what + QLatin1Char('.')};
    const QString why = m_registry.writeFailure();
    if (!why.isEmpty())
        paragraphs << why;
    paragraphs << QCoreApplication::translate(
        "SettingsStore",
        "Changes made to the settings since the clock started have not been saved.");
    return paragraphs.join(QStringLiteral("\n\n"));
}

void SettingsStore::write(const QString& name, const QString& text)
{
    if (!m_registry.createKey(SettingsKey))
        throw PolyhoraError(storeFailure(createKeyFailure()));
    if (!m_registry.setString(SettingsKey, name, text))
        throw PolyhoraError(storeFailure(setDataFailure(name)));
}

void SettingsStore::store(const ClockSettings& s, const WindowPosition& position)
{
    // The user's settings could not be read: storing these would replace
    // them. The user was told so at start.
    if (m_registry.readOnly())
        return;
    UpdateHold hold(m_registry);
    // Gathered first and written in one go: a failure of that write is the
    // failure the first write that changes the file would have met.
    const bool keyExisted = m_registry.keyExists(SettingsKey);
    const ClockSettings defaults;
    const WindowPosition defaultPosition;
    QString firstChange;
    for (const Setting& setting : Settings)
        std::visit(
            [&](auto member) {
                const QString name = QLatin1String(setting.name);
                const auto& value = at(s, position, member);
                const std::optional<RegValue> stored = m_registry.queryValue(SettingsKey, name);
                if (keepsStoredValue(stored, value, at(defaults, defaultPosition, member)))
                    return;
                const QString text = storedText(value);
                if (firstChange.isEmpty() && !(stored && stored->isText() && stored->text == text))
                    firstChange = name;
                write(name, text);
            },
            setting.member);
    if (!hold.finish()) {
        if (!keyExisted)
            throw PolyhoraError(storeFailure(createKeyFailure()));
        throw PolyhoraError(storeFailure(setDataFailure(
            firstChange.isEmpty() ? QLatin1String(Settings.front().name) : firstChange)));
    }
}

QStringList SettingsStore::storedNames()
{
    QStringList names;
    for (const Setting& setting : Settings)
        names << QLatin1String(setting.name);
    return names;
}

QString SettingsStore::storedName(bool ClockSettings::*member)
{
    return nameOf(member);
}

QString SettingsStore::storedName(int32_t ClockSettings::*member)
{
    return nameOf(member);
}

QString SettingsStore::storedName(QString ClockSettings::*member)
{
    return nameOf(member);
}

QStringList SettingsStore::differences(const ClockSettings& a, const ClockSettings& b)
{
    QStringList names;
    for (const Setting& setting : Settings)
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), int32_t WindowPosition::*>) {
                    if (!(a.*member == b.*member))
                        names << QLatin1String(setting.name);
                }
            },
            setting.member);
    return names;
}
