#pragma once

#include <QLocale>
#include <QString>

// Text comparisons that do not depend on the user's locale.
namespace text {

// Canonical (NFC) form.
QString canonical(const QString& s);
// Lower-cased canonical form: full Unicode case mapping, never locale-tailored (under a Turkish
// locale "I" still becomes "i"). Use it for case-insensitive path keys.
QString folded(const QString& s);
// Canonically equivalent texts compare equal.
bool equalCanonical(const QString& a, const QString& b);
bool containsCanonical(const QString& haystack, const QString& needle);
bool startsWithCanonical(const QString& haystack, const QString& prefix);
// Blanks and tabs only (space separators and U+0009), not line breaks.
QString trimmedBlanks(const QString& s);
// Blanks, tabs and NUL characters (metadata fields padded by cameras).
QString trimmedBlanksAndNuls(const QString& s);

// The program's one text for a number of bytes, in the given locale (by default the application's):
// powers of 1000, below 1000 the locale's word for bytes ("0 bayt", "532 bayt"), then KB with no
// decimals, MB with one, GB and above with two, trailing zeros dropped ("12 KB", "1,2 MB",
// "1,23 GB", "2 MB"). A value that rounds up to 1000 of a unit is written in the next one.
QString byteCount(qint64 bytes, const QLocale& locale = QLocale());

// Orders texts the way people read numbered names and version strings: runs of ASCII digits by
// their value (any length, no overflow; leading zeros do not count), every other character by its
// UTF-16 code unit, and a text before any longer text it begins. No locale. Negative, zero or
// positive like a comparison function. "1.10.0" comes after "1.9.0"; "1.2-beta" after "1.2", so
// this is not the updater's version order.
int numericCompare(QStringView a, QStringView b);

// Orders by Unicode code point, a text before any longer text it begins. QString's operator<
// compares UTF-16 units, which puts characters outside the Basic Multilingual Plane before
// U+E000…U+FFFF.
bool codePointLess(QStringView a, QStringView b);

}  // namespace text
