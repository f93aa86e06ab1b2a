#pragma once

#include <QString>
#include <string>

// The program's UTF-8 text as a Qt string.
inline QString qtext(const std::string& s)
{
    return QString::fromStdString(s);
}
