#pragma once

#include <QByteArrayView>
#include <QString>

// The single-byte code page that files from the original platform were
// written in. Every byte stands for one character, so nothing is lost.
class Windows1252 final
{
public:
    static QString decode(QByteArrayView bytes);
};
