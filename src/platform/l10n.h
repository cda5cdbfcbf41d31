#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

namespace l10n {

// An argument of a localised text: an integer fills "%lld", a text fills "%@".
struct Arg {
    Arg(int v) : value(qint64(v)) {}
    Arg(long v) : value(qint64(v)) {}
    Arg(long long v) : value(qint64(v)) {}
    Arg(unsigned v) : value(qint64(v)) {}
    Arg(unsigned long v) : value(qint64(v)) {}
    Arg(const QString& v) : value(v) {}
    Arg(const char* v) : value(QString::fromUtf8(v)) {}
    QVariant value;
};

// Looks the Turkish literal up through the installed Qt translators (context "l10n", under which
// lupdate files every l10n::t("…"); the key is its own fallback), then fills "%lld" and "%@"
// placeholders in order with the arguments. The translated text is never used as a printf format,
// so file names and texts with '%' are safe. A literal kept in a table is marked
// QT_TRANSLATE_NOOP("l10n", "…") so that lupdate finds it. Thread-safe.
QString t(const char* key, std::initializer_list<Arg> args = {});
QString t(const QString& key, std::initializer_list<Arg> args = {});

// Fills the placeholders of an already translated text.
QString fill(const QString& text, std::initializer_list<Arg> args);

}  // namespace l10n
