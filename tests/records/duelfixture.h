#pragma once

// A group with one round, players and team members for the tests of games,
// boards and absences, and the file round trip of one element: written
// inside a root element, then read back with the reader on its start tag.

#include "foundation/datetime.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/plround.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <functional>
#include <string>
#include <vector>

// TestCompetition with venues and a group count of its own.
class DuelCompetition : public TestCompetition
{
public:
    int groups = 1;
    std::vector<std::string> venues;

    int nrgroups() const override
    {
        return groups;
    }
    int nrVenues() const override
    {
        return int(venues.size());
    }
    std::string venueName(int idx) const override
    {
        return idx >= 0 && idx < nrVenues() ? venues[size_t(idx)] : std::string();
    }
    int nrGameTypes() const override
    {
        return 3;
    }
};

struct DuelTest : AppTest
{
    DuelCompetition comp;
    TestGroup grp { comp, 0 };
    Plround& round;

    DuelTest()
        : round(addRound())
    {
        pinClockForTests(encodeDate(2024, 5, 17));
        round.date = encodeDate(2024, 5, 17);
    }
    ~DuelTest() override
    {
        pinClockForTests(0);
        loadDefaultTexts();
        fillEnumNames();
    }

    Plround& addRound()
    {
        grp.rounds.push_back(makeOwned<Plround>(grp, grp.nrrounds()));
        return *grp.rounds.back();
    }

    // n players named First i / Fam i; each gets `members` members.
    void addPlayers(int n, int members = 0)
    {
        for (int i = 0; i < n; ++i) {
            Player& p = grp.addPlayer();
            p.firstName = "First" + std::to_string(p.index);
            p.famName = "Fam" + std::to_string(p.index);
            for (int m = 0; m < members; ++m)
                p.individuals.push_back(std::make_unique<Individual>(p, m));
        }
    }

    std::string file() const
    {
        return path("element.xml");
    }
    // The file text of what body writes inside a root element.
    std::string write(const std::function<void(XmlWriter&)>& body)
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
    // A file holding text inside a root element, read by read with the
    // reader on the first child's start tag.
    void readFrom(const std::string& text, const std::function<void(XmlReader&)>& read)
    {
        writeBytes(file(), "<Root>" + text + "</Root>");
        XmlReader r(file(), "", -1);
        r.scan();
        read(r);
    }
    void readBack(const std::function<void(XmlReader&)>& read)
    {
        XmlReader r(file(), "", -1);
        r.scan();
        read(r);
    }
};
