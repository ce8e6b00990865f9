#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QWidget>

// The access keys of a window's controls: each control that takes the focus
// by a click or through its label, with its key, one letter each. Problems
// are returned as text, empty when every control has a key of its own.
namespace AccessKeys {

inline QChar keyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return {};
}

inline QStringList problems(const QWidget& window)
{
    QStringList found;
    QMap<QChar, QString> owners;
    auto take = [&](const QString& text, const QString& control) {
        const QChar key = keyOf(text);
        if (key.isNull())
            found << control + QStringLiteral(" has no access key");
        else if (owners.contains(key))
            found << control + QStringLiteral(" shares its key with ") + owners.value(key);
        else
            owners.insert(key, control);
    };
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->focusPolicy() != Qt::NoFocus && !b->text().isEmpty())
            take(b->text(), b->objectName());
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy() && l->buddy()->focusPolicy() != Qt::NoFocus &&
            !qobject_cast<QAbstractButton*>(l->buddy()))
            take(l->text(), l->buddy()->objectName());
    return found;
}

} // namespace AccessKeys
