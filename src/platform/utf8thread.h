#pragma once

#include <clocale>
#include <locale.h>

// Puts the calling thread into the C.UTF-8 character locale for the life of the object. Libraries
// that convert names through the thread's locale (libarchive) lose every non-ASCII name under the C
// locale a process starts in. Where C.UTF-8 is missing nothing changes.
class Utf8Thread {
public:
    Utf8Thread() : loc_(::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr)))
    {
        if (loc_)
            old_ = ::uselocale(loc_);
    }
    ~Utf8Thread()
    {
        if (loc_) {
            ::uselocale(old_);
            ::freelocale(loc_);
        }
    }
    Utf8Thread(const Utf8Thread&) = delete;
    Utf8Thread& operator=(const Utf8Thread&) = delete;

private:
    locale_t loc_;
    locale_t old_ = LC_GLOBAL_LOCALE;
};
