/*
 * Turns data strings into forms that Qt's tooltips and menus show character for character.
 */
#include "ui/kit/plaintext.h"

#include <QTextDocument>

QString plainTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString menuText(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1Char('&'), QLatin1String("&&"));
}
