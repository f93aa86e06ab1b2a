/*
 * Keeps one process-wide map from names to bytes. Each access to the map runs under the table's
 * lock, and what is handed out is a copy, so a later put, remove or clear does not disturb a
 * reader.
 */
#include "foundation/memoryfiles.h"

#include <map>
#include <mutex>
#include <sstream>

namespace {

struct Table
{
    std::mutex lock;
    std::map<std::string, std::string, std::less<>> files;
};

Table& table()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static Table t;
    return t;
}

} // namespace

namespace memoryfiles {

void put(const std::string& name, std::string bytes)
{
    Table& t = table();
    const std::lock_guard<std::mutex> hold(t.lock);
    t.files[name] = std::move(bytes);
}

void remove(const std::string& name)
{
    Table& t = table();
    const std::lock_guard<std::mutex> hold(t.lock);
    t.files.erase(name);
}

void clear()
{
    Table& t = table();
    const std::lock_guard<std::mutex> hold(t.lock);
    t.files.clear();
}

bool has(const std::string& name)
{
    Table& t = table();
    const std::lock_guard<std::mutex> hold(t.lock);
    return t.files.count(name) > 0;
}

std::string bytes(const std::string& name)
{
    Table& t = table();
    const std::lock_guard<std::mutex> hold(t.lock);
    const auto it = t.files.find(name);
    return it == t.files.end() ? std::string() : it->second;
}

std::unique_ptr<std::istream> open(const std::string& name)
{
    Table& t = table();
    const std::lock_guard<std::mutex> hold(t.lock);
    const auto it = t.files.find(name);
    if (it == t.files.end())
        return nullptr;
    // The stream owns its copy of the bytes. A registered name with no bytes gives a stream at its
    // end, not null.
    return std::make_unique<std::istringstream>(it->second, std::ios::in | std::ios::binary);
}

} // namespace memoryfiles
