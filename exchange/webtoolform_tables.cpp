// The Webtool dialog's controls, page by page in form order, and its
// enabling rules.
#include "competition/competition.h"
#include "exchange/webtoolform.h"
#include "forms/enablerules.h"
#include "foundation/enumtables.h"

namespace webtool {

using W = WebValues;
using F = WebtoolForm;

namespace {

    // The row on sub-page `sub` of its page.
    WebtoolRow in(const char* sub, WebtoolRow r)
    {
        // The row arrives by value, so a freshly built one can be marked and passed on within a
        // single expression, as the table does with in("Memo", field(...)). The page itself is
        // already set by the inner builder; only the sub-page is added.
        r.subPage = sub;
        return r;
    }

    // The caption of sub-page `sub` of `page`.
    WebtoolRow subPage(const char* page, const char* sub, const char* caption)
    {
        // Makes the entry that carries a sub-page's caption, not a control bound to an option. The
        // key in sub has to match the one given to in() for the rows below it, letter for letter;
        // the caption is free, as with key "DecorDetails" and caption "Decor. details".
        WebtoolRow r = dialogrows::page<W>(page, caption);
        r.subPage = sub;
        return r;
    }

    // Passed to the three layout rows as a function instead of a finished list. The table is built
    // once, while the layouts belong to whichever competition is shown, so the names have to be
    // fetched anew each time init() fills the lists.
    std::vector<std::string> layoutNames(const Competition& c)
    {
        return dialogrows::itemNames(c.rankLayouts);
    }

} // namespace

// Upper bound of the four picture sizes; their lower bound, 0, is given in the size helper inside
// rows().
constexpr int kPictureSizeMax = 65535;
// The number of ranking columns runs from 1 to this value, so 0 columns cannot be chosen.
constexpr int kRankColumnsMax = 5;
constexpr int kPortMin = -2147483647;
// 65535 is the highest port number TCP has.
constexpr int kPortMax = 65535;

// Builds the table on the first call and hands out the same one from then on, so the reference
// stays good for the rest of the program. Player, Ranking and Options are divided into sub-pages;
// File, Games, Compatibility and Publish are not. A new option needs a ControlName in the form's
// class and a row here bound to its member, plus an entry in kRules if it is not to be available
// at all times.
const std::vector<WebtoolRow>& rows()
{
    using namespace dialogrows;
    // The page names are static so that the size lambda below can use kPlayer with an empty
    // capture list; a plain local constant pointer would have to be captured.
    static const char* const kFile = "File";
    static const char* const kPlayer = "Player";
    static const char* const kGames = "Games";
    static const char* const kRanking = "Ranking";
    static const char* const kOptions = "Options";
    static const char* const kCompat = "Compatibility";
    static const char* const kPublish = "Publish";
    // Shortens the four picture-size rows, which differ only in control, label and member. All are
    // whole numbers from 0 to kPictureSizeMax on the Player page.
    const auto size = [](const char* sub, ControlName n, const char* label, int W::*f) {
        return in(sub, whole<W>(kPlayer, n, label, f, 0, kPictureSizeMax));
    };
    // The order of the rows is the order of the form. Rows given {} as their member, the two "..."
    // buttons and the "Decorate:" label, are bound to no option. GameType is a choice without
    // entries here, because setDefaultValues() fills it from the installed viewers. Control and
    // member names may differ: Publish is bound to FTPPublish, PassiveFtp to FTPPassive and
    // UseSFTP to useSFTP, so a search for one will not find the other.
    static const std::vector<WebtoolRow> table = {
        // clang-format off
        field<W>(kFile, F::baseDirectory, "Target directory:", &W::baseDirectory),
        beside(field<W>(kFile, F::TargetDirBtn, "...", {})),
        field<W>(kFile, F::indexFile, "First page:", &W::indexFile),
        field<W>(kFile, F::stylesheetFile, "Style sheet:", &W::stylesheetFile),
        beside(field<W>(kFile, F::StyleSheetBtn, "...", {})),
        field<W>(kFile, F::OverwriteStyleSheet, "Overwrite existing style sheet", &W::OverwriteStyleSheet),
        field<W>(kFile, F::DeleteExistingData, "Delete existing data", &W::DeleteExistingData),
        field<W>(kFile, F::SaveTargetDir, "Save target directory", &W::SaveTargetDir),

        subPage(kPlayer, "PlayerGeneral", "General"),
        in("PlayerGeneral", field<W>(kPlayer, F::IncludeID, "Include ID", &W::IncludeID)),
        in("PlayerGeneral", field<W>(kPlayer, F::IncludeRating, "Include rating", &W::IncludeRating)),
        in("PlayerGeneral", field<W>(kPlayer, F::IncludeCategory, "Include categories", &W::IncludeCategory)),
        in("PlayerGeneral", field<W>(kPlayer, F::IncludeTeam, "Include team", &W::IncludeTeam)),
        in("PlayerGeneral", field<W>(kPlayer, F::IncludeCity, "Include city", &W::IncludeCity)),
        in("PlayerGeneral", field<W>(kPlayer, F::IncludeCountry, "Include country", &W::IncludeCountry)),
        in("PlayerGeneral", field<W>(kPlayer, F::IncludeBirthDay, "Include date of birth", &W::IncludeBirthDay)),
        in("PlayerGeneral", field<W>(kPlayer, F::writePlayerInfoAboveResults, "Write player info above results",
            &W::writePlayerInfoAboveResults)),
        subPage(kPlayer, "PlayerDec", "Decoration"),
        in("PlayerDec", field<W>(kPlayer, F::AddFlag, "Add country flag", &W::AddFlag)),
        in("PlayerDec", field<W>(kPlayer, F::AddImage, "Add picture", &W::AddImage)),
        size("PlayerDec", F::MaxWidthSmall, "Max width on other pages:", &W::MaxWidthSmall),
        size("PlayerDec", F::MaxHeightSmall, "Max height on other pages:", &W::MaxHeightSmall),
        size("PlayerDec", F::MaxWidthNormal, "Max width on player page:", &W::MaxWidthNormal),
        size("PlayerDec", F::MaxHeightNormal, "Max height on player page:", &W::MaxHeightNormal),
        in("PlayerDec", field<W>(kPlayer, F::OverwritePictures, "Overwrite existing", &W::OverwritePictures)),
        in("PlayerDec", field<W>(kPlayer, F::OutlineName, "Outline", &W::OutlineName)),
        subPage(kPlayer, "DecorDetails", "Decor. details"),
        in("DecorDetails", field<W>(kPlayer, F::DecorateLbl, "", {})),
        in("DecorDetails", field<W>(kPlayer, F::DecorPlayerInfo, "Player information", &W::DecorPlayerInfo)),
        in("DecorDetails", field<W>(kPlayer, F::DecorGames, "Games", &W::DecorGames)),
        in("DecorDetails", field<W>(kPlayer, F::DecorPlayerList, "Player list", &W::DecorPlayerList)),
        in("DecorDetails", field<W>(kPlayer, F::DecorRanking, "Ranking", &W::DecorRanking)),
        in("DecorDetails", field<W>(kPlayer, F::DecorPlayers, "Players", &W::DecorPlayers)),
        in("DecorDetails", field<W>(kPlayer, F::DecorIndividuals, "Individuals", &W::DecorIndividuals)),

        field<W>(kGames, F::PublishMoves, "Publish moves", &W::PublishMoves),
        choice<W>(kGames, F::PublishPGN, "Publish PGN:", &W::PublishPGN, TXT_PUBLISHPGN),
        choice<W>(kGames, F::MoveListFmt, "Move list format:", &W::MoveListFmt, TXT_MOVELISTFMT),
        field<W>(kGames, F::GameType, "Game type:", &W::GameType),
        choice<W>(kGames, F::MoveFmt, "Move format:", &W::MoveFmt, TXT_MOVEFMT),
        choice<W>(kGames, F::MoveListPosition, "Move list position:", &W::MoveListPosition, TXT_MOVELISTPOS),
        field<W>(kGames, F::VariationBrackets, "Brackets around variations", &W::VariationBrackets),

        subPage(kRanking, "RankingGeneral", "General"),
        in("RankingGeneral", field<W>(kRanking, F::CreateAllRankings, "Create all rankings", &W::CreateAllRankings)),
        in("RankingGeneral", field<W>(kRanking, F::RoundResInRank, "Round results in ranking", &W::RoundResInRank)),
        in("RankingGeneral",
            whole<W>(kRanking, F::RankColumns, "Number of columns:", &W::RankColumns, 1, kRankColumnsMax)),
        subPage(kRanking, "RankingRounds", "Rounds"),
        in("RankingRounds", field<W>(kRanking, F::StdRoundRanking, "Use standard round ranking", &W::StdRoundRanking)),
        in("RankingRounds", listed<W>(kRanking, F::LayoutRoundRanking, "Layout:", &W::LayoutRoundRanking, layoutNames)),
        in("RankingRounds", field<W>(kRanking, F::useRoundLayouts, "Use round specific ranking", &W::useRoundLayouts)),
        subPage(kRanking, "RankingPeriods", "Periods"),
        in("RankingPeriods", choice<W>(kRanking, F::PeriodRanking, "Period rankings:", &W::PeriodRanking, TXT_PERIODSEL)),
        in("RankingPeriods", field<W>(kRanking, F::UseStdPer, "Use standard", &W::UseStdPer)),
        in("RankingPeriods", listed<W>(kRanking, F::PeriodRankingLayout, "Layout:", &W::PeriodRankingLayout, layoutNames)),
        subPage(kRanking, "RankingAgg", "Aggregations"),
        in("RankingAgg", field<W>(kRanking, F::AggTeamRanking, "Aggregated team ranking", &W::AggTeamRanking)),
        in("RankingAgg",
            field<W>(kRanking, F::AggCountryRanking, "Aggregated country ranking", &W::AggCountryRanking)),
        subPage(kRanking, "RankingOthers", "Other"),
        in("RankingOthers", field<W>(kRanking, F::CategoryRanking, "Category rankings", &W::CategoryRanking)),
        in("RankingOthers", field<W>(kRanking, F::TeamRankingCB, "Rankings per team", &W::TeamRankingCB)),
        in("RankingOthers", field<W>(kRanking, F::CountryRankingCB, "Rankings per country", &W::CountryRankingCB)),
        in("RankingOthers", field<W>(kRanking, F::UseStdOther, "Use standard", &W::UseStdOther)),
        in("RankingOthers", listed<W>(kRanking, F::OtherRankingLayout, "Layout:", &W::OtherRankingLayout, layoutNames)),

        subPage(kOptions, "Inclusions", "Include"),
        in("Inclusions", field<W>(kOptions, F::generateAbsences, "Generate absences", &W::generateAbsences)),
        in("Inclusions", field<W>(kOptions, F::ColorChart, "Generate color charts", &W::ColorChart)),
        in("Inclusions", field<W>(kOptions, F::Xtbl, "Generate crosstables", &W::Xtbl)),
        in("Inclusions", field<W>(kOptions, F::Progress, "Generate progress", &W::Progress)),
        in("Inclusions", field<W>(kOptions, F::GameFile, "Generate game files", &W::GameFile)),
        in("Inclusions", field<W>(kOptions, F::InclOvdFile, "Add competition file", &W::InclOvdFile)),
        in("Inclusions", field<W>(kOptions, F::InclPrivateData, "Including private data", &W::InclPrivateData)),
        in("Inclusions", field<W>(kOptions, F::GeneratePairings, "Generate next round pairings", &W::GeneratePairings)),
        in("Inclusions", field<W>(kOptions, F::Pools, "Generate pools", &W::Pools)),
        in("Inclusions", field<W>(kOptions, F::GenerateBoards, "Generate boards", &W::GenerateBoards)),
        in("Inclusions", field<W>(kOptions, F::GenerateIndPage, "Generate individuals page", &W::GenerateIndPage)),
        subPage(kOptions, "Style", "Style"),
        in("Style", field<W>(kOptions, F::ListGamesFirst, "List games before ranking", &W::ListGamesFirst)),
        in("Style", field<W>(kOptions, F::ReverseHistory, "Reverse History", &W::ReverseHistory)),
        in("Style", field<W>(kOptions, F::classicMenuStyle, "Classic menu style", &W::classicMenuStyle)),
        in("Style", choice<W>(kOptions, F::RoundSelect, "Target on round:", &W::RoundSelect, TXT_WEBROUNDSEL)),
        in("Style", field<W>(kOptions, F::ShowLogo, "Show logo", &W::ShowLogo)),
        in("Style", choice<W>(kOptions, F::VerticalText, "Vertical text:", &W::VerticalText,
            WebtoolForm::verticalTextItems())),
        in("Style", field<W>(kOptions, F::generateEmptyRounds, "Generate empty rounds", &W::generateEmptyRounds)),
        subPage(kOptions, "GameData", "Data"),
        in("GameData", field<W>(kOptions, F::IncludeGameData, "Include game data", &W::IncludeGameData)),
        in("GameData", field<W>(kOptions, F::WWeInHist, "Include W-We", &W::WWeInHist)),
        in("GameData", field<W>(kOptions, F::PlayerColumns, "Player columns", &W::PlayerColumns)),
        in("GameData", field<W>(kOptions, F::PlayerList, "Player list", &W::PlayerList)),
        subPage(kOptions, "Memo", "Memo"),
        in("Memo", choice<W>(kOptions, F::MainMemo, "Include main memo:", &W::MainMemo, TXT_MEMOPLACE)),
        in("Memo", field<W>(kOptions, F::IncludeRoundMemo, "Include round memo", &W::IncludeRoundMemo)),
        in("Memo", field<W>(kOptions, F::IncludePlayerMemo, "Include player memo", &W::IncludePlayerMemo)),

        choice<W>(kCompat, F::IndexPageType, "Index page:", &W::IndexPageType, TXT_WEBMODE),
        field<W>(kCompat, F::OptimizeMobile, "Optimize for small displays", &W::OptimizeMobile),
        field<W>(kCompat, F::HtmlCachePrevent, "Prevent html caching", &W::HtmlCachePrevent),

        field<W>(kPublish, F::Publish, "Publish using FTP", &W::FTPPublish),
        field<W>(kPublish, F::FTPSite, "FTP site:", &W::FTPSite),
        beside(whole<W>(kPublish, F::FTPPort, ":", &W::FTPPort, kPortMin, kPortMax)),
        field<W>(kPublish, F::FTPDir, "Remote directory:", &W::FTPDir),
        field<W>(kPublish, F::FTPUser, "Username:", &W::FTPUser),
        field<W>(kPublish, F::FTPPassword, "Password:", &W::FTPPassword),
        field<W>(kPublish, F::PassiveFtp, "Passive mode", &W::FTPPassive),
        field<W>(kPublish, F::UseSFTP, "Use SFTP", &W::useSFTP),
        // clang-format on
    };
    return table;
}

namespace {

