#pragma once

#include "harness/TempFolder.h"

/// While one exists, the process has a locale that writes a decimal comma and groups digits with points.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();

private:
    harness::TempFolder folder;
};
