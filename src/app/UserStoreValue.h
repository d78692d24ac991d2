#pragma once

#include <string>

/// The value that the hub last read or wrote under a key. Only the field of its type is in use.
struct UserStoreValue {
    enum EType { TypeString, TypeInt, TypeBool, TypeFloat, TypeDouble };

    EType valueType = TypeString;
    std::string stringValue;
    int intValue = 0;
    bool boolValue = false;
    float floatValue = 0;
    double doubleValue = 0;
};
