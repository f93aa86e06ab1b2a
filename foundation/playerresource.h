#pragma once

#include <string>

// One downloadable rating list named by the resource file (section
// "PlayerResources"): where to download it, which member of the downloaded
// archive to take and under which name the converted list lands in the data
// folder. The settings own the resources in the order read; downloading and
// converting belong to the player import.
class PlayerResource
{
public:
    virtual ~PlayerResource() = default;

    // "FIDE" (the world federation's XML list) or "KNSB" (a national
    // federation's ';'-separated list).
    virtual std::string kind() const = 0;

    std::string name; // caption of the menu item
    std::string url; // address of the list
    std::string dest; // file name of the converted list in the data folder
    std::string local; // the downloaded or chosen file
    std::string extract; // member (method 1) or extension (method 2) taken from the archive
    std::string extractPath;
    int extractMethod = 0; // 0 no archive, 1 member by name, 2 first member by extension

protected:
    PlayerResource(
        const std::string& name, const std::string& url, const std::string& extract, const std::string& dest);
};

class FideResource : public PlayerResource
{
public:
    FideResource(const std::string& name, const std::string& url, const std::string& extract, const std::string& dest);
    std::string kind() const override;
};

class KnsbResource : public PlayerResource
{
public:
    KnsbResource(const std::string& name, const std::string& url, const std::string& extract, const std::string& dest);
    std::string kind() const override;
};
