#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

CommaLocale::CommaLocale() {
    // The machine need not have such a locale installed, so one is compiled.
    EXPECT_EQ(std::system(("localedef -i de_DE -f ISO-8859-1 '" + folder.Path("de_DE") + "'").c_str()), 0);
    setenv("LOCPATH", folder.Path().c_str(), true);
    std::setlocale(LC_ALL, "de_DE");
    unsetenv("LOCPATH");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

CommaLocale::~CommaLocale() {
    std::setlocale(LC_ALL, "C");
}
