#pragma once

#include "modules/BuiltPhrases.h"

#include <QSet>
#include <QString>
#include <QTest>

#include <algorithm>

// The phrase functions of every language, in catalogue order, for the tests
// that run over all of them.
using LanguagePhrases = BuiltPhrase;
inline constexpr const auto& AllLanguages = BuiltPhrases;

// One row per language, its index into AllLanguages in column "language".
inline void addLanguageRows()
{
    QTest::addColumn<int>("language");
    for (int i = 0; i < int(std::size(AllLanguages)); ++i)
        QTest::newRow(AllLanguages[i].name) << i;
}

// The row's "text" and "speech" columns against what a phrase function gave,
// in `voice`.
inline void checkRow(const SpokenTime& spoken, const char* voice)
{
    QFETCH(QString, text);
    QFETCH(QString, speech);
    QCOMPARE(QString::fromStdString(spoken.text), text);
    QCOMPARE(QString::fromStdString(spoken.speech), speech);
    QCOMPARE(QString::fromStdString(spoken.voice), QString::fromLatin1(voice));
}

// No phrase at all, for an input no clock or calendar has; `where` names it.
inline void checkNoPhrase(const SpokenTime& spoken, const QString& where)
{
    QVERIFY2(spoken.text.empty() && spoken.speech.empty() && spoken.voice.empty(),
             qPrintable(where));
}

// A sentence of a run over many inputs: well-formed UTF-8, in `voice`,
// ending in a full stop, starting with a capital, numbers in words only,
// and unlike every sentence in `seen` before it. `where` names the input.
inline void checkSentence(const SpokenTime& spoken, const std::string& voice, const QString& where,
                          QSet<QString>& seen)
{
    const QString text = QString::fromStdString(spoken.text);
    const QString context = where + QStringLiteral(" \"") + text + QLatin1Char('"');
    QVERIFY2(text.toUtf8().toStdString() == spoken.text, qPrintable(context));
    QVERIFY2(!spoken.speech.empty(), qPrintable(context));
    QVERIFY2(spoken.voice == voice, qPrintable(context));
    QVERIFY2(text.endsWith(QLatin1Char('.')), qPrintable(context));
    QVERIFY2(text.at(0).isUpper(), qPrintable(context));
    QVERIFY2(!text.contains(QLatin1String("  ")), qPrintable(context));
    QVERIFY2(std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }),
             qPrintable(context));
    QVERIFY2(!seen.contains(text), qPrintable(context));
    seen.insert(text);
}
