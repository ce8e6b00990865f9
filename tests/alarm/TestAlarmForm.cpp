#include "tests/alarm/TestAlarmForm.h"

#include "alarm/NumberText.h"
#include "alarm/TAlarmForm.h"
#include "platform/UpDown.h"
#include "settings_store/LiveSettings.h"
#include "tests/doubles/AccessKeys.h"
#include "tests/doubles/Controls.h"
#include "tests/doubles/FakeFileChooser.h"
#include "tests/doubles/FakeMessageBoxes.h"
#include "tests/doubles/FakeModalRunner.h"
#include "translations/UiLanguage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {
const QString kNotNumeric = QStringLiteral("Only numeric values allowed!");
const QString kOutOfRange = QStringLiteral("Numeric value out of range!");

// The dialog with its doubles, filled from settings that switch everything
// on so that every field takes input.
struct Fixture
{
    FakeMessageBoxes messages;
    FakeFileChooser files;
    FakeModalRunner modal;
    TAlarmForm form{messages, files, modal};
    // What the dialog starts from and, after a run, what it left.
    ClockSettings settings;
    LiveSettings live;
    // The settings the dialog changed and what it told the main window, in
    // order.
    QStringList told;

    explicit Fixture(bool euro = true)
    {
        settings.EuroStat = euro;
        settings.AlarmStat = true;
        settings.AnnStat = true;
        settings.AlarmHour = 7;
        settings.AlarmMin = 30;
        settings.AnnMin = 15;
        settings.AlarmInt = 5;
        form.fill(settings);
        messages.clear();
        QObject::connect(&live, &LiveSettings::changed,
                         [this](const QString& name) { told << name; });
        QObject::connect(&form, &TAlarmForm::applied, [this] { told << QStringLiteral("paint"); });
    }
    template <typename W> W* get(const char* name) { return Controls::named<W>(form, name); }
    QLineEdit* edit(const char* name) { return get<QLineEdit>(name); }
    UpDown* upDown(const char* name) { return get<UpDown>(name); }
    // Runs AlarmButtonClick; the dialog is shown, used by act and closed.
    bool run(const std::function<void()>& act, int result)
    {
        modal.script = [&](QDialog& d) {
            d.show();
            act();
            d.done(result);
            return d.result();
        };
        return click();
    }
    bool click()
    {
        live.fill([this](ClockSettings& v) { v = settings; });
        const bool accepted = form.runSetup(live);
        settings = live.values();
        return accepted;
    }
};
} // namespace

void TestAlarmForm::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<int>("value");

    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "  " << false << 0;
    QTest::newRow("decimal") << "42" << true << 42;
    QTest::newRow("leading blanks") << "  7" << true << 7;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("minus") << "-5" << true << -5;
    QTest::newRow("hex") << "$1f" << true << 31;
    QTest::newRow("hex upper") << "$FF" << true << 255;
    QTest::newRow("full hex is negative") << "$FFFFFFFF" << true << -1;
    QTest::newRow("lone sign") << "-" << false << 0;
    QTest::newRow("lone dollar") << "$" << false << 0;
    QTest::newRow("signed hex") << "-$5" << false << 0;
    QTest::newRow("trailing blank") << "5 " << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("letter") << "a" << false << 0;
    QTest::newRow("c hex") << "0x10" << false << 0;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483647" << true << -2147483647;
    QTest::newRow("too small") << "-2147483648" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too long hex") << "$100000000" << false << 0;
    QTest::newRow("other digits") << QStringLiteral("\u0663") << false << 0;
}

void TestAlarmForm::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(int, value);
    const NumberReading r = ::readNumber(text);
    QCOMPARE(r.numeric, numeric);
    QCOMPARE(r.value, value);
}

