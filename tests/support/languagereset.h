#pragma once

#include "platform/language.h"

#include <QGuiApplication>
#include <QLocale>

namespace fovatest {

// Puts the application back, at the end of its scope, as a test process starts: Turkish without
// our catalogue, left to right, the platform's default locale. For tests that install a language.
class LanguageReset {
public:
    LanguageReset() = default;
    ~LanguageReset()
    {
        language::install(QStringLiteral("tr"));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(QLocale::system());
    }
    LanguageReset(const LanguageReset&) = delete;
    LanguageReset& operator=(const LanguageReset&) = delete;
};

}  // namespace fovatest
