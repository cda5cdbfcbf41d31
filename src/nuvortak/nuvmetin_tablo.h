#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

// The text table behind NuvMetin, for the module and its tests.
namespace NuvMetin::tablo {

// The translation languages in column order: "en", "ru", "de", "ar", "ko", "ja", "zh-Hans".
const QStringList& diller();

using Satir = std::array<QString, 7>;

// Turkish key → its seven translations in diller() order. Built once (guarded) on first use.
const QHash<QString, Satir>& satirlar();

}  // namespace NuvMetin::tablo