void TestAlarmForm::fieldCheck_data()
{
    QTest::addColumn<bool>("euro");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("text");

    const QStringList none;
    QTest::newRow("hour: letter") << true << "HourEdit" << false << "a" << QStringList{kNotNumeric}
                                  << "";
    QTest::newRow("minute: minus")
        << true << "MinEdit" << false << "-" << QStringList{kNotNumeric} << "";
    QTest::newRow("period: letter after digit")
        << true << "AnnEdit" << false << "1x" << QStringList{kNotNumeric} << "";
    QTest::newRow("minute: pasted negative")
        << true << "MinEdit" << true << "-5" << QStringList{kOutOfRange} << "";
    QTest::newRow("hour: pasted negative")
        << false << "HourEdit" << true << "-1" << QStringList{kOutOfRange} << "";
    QTest::newRow("hour 12h: 13") << false << "HourEdit" << false << "13"
                                  << QStringList{kOutOfRange} << "";
    QTest::newRow("hour 12h: 12") << false << "HourEdit" << false << "12" << none << "12";
    QTest::newRow("hour 24h: 24") << true << "HourEdit" << false << "24" << QStringList{kOutOfRange}
                                  << "";
    QTest::newRow("hour 24h: 23") << true << "HourEdit" << false << "23" << none << "23";
    QTest::newRow("minute: 60") << true << "MinEdit" << false << "60" << QStringList{kOutOfRange}
                                << "";
    QTest::newRow("minute: 59") << true << "MinEdit" << false << "59" << none << "59";
    QTest::newRow("minute: hex") << true << "MinEdit" << true << "$F" << none << "$F";
    QTest::newRow("minute: leading blank") << true << "MinEdit" << true << " 9" << none << " 9";
    QTest::newRow("period: 0") << true << "AnnEdit" << false << "0" << none << "0";
    QTest::newRow("period: 61") << true << "AnnEdit" << false << "61" << QStringList{kOutOfRange}
                                << "";
    QTest::newRow("period: pasted plus") << true << "AnnEdit" << true << "+6" << none << "+6";
}

void TestAlarmForm::fieldCheck()
{
    QFETCH(bool, euro);
    QFETCH(QString, field);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QStringList, errors);
    QFETCH(QString, text);

    Fixture f(euro);
    QLineEdit* e = f.edit(field.toLatin1().constData());
    // Emptying a field is no error.
    e->clear();
    QVERIFY(f.messages.errors.isEmpty());

    if (pasted)
        e->insert(input);
    else
        QTest::keyClicks(e, input);
    QCOMPARE(f.messages.errors, errors);
    QCOMPARE(e->text(), text);
}

void TestAlarmForm::upDownArrows()
{
    Fixture f(false);
    QLineEdit* hour = f.edit("HourEdit");
    UpDown* hourUpDown = f.upDown("HourUpDown");

    // The arrows go on from what was typed and stop at the limits.
    hour->clear();
    QTest::keyClicks(hour, "11");
    QTest::mouseClick(hourUpDown->upButton(), Qt::LeftButton);
    QCOMPARE(hour->text(), QStringLiteral("12"));
    QTest::mouseClick(hourUpDown->upButton(), Qt::LeftButton);
    QCOMPARE(hour->text(), QStringLiteral("12"));
    hour->setText(QStringLiteral("0"));
    QTest::mouseClick(hourUpDown->downButton(), Qt::LeftButton);
    QCOMPARE(hour->text(), QStringLiteral("0"));
    QTest::keyClick(hour, Qt::Key_Up);
    QTest::keyClick(hour, Qt::Key_Up);
    QCOMPARE(hour->text(), QStringLiteral("2"));
    QTest::keyClick(hour, Qt::Key_Down);
    QCOMPARE(hour->text(), QStringLiteral("1"));
    QCOMPARE(hourUpDown->position(), 1);

    // An emptied field stands for 0, as it is stored: the arrows go on from
    // there and tools read that value, not the last one shown.
    hour->clear();
    QCOMPARE(QAccessible::queryAccessibleInterface(hour)->valueInterface()->currentValue(), 0);
    QTest::keyClick(hour, Qt::Key_Up);
    QCOMPARE(hour->text(), QStringLiteral("1"));

    // An arrow changes the text as typing does: the field check runs.
    QLineEdit* period = f.edit("AnnEdit");
    period->setText(QStringLiteral("60"));
    QTest::mouseClick(f.upDown("AnnUpDown")->upButton(), Qt::LeftButton);
    QCOMPARE(period->text(), QStringLiteral("60"));
    // The field takes 0, its arrows start at 1: up from 0 lands on 1.
    period->setText(QStringLiteral("0"));
    QTest::mouseClick(f.upDown("AnnUpDown")->upButton(), Qt::LeftButton);
    QCOMPARE(period->text(), QStringLiteral("1"));
    QVERIFY(f.messages.errors.isEmpty());

    // The read-only interval field moves only by its arrows.
    QLineEdit* interval = f.edit("AlarmIntEdit");
    QVERIFY(interval->isReadOnly());
    QTest::mouseClick(f.upDown("AlmIntUpDown")->upButton(), Qt::LeftButton);
    QCOMPARE(interval->text(), QStringLiteral("6"));

    // The arrows of a disabled field are disabled with it.
    f.get<QCheckBox>("AlarmCheck")->click();
    QVERIFY(!hour->isEnabled());
    QVERIFY(!hourUpDown->isEnabled());
    f.get<QCheckBox>("AlarmCheck")->click();
    QVERIFY(hourUpDown->isEnabled());
}

