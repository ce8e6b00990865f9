#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The language the windows speak: the program's own translation and Qt's
// (its standard buttons and dialogs), picked from the desktop's languages.
// English is the language of the source texts and needs no translation.
class UiLanguage final
{
public:
    // The languages the program carries a translation for, as codes ("de").
    static const QStringList& translated();

    // The code of a language tag: "pt-BR", "pt_BR.UTF-8" and "PT" give "pt".
    // "C" and "POSIX" give nothing: they name no language (Qt puts a "C"
    // after each unknown name of LANGUAGE), and the fallback is English.
    static QString codeOf(const QString& tag);

    // The first of the desktop's languages (QLocale::uiLanguages(), best
    // first) that the program shows, as that tag ("pt-BR"); empty for
    // English, which also stands for a desktop that asks for English first
    // and for one whose languages are all unknown.
    static QString choose(const QStringList& uiLanguages);

    UiLanguage();
    ~UiLanguage();
    UiLanguage(const UiLanguage&) = delete;
    UiLanguage& operator=(const UiLanguage&) = delete;

    // Shows the language of tag from now on (windows made before keep their
    // texts): an empty tag, English or a language without a translation
    // removes the translations.
    void install(const QString& tag);
    // The code installed, empty for English.
    QString code() const { return m_code; }

private:
    void remove();

    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_code;
};
