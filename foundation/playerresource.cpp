/*
 * Fills in the description of a downloadable rating list; the two subclasses differ only in the
 * kind they report.
 */
#include "foundation/playerresource.h"

#include "foundation/settings.h"

// Needs theSettings to exist, since tempdir is read here. Each resource starts with the same local
// path and with extraction by member name.
PlayerResource::PlayerResource(
    const std::string& name, const std::string& url, const std::string& extract, const std::string& dest)
    : name(name)
    , url(url)
    , dest(dest)
    , local(theSettings->tempdir + "/download.tmp")
    , extract(extract)
    , extractMethod(1)
{
}

FideResource::FideResource(
    const std::string& name, const std::string& url, const std::string& extract, const std::string& dest)
    : PlayerResource(name, url, extract, dest)
{
}

std::string FideResource::kind() const
{
    return "FIDE";
}

KnsbResource::KnsbResource(
    const std::string& name, const std::string& url, const std::string& extract, const std::string& dest)
    : PlayerResource(name, url, extract, dest)
{
}

std::string KnsbResource::kind() const
{
    return "KNSB";
}