void TestAlarmForm::unitsFollowTheNumbers()
{
    // Russian has three forms; each change of a field, by the arrows, by
    // typing or by filling, picks the form its number asks for.
    UiLanguage language;
    language.install(QStringLiteral("ru"));
    Fixture f;
    QLineEdit* period = f.edit("AnnEdit");
    auto* minutes = f.get<QLabel>("AnnMinLabel");
    auto* seconds = f.get<QLabel>("SecLabel");
    QCOMPARE(minutes->text(), QString::fromUtf8("м&инут"));
    QCOMPARE(seconds->text(), QString::fromUtf8("секунд"));
    period->clear();
    QTest::keyClicks(period, "21");
    QCOMPARE(minutes->text(), QString::fromUtf8("м&инуту"));
    QTest::keyClick(period, Qt::Key_Up);
    QCOMPARE(minutes->text(), QString::fromUtf8("м&инуты"));
    period->clear();
    QCOMPARE(minutes->text(), QString::fromUtf8("м&инут"));
    f.settings.AnnMin = 1;
    f.settings.AlarmInt = 2;
    f.form.fill(f.settings);
    QCOMPARE(minutes->text(), QString::fromUtf8("м&инуту"));
    QCOMPARE(seconds->text(), QString::fromUtf8("секунды"));
    QTest::mouseClick(f.upDown("AlmIntUpDown")->downButton(), Qt::LeftButton);
    QCOMPARE(seconds->text(), QString::fromUtf8("секунда"));
    // The label still leads to its field.
    QCOMPARE(minutes->buddy(), period);

    // English says what it always said, whatever the number.
    language.install(QString());
    Fixture english;
    for (int n : {1, 2}) {
        english.settings.AnnMin = n;
        english.settings.AlarmInt = n;
        english.form.fill(english.settings);
        QCOMPARE(english.get<QLabel>("AnnMinLabel")->text(), QStringLiteral("min&utes"));
        QCOMPARE(english.get<QLabel>("SecLabel")->text(), QStringLiteral("seconds"));
    }
}

