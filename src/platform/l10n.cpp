#include "platform/l10n.h"

#include <QCoreApplication>

namespace l10n {

QString fill(const QString& text, std::initializer_list<Arg> args)
{
    QString out;
    out.reserve(text.size() + 16);
    auto it = args.begin();
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == QLatin1Char('%')) {
            if (text.mid(i, 4) == QLatin1String("%lld")) {
                if (it != args.end()) {
                    out += it->value.typeId() == QMetaType::QString ? it->value.toString()
                                                                     : QString::number(it->value.toLongLong());
                    ++it;
                }
                i += 4;
                continue;
            }
            if (text.mid(i, 2) == QLatin1String("%@")) {
                if (it != args.end()) {
                    out += it->value.typeId() == QMetaType::QString ? it->value.toString()
                                                                     : QString::number(it->value.toLongLong());
                    ++it;
                }
                i += 2;
                continue;
            }
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

QString t(const char* key, std::initializer_list<Arg> args)
{
    const QString translated = QCoreApplication::translate("l10n", key);
    return fill(translated, args);
}

QString t(const QString& key, std::initializer_list<Arg> args)
{
    const QByteArray k = key.toUtf8();
    return t(k.constData(), args);
}

}  // namespace l10n
