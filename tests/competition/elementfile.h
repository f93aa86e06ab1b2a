#pragma once

// A fixture for the elements of the competition's option data: elements
// written under a root element into a file of the test's folder, and a
// reader on the first of them.

#include "foundation/dialogform.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/competition/competitionfixture.h"

#include <memory>
#include <string>

struct ElementFileTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();

    std::string file() const
    {
        return path("elements.xml");
    }
    // Writes what body writes under the root; returns the file's text.
    template <class Write> std::string write(Write body)
    {
        {
            XmlWriter w(file(), 3, "", true);
            w.writetagstart("Root");
            body(w);
            w.writetagend();
            w.finish();
        }
        return readBytes(file());
    }
    // A file whose root holds the text content as it is.
    void writeContent(const std::string& content)
    {
        writeBytes(file(), "<Root>" + content + "</Root>");
    }
    // A reader on the start tag of the root's first child.
    std::unique_ptr<XmlReader> reader()
    {
        auto r = std::make_unique<XmlReader>(file(), "", -1);
        r->scan();
        return r;
    }
};