void TestAlarmForm::minuteTwoDigits()
{
    Fixture f;
    QLineEdit* minute = f.edit("MinEdit");
    f.settings.AlarmMin = 5;
    QStringList seen;
    f.run(
        [&] {
            seen << minute->text(); // on opening
            minute->setText(QStringLiteral("4"));
            // A step writes the shown form at once: a screen reader hears
            // one new number, not "5" and then "05".
            QStringList changes;
            const QMetaObject::Connection c = QObject::connect(
                minute, &QLineEdit::textChanged, [&](const QString& t) { changes << t; });
            QTest::mouseClick(f.upDown("MinUpDown")->upButton(), Qt::LeftButton);
            QObject::disconnect(c);
            QCOMPARE(changes, QStringList{"05"});
            seen << minute->text(); // after an arrow
            minute->clear();
            QTest::keyClicks(minute, "7");
            QFocusEvent windowChange(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(minute, &windowChange);
            seen << minute->text(); // a message box took the focus: not left
            QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(minute, &tab);
            seen << minute->text(); // left for another field
        },
        QDialog::Accepted);
    QCOMPARE(seen, QStringList({"05", "05", "7", "07"}));
    QCOMPARE(f.settings.AlarmMin, 7);
    QVERIFY(f.messages.errors.isEmpty());
}

void TestAlarmForm::fillControls()
{
    Fixture f;
    QCOMPARE(f.form.objectName(), QStringLiteral("AlarmForm"));
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Alarm settings"));
    QCOMPARE(f.form.size(), QSize(335, 379));

    auto governed = [&] {
        return QList<bool>{f.edit("HourEdit")->isEnabled(), f.edit("MinEdit")->isEnabled(),
                           f.get<QRadioButton>("AMRadio")->isEnabled(),
                           f.get<QRadioButton>("PMRadio")->isEnabled()};
    };
    // The dialog is reused: each filling sets the states afresh.
    for (bool on : {false, true, true, false}) {
        ClockSettings s;
        s.AlarmStat = on;
        s.AnnStat = !on;
        s.AlarmSound = on ? 0 : 1;
        s.WaveFileName = on ? QString() : QStringLiteral("/snd/a b.wav");
        s.AlarmInt = on ? 60 : 1;
        s.AnnMin = 45;
        f.form.fill(s);
        QCOMPARE(f.get<QCheckBox>("AlarmCheck")->isChecked(), on);
        QCOMPARE(governed(), QList<bool>(4, on));
        QCOMPARE(f.get<QCheckBox>("AnnCheck")->isChecked(), !on);
        QCOMPARE(f.edit("AnnEdit")->isEnabled(), !on);
        QCOMPARE(f.edit("AnnEdit")->text(), QStringLiteral("45"));
        QCOMPARE(f.get<QRadioButton>("BeepButton")->isChecked(), on);
        QCOMPARE(f.get<QRadioButton>("WaveButton")->isChecked(), !on);
        QCOMPARE(f.edit("WaveFileEdit")->text(), s.WaveFileName);
        QCOMPARE(f.edit("AlarmIntEdit")->text(), QString::number(s.AlarmInt));
    }
    QVERIFY(f.messages.errors.isEmpty());
}

void TestAlarmForm::hourForms_data()
{
    QTest::addColumn<bool>("euro");
    QTest::addColumn<int>("alarmHour");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("pm");

    QTest::newRow("12h midnight") << false << 0 << "0" << false;
    QTest::newRow("12h 11") << false << 11 << "11" << false;
    QTest::newRow("12h noon") << false << 12 << "12" << false;
    QTest::newRow("12h 13") << false << 13 << "1" << true;
    QTest::newRow("12h 23") << false << 23 << "11" << true;
    QTest::newRow("24h midnight") << true << 0 << "0" << false;
    QTest::newRow("24h 13") << true << 13 << "13" << false;
    QTest::newRow("24h 23") << true << 23 << "23" << false;
}

void TestAlarmForm::hourForms()
{
    QFETCH(bool, euro);
    QFETCH(int, alarmHour);
    QFETCH(QString, shown);
    QFETCH(bool, pm);

    // The previous opening's state must not leak into this one.
    Fixture f(!euro);
    f.settings.AlarmHour = !euro ? 23 : 0;
    f.form.fill(f.settings);

    f.settings.EuroStat = euro;
    f.settings.AlarmHour = alarmHour;
    const ClockSettings before = f.settings;
    QVERIFY(f.run(
        [&] {
            QCOMPARE(f.edit("HourEdit")->text(), shown);
            QCOMPARE(f.get<QRadioButton>("AMRadio")->isHidden(), euro);
            QCOMPARE(f.get<QRadioButton>("PMRadio")->isHidden(), euro);
            if (!euro) {
                QCOMPARE(f.get<QRadioButton>("PMRadio")->isChecked(), pm);
                QCOMPARE(f.get<QRadioButton>("AMRadio")->isChecked(), !pm);
            }
        },
        QDialog::Accepted));
    // OK without changes stores what was there.
    QCOMPARE(f.settings, before);
    QVERIFY(f.messages.errors.isEmpty());
}

void TestAlarmForm::writeBack_data()
{
    QTest::addColumn<bool>("euro");
    QTest::addColumn<QString>("hourText");
    QTest::addColumn<bool>("pm");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("annText");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("annMin");

    // The settings start at 07:30 with a period of 15.
    QTest::newRow("12 PM is noon") << false << "12" << true << "30"
                                   << "15" << 12 << 30 << 15;
    QTest::newRow("12 AM is noon") << false << "12" << false << "30"
                                   << "15" << 12 << 30 << 15;
    QTest::newRow("0 PM") << false << "0" << true << "30"
                          << "15" << 12 << 30 << 15;
    QTest::newRow("11 PM") << false << "11" << true << "30"
                           << "15" << 23 << 30 << 15;
    QTest::newRow("1 AM") << false << "1" << false << "30"
                          << "15" << 1 << 30 << 15;
    QTest::newRow("emptied hour, AM") << false << "" << false << "30"
                                      << "15" << 0 << 30 << 15;
    QTest::newRow("emptied hour, PM") << false << "" << true << "30"
                                      << "15" << 12 << 30 << 15;
    QTest::newRow("24h ignores PM") << true << "5" << true << "30"
                                    << "15" << 5 << 30 << 15;
    QTest::newRow("emptied minute") << true << "7" << false << ""
                                    << "15" << 7 << 0 << 15;
    QTest::newRow("minute 59") << true << "7" << false << "59"
                               << "15" << 7 << 59 << 15;
    QTest::newRow("period 0 kept out") << true << "7" << false << "30"
                                       << "0" << 7 << 30 << 15;
    QTest::newRow("emptied period") << true << "7" << false << "30"
                                    << "" << 7 << 30 << 15;
    QTest::newRow("period 60") << true << "7" << false << "30"
                               << "60" << 7 << 30 << 60;
    QTest::newRow("period 1") << true << "7" << false << "30"
                              << "1" << 7 << 30 << 1;
}

void TestAlarmForm::writeBack()
{
    QFETCH(bool, euro);
    QFETCH(QString, hourText);
    QFETCH(bool, pm);
    QFETCH(QString, minText);
    QFETCH(QString, annText);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, annMin);

    Fixture f(euro);
    QVERIFY(f.run(
        [&] {
            f.edit("HourEdit")->setText(hourText);
            f.get<QRadioButton>(pm ? "PMRadio" : "AMRadio")->setChecked(true);
            f.edit("MinEdit")->setText(minText);
            f.edit("AnnEdit")->setText(annText);
        },
        QDialog::Accepted));
    QVERIFY(f.messages.errors.isEmpty());
    QCOMPARE(f.settings.AlarmHour, hour);
    QCOMPARE(f.settings.AlarmMin, minute);
    QCOMPARE(f.settings.AnnMin, annMin);
}

