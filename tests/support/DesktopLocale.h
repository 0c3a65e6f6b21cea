#pragma once

#include "platform/DesktopNumbers.h"

#include <clocale>
#include <string>

// The desktop set to a language: the C library's locale as the toolkit sets
// it from the desktop when the application object is made (every
// category), and the typed numbers' conventions as the toolkit takes them
// from the desktop.
inline void SetDesktop(const char* name)
{
    std::setlocale(LC_ALL, name);
    DesktopNumbers::UseLocale(name);
}

// A test on a desktop set to another language (every category of the C
// library's locale unless told), the desktop of the tests (typed numbers as
// "C" writes them) restored when the test ends. Where the machine lacks the
// locale the test skips (`localedef -i de_DE -f UTF-8 de_DE.UTF-8` gives the
// German one).
class DesktopLocale {
public:
    explicit DesktopLocale(const char* name, int category = LC_ALL)
        : category_(category), before_(std::setlocale(category, nullptr))
    {
        available_ = std::setlocale(category, name) != nullptr;
        if (available_ && (category == LC_ALL || category == LC_NUMERIC))
            DesktopNumbers::UseLocale(name);
    }
    ~DesktopLocale()
    {
        std::setlocale(category_, before_.c_str());
        DesktopNumbers::UseLocale("C");
    }
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

    bool available() const { return available_; }

private:
    int category_;
    std::string before_;
    bool available_ = false;
};

// The locales the tests use: German writes a decimal comma, Turkish has
// an "i" whose capital is no "I".
inline constexpr const char* GermanLocale = "de_DE.UTF-8";
inline constexpr const char* TurkishLocale = "tr_TR.UTF-8";
