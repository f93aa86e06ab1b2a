#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What writing text in an 8-bit encoding (US-ASCII, ANSI) lost: the
// characters such an encoding has no byte for are written as '?'
// (encodeChar). The writers gather it (appendEncodedText, FileWriter) and pass
// it on, so that no letter goes without a word to the user.
//
// Kept are the words that held a lost character, each once, as they were and
// as written ("Łódź" written "?ód?"), and the files they went to. A word is
// the run of ASCII letters, digits, '-' and characters outside ASCII around
// the lost character, at most kWordBytes bytes on each side of it. Both lists
// stop at their limits, and more... then says that there were others: a file
// of millions of lost letters costs no more than a few.
struct LostLetters
{
    struct Word
    {
        std::string text; // UTF-8, as it was
        std::string written; // UTF-8, as the file holds it ('?' for each lost character)
    };
    static constexpr size_t kMaxWords = 10;
    static constexpr size_t kMaxFiles = 2;
    static constexpr size_t kWordBytes = 48;

    int64_t count = 0; // characters written as '?'
    std::vector<Word> words; // in the order they were first met
    bool moreWords = false;
    std::vector<std::string> files;
    bool moreFiles = false;

    bool empty() const
    {
        return count == 0;
    }
    // Each text and file is kept once.
    void addWord(const std::string& text, const std::string& written);
    void addFile(const std::string& fn);
    // other's characters, words and files added to these.
    void merge(const LostLetters& other);
};
