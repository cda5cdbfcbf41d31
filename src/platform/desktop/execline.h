#pragma once

#include "platform/desktop/desktopentry.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The Exec value of a desktop entry, split into program and arguments the way the desktop does it,
// and filled in into an argument vector that is handed to the program directly: no shell ever sees
// the line, a path or a URL. Plain values, safe from any thread.
namespace desktop {

class ExecLine {
public:
    // Splits an Exec value (already unescaped from the key file) at blanks outside double quotes.
    // Inside quotes \" \` \$ \\ stand for the character; any other backslash stays. None when a
    // quote is left open or no word remains.
    static std::optional<ExecLine> parse(const QString& exec);

    // The words as split, field codes still in them.
    const QStringList& words() const { return words_; }
    // True when a %u or %U asks for a URL.
    bool takesUrl() const;

    // The program (first) and its arguments with the field codes filled in: %u or %U alone gives
    // the URL as one argument (inside a longer word it goes in place); %i alone gives "--icon" and
    // the Icon when one is set; %c the Name; %k the entry's file path; %% a "%"; %f %F and the
    // deprecated or unknown codes give nothing, and a word made only of such a code is dropped.
    // None when a URL is given and the line takes none, or when no program remains.
    std::optional<QStringList> expand(const DesktopEntry& entry, const std::optional<QUrl>& url) const;

private:
    QStringList words_;
};

// The text a URL is handed over as: fully percent-encoded, so it is one argument without blanks or
// line breaks.
QString urlArgument(const QUrl& url);

// One argument in Exec form: always double-quoted, with " ` $ \ escaped by a backslash and % doubled,
// so that ExecLine gives the text back unchanged whatever it holds. The result still goes through
// DesktopEntry::text() for the key file's own escapes.
QString quoteArgument(const QString& argument);

}  // namespace desktop