void TestAlarmForm::writeBackTakesEveryField()
{
    Fixture f(false);
    f.settings.AlarmSound = 1;
    QVERIFY(f.run(
        [&] {
            // Alarm and announcement off, the beep chosen: the times, the
            // period and the path are stored all the same.
            f.get<QCheckBox>("AnnCheck")->click();
            f.get<QCheckBox>("AlarmCheck")->click();
            f.edit("HourEdit")->setText(QStringLiteral("9"));
            f.get<QRadioButton>("PMRadio")->setChecked(true);
            f.edit("MinEdit")->setText(QStringLiteral("45"));
            f.edit("AnnEdit")->setText(QStringLiteral("20"));
            f.get<QRadioButton>("BeepButton")->setChecked(true);
            f.edit("WaveFileEdit")->setText(QStringLiteral("/snd/ring.wav"));
            QTest::mouseClick(f.upDown("AlmIntUpDown")->downButton(), Qt::LeftButton);
        },
        QDialog::Accepted));

    ClockSettings expected = f.settings;
    expected.AlarmStat = false;
    expected.AnnStat = false;
    expected.AlarmHour = 21;
    expected.AlarmMin = 45;
    expected.AnnMin = 20;
    expected.AlarmSound = 0;
    expected.WaveFileName = QStringLiteral("/snd/ring.wav");
    expected.AlarmInt = 4;
    QCOMPARE(f.settings, expected);
    // Taken in this order; the signal is unchanged.
    QCOMPARE(f.told, QStringList({"WaveFileName", "AlarmStat", "AnnStat", "AlarmSound", "AnnMin",
                                  "AlarmHour", "AlarmMin", "AlarmInt", "paint"}));

    // And back on, with the wave file.
    QVERIFY(f.run(
        [&] {
            f.get<QCheckBox>("AnnCheck")->click();
            f.get<QCheckBox>("AlarmCheck")->click();
            f.get<QRadioButton>("WaveButton")->setChecked(true);
        },
        QDialog::Accepted));
    QVERIFY(f.settings.AlarmStat);
    QVERIFY(f.settings.AnnStat);
    QCOMPARE(f.settings.AlarmSound, 1);
    QCOMPARE(f.settings.AlarmHour, 21);
    QCOMPARE(f.told.mid(9), QStringList({"AlarmStat", "AnnStat", "AlarmSound", "paint"}));
}

