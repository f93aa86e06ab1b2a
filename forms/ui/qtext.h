#pragma once

#include <QString>
#include <string>

// The program's texts are UTF-8 std::strings; these are the only ways they
// cross into Qt and back.
inline QString qtext(const std::string& s)
{
    return QString::fromStdString(s);
}

inline std::string stdtext(const QString& s)
{
    return s.toStdString();
}
