#pragma once

#include <memory>
#include <string>
#include <vector>

class FileWriter;

// Where a written file of the web site goes once it is closed: uploaded at
// once when the site is published (exchange/website.h). overwrite off leaves
// a remote file of that name alone. False when the run is to stop.
class SitePublisher
{
public:
    virtual ~SitePublisher() = default;
    virtual bool PublishFile(const std::string& localname, const std::string& remotename, bool overwrite = true) = 0;
};

// The document type of every page but the frameset first page.
inline constexpr const char* kHtml5Doctype = "<!DOCTYPE html>";

// The page options (HtmlOptions): bits of an int.
enum HtmlOption : int
{
    hoViewport = 1 << 0, // the viewport meta element of small displays
    hoNoCache = 1 << 1, // the no-cache meta element
};

// One page of the generated web site (the program's `html`). It opens the
// page file in the web-site encoding (theSettings.encWebsite), writes the
// page's beginning (document type, a generated-by comment, the html element
// and the whole head), keeps a stack of open elements so that callers close
// what they opened without naming it again, escapes text content, and on
// free() closes the page and hands it to the publisher.
//
// Tag texts are given without angle brackets, name first and attributes
// after a blank ("td class=\"MainTable\""); "|" joins elements to be nested,
// outermost first ("table id=\"RoundPage\"|tr"). The writer lays out
// nothing: callers pass whole tags, attribute values built by attr().
//
// Lines end in CR LF. Opening never ends a line after its tags; closing
// always does. Characters from code 128 up in tags and content become
// "&#x..;" unless keepChars() (UTF-8 site with keepUnicodeChars).
//
// A page dropped without free() (an error raised while writing) is closed
// but not published. The file layer's errors (FileError) pass through.
class html
{
public:
    // Opens filename and writes the beginning. stylesheet: the style sheet's
    // URL; title: plain text; doctype: the whole first line. options:
    // HtmlOption bits. publisher outlives the page.
    html(const std::string& filename, int options, const std::string& stylesheet, const std::string& title,
        const std::string& doctype, SitePublisher& publisher);
    ~html();
    html(const html&) = delete;
    html& operator=(const html&) = delete;

    // Closes the html element, ends the line, closes the file and publishes
    // it; the publisher's result.
    bool free();

    void writeOpenTag(const std::string& tag);
    void writeCloseTag();
    void writeSingleTag(const std::string& tag);
    void writeTag(const std::string& tag, const std::string& content, bool wrap);
    void writeIntTag(const std::string& tag, int n);
    void writeFloatTag(const std::string& tag, int decimals, double x);
    // Escaped text; allowHtml lets "[[" and "]]" carry markup (memos).
    void writeContent(const std::string& content, bool wrap, bool allowHtml = false);
    void writeDirect(const std::string& text);
    void writeNewline();
    void writeTDPair(const std::string& attrib, const std::string& td1, const std::string& td2);
    void writeTDQuad(const std::string& attrib, const std::string& td1, const std::string& td2, const std::string& td3,
        const std::string& td4);

    // " name=\"value\"" with the value escaped for an attribute (& < > " ').
    static std::string attr(const std::string& name, const std::string& value);
    // The text with characters from code 128 up as "&#x..;" unless
    // keepChars().
    static std::string codedTag(const std::string& tag);
    static std::string escHighChars(const std::string& text);
    static bool keepChars();
    // The URL with % " ' < > # { | } \ ^ ~ [ ] ` and blank as "%XX", percent
    // first.
    static std::string escapeURL(const std::string& url);
    // The escaped text content writeContent writes.
    static std::string escapedContent(const std::string& content, bool wrap, bool allowHtml = false);

    const std::string& shortname() const
    {
        return m_shortname;
    }
    const std::string& fullname() const
    {
        return m_fullname;
    }

private:
    void write(const std::string& s);
    void endLine();

    std::unique_ptr<FileWriter> x;
    std::string m_shortname;
    std::string m_fullname;
    std::vector<std::string> tags; // per entry its names, innermost first, "|"-joined
    int linelen = 0;
    int options = 0;
    SitePublisher& publisher;
    bool freed = false;
};
