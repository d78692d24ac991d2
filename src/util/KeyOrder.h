#pragma once

/// How many of the text's characters are digits.
int ndigits(const char* text);

/// The order of a dictionary's sorted keys. Texts with digits come first, by their digits taken one by one
/// (Level1, Level10, Level2) and then by what follows the last digit. The others follow alphabetically.
/// Case does not count.
bool alphaNumericallyLessThan(const char* a, const char* b);