// The quiet hours' check box governs its two times; the times, the rate and
// the volume move with the Up and Down keys and are taken after OK, also
// with the quiet hours off.
void TestAlarmForm::quietHoursAndVoiceByKeyboard()
{
    Fixture f;
    auto* quiet = f.get<QCheckBox>("QuietCheck");
    auto* from = f.get<QTimeEdit>("QuietFromEdit");
    auto* to = f.get<QTimeEdit>("QuietToEdit");
    QVERIFY(!quiet->isChecked());
    QVERIFY(!from->isEnabled() && !to->isEnabled());
    QCOMPARE(from->text(), QStringLiteral("22:00"));
    QCOMPARE(to->text(), QStringLiteral("07:00"));
    QCOMPARE(f.edit("RateEdit")->text(), QStringLiteral("100"));
    QCOMPARE(f.edit("VolumeEdit")->text(), QStringLiteral("100"));

    QVERIFY(f.run(
        [&] {
            quiet->click();
            QVERIFY(from->isEnabled() && to->isEnabled());
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Up); // the hour: 23:00
            to->setFocus();
            QTest::keyClick(to, Qt::Key_Down); // 06:00
            QTest::keyClick(f.edit("RateEdit"), Qt::Key_Up);
            QTest::keyClick(f.edit("RateEdit"), Qt::Key_Up);
            QTest::keyClick(f.edit("VolumeEdit"), Qt::Key_Down);
        },
        QDialog::Accepted));
    QVERIFY(f.settings.QuietStat);
    QCOMPARE(f.settings.QuietFrom, 23 * 60);
    QCOMPARE(f.settings.QuietTo, 6 * 60);
    QCOMPARE(f.settings.SpeechRate, 120);
    QCOMPARE(f.settings.SpeechVolume, 90);

    // The limits hold; off keeps the times.
    f.settings.SpeechRate = 300;
    f.settings.SpeechVolume = 10;
    f.form.fill(f.settings);
    QVERIFY(f.run(
        [&] {
            quiet->click();
            QVERIFY(!from->isEnabled());
            QTest::keyClick(f.edit("RateEdit"), Qt::Key_Up);
            QTest::keyClick(f.edit("VolumeEdit"), Qt::Key_Down);
        },
        QDialog::Accepted));
    QVERIFY(!f.settings.QuietStat);
    QCOMPARE(f.settings.QuietFrom, 23 * 60);
    QCOMPARE(f.settings.SpeechRate, 300);
    QCOMPARE(f.settings.SpeechVolume, 10);
}

