#pragma once

#include <cstddef>
#include <functional>
#include <string>

// How the file layer hands a problem to the application, which decides what
// the user sees. The file layer itself shows nothing and reads no settings.
enum class FileReport
{
    XmlLog, // a reading problem of an XML file, for the log (category XML)
    Plain, // a plain message box: a text file that could not be read to its end, a value written out of range
    XmlError, // the element protocol failed; the text is the catalogue's "XML error" in English
};

// The longest token (element text, attribute value, name, line, field) the
// readers keep, in bytes; the rest of a longer token is read past and
// dropped, so that no file's text is ever held in one string.
constexpr size_t kMaxTokenBytes = size_t(4) << 20;

// What the file layer needs from the program's configuration. The readers
// and writers take a copy when they are made (an argument, by default the
// process-wide value below); the application fills the process-wide value
// from its settings at start-up and whenever they change. The number format
// (the decimal separator and the date names) is the process-wide
// formatSettings() of numformat.h.
struct FileOptions
{
    // XML writer
    int taglim = 20; // unstructured files: a line break after every taglim-th simple element
    bool writeCompactTags = false; // an empty element as "<tag/>"
    bool upperCaseElements = false;
    // Element text with the standard entities (&amp; &lt; &gt;, a carriage
    // return as &#13;) instead of the program's backslash escapes, for files
    // that other programs and browsers read (the XML dump). The program's
    // own files keep their dialect.
    bool standardXmlEscapes = false;
    // The name declared for ANSI (Windows-1252) files when it names that
    // code page ("ANSI", "windows-1252", "cp1252", "ISO-8859-1", "latin1"); any
    // other name is not declared: the declaration names the bytes' encoding.
    std::string isoEncoding;
    std::string programPath; // folder of the schemas named by XmlWriter::startAttr
    // Text files: 1 writes and reads ANSI and ASCII files as 8-bit text files.
    int fileImpClass = 0;
    // Reading dates: a year alone gets this month and day.
    int dfltMonth = 1;
    int dfltDay = 1;
    // XML reading problems go to the log; with this also to a plain message.
    bool showXmlProblems = false;
    size_t maxTokenBytes = kMaxTokenBytes;
    // Whole-file saves reach the disk (fsync) before they replace their file.
    // Off for files rebuilt on every run, such as the web site's pages, where
    // thousands of syncs would cost more than a power cut could.
    bool durable = true;
    // Where problems go; with none set they are dropped.
    std::function<void(FileReport, const std::string&)> report;
};

// The process-wide options (never null; starts with the values above).
FileOptions& fileOptions();
void setFileOptions(const FileOptions& options);

// Passes a problem to options.report when one is set.
void reportFileProblem(const FileOptions& options, FileReport kind, const std::string& text);
