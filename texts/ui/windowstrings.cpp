#include "texts/ui/windowstrings.h"

#include <QObject>
#include <QWidget>

namespace {

// The fields ride on the window as a child object, so that they go with it
// and nothing outside the window keeps them.
class WindowStringsHolder : public QObject
{
public:
    WindowStringsHolder(QWidget& window, WindowStringFields fields)
        : QObject(&window)
        , fields(std::move(fields))
    {
    }

    WindowStringFields fields;
};

WindowStringsHolder* holderOf(const QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* holder = dynamic_cast<WindowStringsHolder*>(child))
            return holder;
    return nullptr;
}

} // namespace

void exposeWindowStrings(QWidget& window, WindowStringFields fields)
{
    if (WindowStringsHolder* holder = holderOf(window))
        holder->fields = std::move(fields);
    else
        new WindowStringsHolder(window, std::move(fields));
}

const WindowStringFields* windowStringsOf(const QWidget& window)
{
    const WindowStringsHolder* holder = holderOf(window);
    return holder ? &holder->fields : nullptr;
}
