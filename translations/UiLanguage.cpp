/*
 * Chooses a language tag from the desktop's list and swaps the application's translators to match
 * a tag. Both steps cut the tag to its code and look that up in one list of carried languages. An
 * object owns the translators it installs: install() first removes the earlier ones, and the
 * destructor removes the last.
 */
#include "translations/UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

const QStringList& UiLanguage::translated()
{
    // One file translations/polyhora_<code>.ts each.
    static const QStringList codes{QStringLiteral("cs"), QStringLiteral("de"), QStringLiteral("es"),
                                   QStringLiteral("fi"), QStringLiteral("fr"), QStringLiteral("hu"),
                                   QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("pl"),
                                   QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("sv"),
                                   QStringLiteral("tr")};
    return codes;
}

QString UiLanguage::codeOf(const QString& tag)
{
    // Takes the letters up to the first other character: "sv_SE.UTF-8" gives "sv", an empty tag
    // gives nothing.
    qsizetype end = 0;
    while (end < tag.size() && tag.at(end).isLetter())
        ++end;
    const QString code = tag.left(end).toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix"))
        return {};
    return code;
}

QString UiLanguage::choose(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        const QString code = codeOf(tag);
        if (code == QLatin1String("en"))
            return {};
        if (translated().contains(code))
            return tag;
    }
    return {};
}

UiLanguage::UiLanguage() = default;

UiLanguage::~UiLanguage()
{
    remove();
}

void UiLanguage::remove()
{
    // Each translator is taken out of the application before the reset below frees it.
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    m_program.reset();
    m_qt.reset();
    m_code.clear();
}

void UiLanguage::install(const QString& tag)
{
    remove();
    const QString code = codeOf(tag);
    if (!translated().contains(code))
        return;
    auto program = std::make_unique<QTranslator>();
    // Nothing is stored until the load has worked, so a failure leaves code() empty and the source
    // texts showing.
    if (!program->load(QStringLiteral(":/i18n/polyhora_") + code))
        return;
    QCoreApplication::installTranslator(program.get());
    m_program = std::move(program);
    m_code = code;

    // Qt's own, from the system (qt6-translations-l10n): "qt_pt_BR" is
    // tried before "qt_pt"; a plain Portuguese has only Portugal's.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "pt_BR.UTF-8" loses its encoding and becomes "pt_BR"; "pt-BR" gets the underscore that Qt's
    // file names use.
    QString qtName = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    qtName.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (qtName.compare(QLatin1String("pt"), Qt::CaseInsensitive) == 0)
        qtName = QStringLiteral("pt_PT");
    auto qt = std::make_unique<QTranslator>();
    // The name with its region is tried first, then the plain code. If neither loads, the
    // program's own translation stays installed alone.
    if (qt->load(QStringLiteral("qt_") + qtName, qtDir) ||
        qt->load(QStringLiteral("qt_") + code, qtDir)) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    }
}
