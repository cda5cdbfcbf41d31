#include "platform/language.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QTranslator>

namespace {

const QString kKey = QStringLiteral("AppleLanguages");

// The translators install() put on the application (children of it); replaced by the next install().
QPointer<QTranslator> ours;
QPointer<QTranslator> qts;
QMutex installedLock;
QString installedCode = QStringLiteral("tr");

QString fileCode(const QString& code)
{
    return QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
}

// A translator's destructor takes it off the application.
void drop(QPointer<QTranslator>& t)
{
    delete t.data();
    t = nullptr;
}

// Loads and installs one catalogue; false when the file is missing or unreadable.
bool put(QPointer<QTranslator>& slot, const QString& file)
{
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(file)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    slot = t;
    return true;
}

}  // namespace

namespace language {

const QStringList& shipped()
{
    static const QStringList codes = [] {
        QStringList out;
        for (const AppLanguage::Language& l : AppLanguage::all())
            out << l.code;
        return out;
    }();
    return codes;
}

QString match(const QString& name)
{
    const QString subtag = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (subtag == QLatin1String("zh"))
        return QStringLiteral("zh-Hans");
    for (const QString& code : shipped())
        if (code == subtag)
            return code;
    return QString();
}

QString choose(const QString& stored, const QStringList& system)
{
    if (const QString m = match(stored); !m.isEmpty())
        return m;
    for (const QString& name : system)
        if (const QString m = match(name); !m.isEmpty())
            return m;
    return QStringLiteral("tr");
}

QString startChoice(const settings::Store& store)
{
    return choose(AppLanguage::current(store), QLocale::system().uiLanguages());
}

bool install(const QString& code)
{
    drop(ours);
    drop(qts);
    const QString file = fileCode(code);
    bool ok = true;
    if (code != QLatin1String("tr"))
        ok = put(ours, QStringLiteral(":/i18n/fova_%1.qm").arg(file));
    {
        QMutexLocker lock(&installedLock);
        installedCode = code == QLatin1String("tr") || ours ? code : QStringLiteral("tr");
    }
    ok = put(qts, QStringLiteral(":/i18n/qtbase_%1.qm").arg(file)) && ok;
    QLocale::setDefault(QLocale(code));
    return ok;
}

QString installed()
{
    QMutexLocker lock(&installedLock);
    return installedCode;
}

QString preferredLocalisation()
{
    const QStringList ui = QLocale().uiLanguages();
    for (const QString& name : ui)
        if (const QString m = match(name); !m.isEmpty())
            return m;
    if (ui.isEmpty())
        return QStringLiteral("tr");
    const QString& first = ui.first();
    if (first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("POSIX"))
        return QStringLiteral("tr");
    return first;
}

}  // namespace language

namespace AppLanguage {

const QList<Language>& all()
{
    static const QList<Language> languages{
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
    };
    return languages;
}

QString current(const settings::Store& store)
{
    const std::optional<QStringList> list = store.textArray(kKey);
    if (!list || list->isEmpty())
        return QString();
    return list->first();
}

void set(settings::Store& store, const QString& code)
{
    if (code.isEmpty())
        store.remove(kKey);
    else
        store.setTextArray(kKey, {code});
}

}  // namespace AppLanguage

namespace UIDirection {

Qt::LayoutDirection current()
{
    return QLocale(language::preferredLocalisation()).textDirection();
}

}  // namespace UIDirection
