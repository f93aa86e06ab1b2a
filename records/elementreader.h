#pragma once

#include "foundation/xmlreader.h"

#include <string>

// The element-reading protocol of every record, with the reader on the
// element's start tag: scan past it; for each child, child() reads it when it
// knows the name (x.isval) and returns true, else the child is skipped with
// the reader's "Unknown element" log line; then the element's end tag must be
// current: it is scanned past, or "XML error" is reported and reading goes on
// with what was read.
template <class Child> void readElement(XmlReader& x, Child child)
{
    x.scan();
    while (x.scansym == XML_START)
        if (!child())
            x.skipUntil(std::string(x.scanval), true); // a copy: scanning changes scanval
    if (x.scansym == XML_END)
        x.scan();
    else
        x.xmlError();
}

// The text of a child of text form: unescaped and trimmed, quotes kept.
inline std::string readText(XmlReader& x)
{
    std::string s;
    x.getTag(s);
    return s;
}
