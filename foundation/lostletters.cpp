/*
 * Keeps words and files in capped lists; a repeat is dropped before the cap is looked at, so it
 * never raises a more... flag.
 */
#include "foundation/lostletters.h"

#include <algorithm>

void LostLetters::addWord(const std::string& text, const std::string& written)
{
    if (std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.text == text; }))
        return;
    if (words.size() < kMaxWords)
        words.push_back({ text, written });
    else
        moreWords = true;
}

void LostLetters::addFile(const std::string& fn)
{
    if (std::find(files.begin(), files.end(), fn) != files.end())
        return;
    if (files.size() < kMaxFiles)
        files.push_back(fn);
    else
        moreFiles = true;
}

void LostLetters::merge(const LostLetters& other)
{
    count += other.count;
    for (const Word& w : other.words)
        addWord(w.text, w.written);
    // Entries that other itself had to leave out stand in no list walked here, so its flag must be
    // carried over.
    moreWords = moreWords || other.moreWords;
    for (const std::string& f : other.files)
        addFile(f);
    moreFiles = moreFiles || other.moreFiles;
}
