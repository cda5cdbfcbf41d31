#pragma once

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

// Orders texts the way people read numbered names and version strings: runs of ASCII digits by
// their value (any length, no overflow; leading zeros do not count), every other character by its
// UTF-16 code unit, and a text before any longer text it begins. No locale. Negative, zero or
// positive like a comparison function. "1.10.0" comes after "1.9.0"; "1.2-beta" after "1.2", so
// this is not the updater's version order.
int numericCompare(QStringView a, QStringView b);

}  // namespace text