// A module without the export: the rate and volume fields cannot be used,
// and say why to the pointer and to a screen reader; with one they work
// again and describe themselves as before.
void TestAlarmForm::voiceFieldsWithoutTheModulesExport()
{
    Fixture f;
    const QString reason =
        QStringLiteral("This language module cannot change the rate and volume.");
    QLineEdit* rate = f.edit("RateEdit");
    const QString description = rate->accessibleDescription();
    f.form.setRateVolumeAvailable(false);
    for (const char* name : {"RateLabel", "RateEdit", "VolumeLabel", "VolumeEdit"}) {
        auto* w = f.get<QWidget>(name);
        QVERIFY2(!w->isEnabled(), name);
        QCOMPARE(w->toolTip(), reason);
    }
    QCOMPARE(rate->accessibleDescription(), reason);
    QCOMPARE(f.edit("VolumeEdit")->accessibleDescription(), reason);
    QVERIFY(!f.upDown("RateUpDown")->upButton()->isEnabled());

    f.form.setRateVolumeAvailable(true);
    QVERIFY(rate->isEnabled());
    QVERIFY(rate->toolTip().isEmpty());
    QCOMPARE(rate->accessibleDescription(), description);
}

void TestAlarmForm::cancelChangesNothing()
{
    Fixture f(false);
    f.settings.WaveFileName = QStringLiteral("/snd/old.wav");
    const ClockSettings before = f.settings;
    QVERIFY(!f.run(
        [&] {
            f.get<QCheckBox>("AlarmCheck")->click();
            f.get<QCheckBox>("AnnCheck")->click();
            f.edit("HourEdit")->setText(QStringLiteral("3"));
            f.get<QRadioButton>("PMRadio")->setChecked(true);
            f.edit("MinEdit")->setText(QStringLiteral("1"));
            f.edit("AnnEdit")->setText(QStringLiteral("2"));
            f.get<QRadioButton>("WaveButton")->setChecked(true);
            f.edit("WaveFileEdit")->setText(QStringLiteral("/snd/new.wav"));
            QTest::mouseClick(f.upDown("AlmIntUpDown")->upButton(), Qt::LeftButton);
        },
        QDialog::Rejected));
    QCOMPARE(f.settings, before);
    QVERIFY(f.told.isEmpty());
}

void TestAlarmForm::keysCloseDialog()
{
    Fixture f;
    QVERIFY(f.form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault());
    int result = -1;
    auto pressIn = [&](const char* field, Qt::Key key) {
        f.modal.script = [&, field, key](QDialog& d) {
            d.show();
            QTest::keyClick(f.edit(field), key);
            result = d.isVisible() ? -1 : d.result();
            if (d.isVisible())
                d.reject();
            return d.result();
        };
        return f.click();
    };
    QVERIFY(!pressIn("MinEdit", Qt::Key_Escape));
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(pressIn("WaveFileEdit", Qt::Key_Return));
    QCOMPARE(result, int(QDialog::Accepted));
}

void TestAlarmForm::browse()
{
    Fixture f;
    QLineEdit* path = f.edit("WaveFileEdit");
    QPushButton* browseButton = f.get<QPushButton>("BrButton");
    QCOMPARE(browseButton->text(), QStringLiteral("B&rowse..."));
    // Every control is reached by a key of its own.
    QCOMPARE(AccessKeys::problems(f.form).join("; "), QString());
    path->setText(QStringLiteral("/snd/old.wav"));

    browseButton->click(); // cancelled
    QCOMPARE(f.files.runs, 1);
    QCOMPARE(f.files.startName, QStringLiteral("/snd/old.wav"));
    QCOMPARE(f.files.lastFilter, QStringLiteral("WAV files (*.wav)"));
    QCOMPARE(path->text(), QStringLiteral("/snd/old.wav"));

    f.files.choice = QStringLiteral("/home/u/ring tone.wav");
    browseButton->click();
    QCOMPARE(path->text(), QStringLiteral("/home/u/ring tone.wav"));
}

QTEST_MAIN(TestAlarmForm)
