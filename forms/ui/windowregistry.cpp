#include "forms/ui/windowregistry.h"

WindowRegistry::WindowRegistry(QWidget* parent, std::function<void(QWidget&)> prepare)
    : owner(parent)
    , prepare(std::move(prepare))
{
}

WindowRegistry::~WindowRegistry()
{
    uninstall();
    // Newest first: a set-up may have handed a newer window parts of an
    // older one.
    while (!windows.empty())
        windows.pop_back();
}

int WindowRegistry::madeCount() const
{
    return int(windows.size());
}

QWidget* WindowRegistry::find(std::type_index type) const
{
    const auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

QWidget& WindowRegistry::adopt(std::type_index type, std::unique_ptr<QWidget> w)
{
    QWidget& made = *w;
    windows.push_back(std::move(w));
    byType.emplace(type, &made);
    if (prepare)
        prepare(made);
    const auto it = setUps.find(type);
    if (it != setUps.end()) {
        // A copy: a set-up that registers another for this window grows the
        // list under it, and that one runs at once (addSetUp).
        const auto list = it->second;
        for (const auto& setUp : list)
            setUp(made);
    }
    return made;
}

void WindowRegistry::addSetUp(std::type_index type, std::function<void(QWidget&)> setUp)
{
    setUps[type].push_back(setUp);
    if (QWidget* w = find(type))
        setUp(*w);
}

void WindowRegistry::pair(std::function<void()> install, std::function<void()> uninstall)
{
    registrations.push_back({ std::move(install), std::move(uninstall) });
}

void WindowRegistry::install()
{
    for (const Registration& r : registrations)
        r.install();
}

void WindowRegistry::uninstall()
{
    for (auto it = registrations.rbegin(); it != registrations.rend(); ++it)
        it->uninstall();
}