    using In = WebtoolRuleInput;

    // Asks for the tick alone. A rule that also depends on the box being enabled has to ask for
    // that separately, as ownLayout() does.
    bool checked(const In& in, ControlName n)
    {
        return in.controls.checked(n);
    }
    // Governs the other six controls of the Games page, so with the box unticked only "Publish
    // moves" itself stays available there.
    bool publishMoves(const In& in)
    {
        return checked(in, F::PublishMoves);
    }
    // True for a flag or a picture, and so wider than picture() below. With only the flag ticked,
    // the "Decor. details" boxes and "Overwrite existing" are enabled, but the four sizes and
    // "Outline" are not. DecorIndividuals needs more than this: the competition has to record team
    // members as well.
    bool decorated(const In& in)
    {
        return checked(in, F::AddFlag) || checked(in, F::AddImage);
    }
    // For the controls that make sense with a picture only: the four size limits and the outline.
    bool picture(const In& in)
    {
        return checked(in, F::AddImage);
    }
    // Enables the seven connection controls of the Publish page. The rule for GenerateBtn uses it
    // the other way round: without publishing, that button needs no connection data.
    bool publish(const In& in)
    {
        return checked(in, F::Publish);
    }
    // One tick of the three is enough. The result enables UseStdOther, whose state then decides
    // about OtherRankingLayout. The aggregated rankings have a sub-page of their own and do not
    // count here.
    bool otherRankings(const In& in)
    {
        return checked(in, F::CategoryRanking) || checked(in, F::TeamRankingCB) || checked(in, F::CountryRankingCB);
    }
    // A box enabled and not checked: the layout list beside it is the choice.
    bool ownLayout(const In& in, ControlName box)
    {
        // The enabled state read here is the one the box's own rule has just set, which is why
        // UseStdPer and UseStdOther stand above their layout lists in kRules. Suppose no category,
        // team or country ranking is ticked: UseStdOther is disabled, so its layout list is
        // disabled too, even though the box is unticked. StdRoundRanking has no rule of its own,
        // so the rules that depend on it test just its tick.
        return in.controls.enabled(box) && !checked(in, box);
    }

} // namespace

// In order: a rule that reads another control's enabled state comes after
// that control's row.
constexpr EnableRule<In> kRules[] = {
    { F::PublishPGN, publishMoves },
    { F::GameType, publishMoves },
    { F::MoveListFmt, publishMoves },
    { F::MoveListPosition, publishMoves },
    { F::MoveFmt, publishMoves },
    { F::VariationBrackets, publishMoves },
    { F::ShowLogo, [](const In& in) { return in.hasPicture; } },
    // The flag and the picture exclude each other.
    { F::AddImage, [](const In& in) { return !checked(in, F::AddFlag); } },
    { F::AddFlag, [](const In& in) { return !checked(in, F::AddImage); } },
    { F::OverwritePictures, decorated },
    { F::MaxWidthSmall, picture },
    { F::MaxHeightSmall, picture },
    { F::MaxWidthNormal, picture },
    { F::MaxHeightNormal, picture },
    { F::OutlineName, picture },
    { F::DecorateLbl, decorated },
    { F::DecorPlayerInfo, decorated },
    { F::DecorGames, decorated },
    { F::DecorRanking, decorated },
    { F::DecorPlayerList, decorated },
    { F::DecorPlayers, decorated },
    { F::DecorIndividuals, [](const In& in) { return decorated(in) && in.individuals; } },
    { F::Pools, [](const In& in) { return in.amsterdam; } },
    { F::FTPSite, publish },
    { F::FTPPort, publish },
    { F::FTPDir, publish },
    { F::FTPUser, publish },
    { F::FTPPassword, publish },
    { F::PassiveFtp, publish },
    { F::UseSFTP, publish },
    { F::GenerateBtn,
        [](const In& in) {
            // With publishing on, both the site and the user name have to be filled in: a site
            // with an empty user name leaves the button disabled. Password, port and remote
            // directory are not asked for. The texts come from the controls and not from values,
            // so the button follows the typing through changed() without a collect().
            return !publish(in) || (!in.controls.text(F::FTPSite).empty() && !in.controls.text(F::FTPUser).empty());
        } },
    { F::LayoutRoundRanking, [](const In& in) { return !checked(in, F::StdRoundRanking); } },
    { F::useRoundLayouts, [](const In& in) { return !checked(in, F::StdRoundRanking) && in.roundLayouts; } },
    { F::UseStdPer,
        [](const In& in) {
            // The position in the list is compared with the enum's numbers, so the entries of
            // TXT_PERIODSEL have to stay in the order of PeriodRankingKind.
            const int kind = in.controls.index(F::PeriodRanking);
            // Any other position, no selection included, disables UseStdPer; through ownLayout()
            // that disables PeriodRankingLayout in the same pass.
            return kind == int(PeriodRankingKind::PeriodOfRound) || kind == int(PeriodRankingKind::All);
        } },
    { F::PeriodRankingLayout, [](const In& in) { return ownLayout(in, F::UseStdPer); } },
    { F::UseStdOther, otherRankings },
    { F::OtherRankingLayout, [](const In& in) { return ownLayout(in, F::UseStdOther); } },
    { F::GenerateBoards, [](const In& in) { return in.individuals; } },
    { F::GenerateIndPage, [](const In& in) { return in.individuals; } },
    { F::InclPrivateData,
        [](const In& in) { return in.controls.enabled(F::InclOvdFile) && checked(in, F::InclOvdFile); } },
};

} // namespace webtool

void applyWebtoolRules(DialogControls& controls, const WebtoolRuleInput& in)
{
    // The form passes the same controls twice, once to be changed and once, read-only, inside in.
    // That is what lets a later rule see the enabled state an earlier one has set; with a separate
    // copy in in, ownLayout() would read old states.
    applyEnableRules(controls, webtool::kRules, in);
}

const std::vector<WebtoolRow>& WebtoolForm::table()
{
    // The constructor, init(), showValues() and collect() all go through this one table, so
    // declaring, filling, loading and storing cannot disagree about which control belongs to which
    // option.
    return webtool::rows();
}

const std::vector<std::string>& WebtoolForm::verticalTextItems()
{
    // Both the constructor and the VerticalText row take their entries from here, so the two lists
    // are the same. The call made while rows() builds its table does not lead back into rows(),
    // which would re-enter the table's initialisation.
    return TXT_VERTTEXT;
}
