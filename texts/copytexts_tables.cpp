// The copy rows: which text each duplicate shows, in the order the copies
// run (texts/copytexts.h). Names are the windows' object names (the form
// name without its leading "T") and the controls' object names.

#include "foundation/defaulttexts.h"
#include "foundation/rankcolumns.h"
#include "foundation/rankcriteria.h"
#include "texts/copytexts.h"
#include "texts/localtexts.h"

#include <initializer_list>
#include <type_traits>

namespace {
namespace copytexts {

    using K = TextTargetKind;

    // This and the helpers below build one end of a row each. The kind chosen here decides which
    // branch of copyTo and copySourceText handles the end, so a helper of the wrong kind would
    // address another sort of text under the same names.
    constexpr TextTargetRow windowCaption(std::string_view window)
    {
        return { 0, K::WindowCaption, window, {}, 0, {} };
    }

    // Differs from hint() in the kind alone: the same window and control name give the visible
    // text here and the tool tip there.
    constexpr TextTargetRow caption(std::string_view window, std::string_view control)
    {
        return { 0, K::ControlText, window, control, 0, {} };
    }

    constexpr TextTargetRow menuItem(std::string_view window, std::string_view item)
    {
        return { 0, K::MenuItem, window, item, 0, {} };
    }

    constexpr TextTargetRow hint(std::string_view window, std::string_view control)
    {
        return { 0, K::ControlHint, window, control, 0, {} };
    }

    // `index` picks the column, counted from 0; the helpers for windows, controls and menu items
    // leave that field 0.
    constexpr TextTargetRow column(std::string_view window, std::string_view list, int index)
    {
        return { 0, K::ListColumn, window, list, index, {} };
    }

    constexpr TextTargetRow field(std::string_view window, std::string_view name)
    {
        return { 0, K::WindowString, window, name, 0, {} };
    }

    // The table's name goes into the target field, where tableEntry looks it up, and the window
    // stays empty. The index is checked only when the row runs: one outside the table gives a
    // source no text and makes a destination be passed over.
    constexpr TextTargetRow entry(std::string_view table, int index)
    {
        return { 0, K::TableEntry, {}, table, index, {} };
    }

    // The id travels as an int and is cast back to TextId when the row runs. copyTo and
    // copySourceText go by that index alone; the name only labels the end. Such a source needs no
    // windows layer, so it can be read even when `windows` is null.
    TextTargetRow catalogue(TextId id)
    {
        return { 0, K::Catalogue, {}, defaultText(id).name, static_cast<int>(id), {} };
    }

    // As with the catalogue, the index alone reaches the field. Taking a LocalTextField rather
    // than an int keeps the index among the enumerators, and validLocal accepts those from 0 up to
    // but not including Count.
    TextTargetRow local(LocalTextField f)
    {
        return { 0, K::LocalText, "MainForm", localTextInfo(f).name, static_cast<int>(f), {} };
    }

    // The report menu's items (the file's) with their namesakes in the
    // printer's, the e-mail's and the screen's menus.
    struct ReportItemNames
    {
        // The source of the set; the other three only receive. The names cannot be derived from
        // each other by changing the prefix, since their capitals differ: RepRoundRobin1 goes with
        // PrRoundrobin1, and repAllRounds with PrAllRounds. A new set therefore needs all four
        // written out as the menu items are really named.
        const char* file;
        const char* printer;
        const char* mail;
        const char* screen;
    };
    // clang-format off
    constexpr ReportItemNames kReportItems[] = {
    { "RepGames", "PrGames", "MailGames", "ViewGames" },
    { "RepRanking", "PrRanking", "MailRanking", "ViewRanking" },
    { "RepHistory", "PrHistory", "MailHistory", "ViewHistory" },
    { "RepGameFile", "PrGameFile", "MailGameFile", "ViewGameFile" },
    { "repStandardGameFile", "prStandardGameFile", "MailStandardGameFile", "ViewStandardGameFile" },
    { "repFloatGameFile", "prFloatGameFile", "MailFloatGameFile", "ViewFloatGameFile" },
    { "RepColorChart", "PrColorChart", "MailColorChart", "ViewColorChart" },
    { "RepDueColChart", "PrDueColChart", "MailDueColChart", "ViewDueColChart" },
    { "RepPlayedColChart", "PrPlayedColChart", "MailPlayedColChart", "ViewPlayedColChart" },
    { "RepSwiss", "PrSwiss", "MailSwiss", "ViewSwiss" },
    { "RepStats", "PrStats", "MailStats", "ViewStats" },
    { "RepPlayers", "PrPlayers", "MailPlayers", "ViewPlayers" },
    { "RepPlayerList", "PrPlayerList", "MailPlayerList", "ViewPlayerList" },
    { "RepAvailablePlayers", "prAvailablePlayers", "MailAvailablePlayers", "ViewAvailablePlayers" },
    { "RepIndividual", "PrIndividual", "MailIndividual", "ViewIndividual" },
    { "RepIndGames", "PrIndGames", "MailIndGames", "ViewIndGames" },
    { "RepIndHistory", "PrIndHistory", "MailIndHistory", "ViewIndHistory" },
    { "RepIndRatings", "PrIndRatings", "MailIndRatings", "ViewIndRatings" },
    { "RepIndScores", "PrIndScores", "MailIndScores", "ViewIndScores" },
    { "RepIndPlayers", "PrIndPlayers", "MailIndPlayers", "ViewIndPlayers" },
    { "RepAggregated", "PrAggregated", "MailAggregated", "ViewAggregated" },
    { "RepAggCountry", "PrAggCountry", "MailAggCountry", "ViewAggCountry" },
    { "RepAggTeam", "PrAggTeam", "MailAggTeam", "ViewAggTeam" },
    { "RepExpectancy", "PrExpectancy", "MailExpectancy", "ViewExpectancy" },
    { "RepHistoryComp", "PrHistoryComp", "MailHistoryComp", "ViewHistoryComp" },
    { "RepHistoryGroup", "PrHistoryGroup", "MailHistoryGroup", "ViewHistoryGroup" },
    { "RepHistoryPlayer", "PrHistoryPlayer", "MailHistoryPlayer", "ViewHistoryPlayer" },
    { "repAllRounds", "PrAllRounds", "MailAllRounds", "ViewAllRounds" },
    { "RepGameList", "PrGameList", "MailGameList", "ViewGameList" },
    { "repGameListGroup", "prGameListGroup", "MailGameListGroup", "ViewGameListGroup" },
    { "RepGameForms", "PrGameForms", "MailGameForms", "ViewGameForms" },
    { "RepCrossTable", "PrCrossTable", "MailCrossTable", "ViewCrossTable" },
    { "RepCrossTablePlayer", "PrCrossTablePlayer", "MailCrossTablePlayer", "ViewCrossTablePlayer" },
    { "RepCrossTableName", "PrCrossTableName", "MailCrossTableName", "ViewCrossTableName" },
    { "RepCrossTablePos", "PrCrossTablePos", "MailCrossTablePos", "ViewCrossTablePos" },
    { "RepRankingFull", "PrRankingFull", "MailRankingFull", "ViewRankingFull" },
    { "RepRankingSel", "PrRankingSel", "MailRankingSel", "ViewRankingSel" },
    { "RepRankingTeam", "PrRankingTeam", "MailRankingTeam", "ViewRankingTeam" },
    { "RepRankingCtry", "PrRankingCtry", "MailRankingCtry", "ViewRankingCtry" },
    { "repRankingCat", "prRankingCat", "MailRankingCat", "ViewRankingCat" },
    { "RepProgress", "PrProgress", "MailProgress", "ViewProgress" },
    { "RepProgressScrPlayer", "PrProgressScrPlayer", "MailProgressScrPlayer", "ViewProgressScrPlayer" },
    { "RepProgressScrName", "PrProgressScrName", "MailProgressScrName", "ViewProgressScrName" },
    { "RepProgressScrPos", "PrProgressScrPos", "MailProgressScrPos", "ViewProgressScrPos" },
    { "RepProgressRankPlayer", "PrProgressRankPlayer", "MailProgressRankPlayer", "ViewProgressRankPlayer" },
    { "RepProgressRankName", "PrProgressRankName", "MailProgressRankName", "ViewProgressRankName" },
    { "RepProgressRankPos", "PrProgressRankPos", "MailProgressRankPos", "ViewProgressRankPos" },
    { "RepExpectancyScr", "PrExpectancyScr", "MailExpectancyScr", "ViewExpectancyScr" },
    { "RepExpectancyRat", "PrExpectancyRat", "MailExpectancyRat", "ViewExpectancyRat" },
    { "RepExpectancyByRoundScr", "PrExpectancyByRoundScr", "MailExpectancyByRoundScr", "ViewExpectancyByRoundScr" },
    { "RepExpectancyByRoundRat", "PrExpectancyByRoundRat", "MailExpectancyByRoundRat", "ViewExpectancyByRoundRat" },
    { "RepBergertables1", "PrBergertables1", "MailBergertables1", "ViewBergertables1" },
    { "RepAmsterdams1", "PrAmsterdams1", "MailAmsterdams1", "ViewAmsterdams1" },
    { "RepRoundRobin1", "PrRoundrobin1", "MailRoundrobin1", "ViewRoundrobin1" },
    { "RepEmptyRoundRobin1", "PrEmptyRoundRobin1", "MailEmptyRoundRobin1", "ViewEmptyRoundRobin1" },
    { "RepAmstPools", "PrAmstPools", "MailAmstPools", "ViewAmstPools" },
    { "RepSelectedTab", "PrSelectedTab", "MailSelectedTab", "ViewSelectedTab" },
    { "RepPGN", "PrPGN", "MailPGN", "ViewPGN" },
    { "RepPGNComp", "PrPGNComp", "MailPGNComp", "ViewPGNComp" },
    { "RepPGNGroup", "PrPGNGroup", "MailPGNGroup", "ViewPGNGroup" },
    { "RepPGNRound", "PrPGNRound", "MailPGNRound", "ViewPGNRound" },
    };
    // clang-format on

    class Builder
    {
    public:
        // Filled in the order of the calls, which is the order the rows run in. A call that reads
        // a text must come after the call that writes it, or it would pass on the text from before
        // the copy.
        std::vector<CopyRow> rows;

        // Destination first, source second, as in the other methods here. The joint stays empty
        // because copyRow adds it only before a second or later source.
        void copy(const TextTargetRow& to, const TextTargetRow& from)
        {
            rows.push_back({ to, { from }, {} });
        }
        // Sources are joined in the order given. `joint` is kept as a view, not copied, so it must
        // refer to text that lives as long as the rows do; the string literals passed here last
        // for the whole program.
        void join(const TextTargetRow& to, std::vector<TextTargetRow> from, std::string_view joint)
        {
            rows.push_back({ to, std::move(from), joint });
        }
        // Each control of `window` in turn takes its own caption as its tool tip.
        void hintsFromCaptions(std::string_view window, std::initializer_list<std::string_view> controls)
        {
            for (std::string_view c : controls)
                copy(hint(window, c), caption(window, c));
        }
        // Each control of `to` takes the caption of the control of the same name in `from`.
        void sameNames(std::string_view to, std::string_view from, std::initializer_list<std::string_view> controls)
        {
            for (std::string_view c : controls)
                copy(caption(to, c), caption(from, c));
        }
        // Entries from `first` on of table `to` take the entries `indices` of `from`.
        void entries(std::string_view to, int first, std::string_view from, std::initializer_list<int> indices)
        {
            for (int i : indices)
                copy(entry(to, first++), entry(from, i));
        }
        // The same from a table whose entries are named (standings columns,
        // criteria).
        template <class Name>
        requires std::is_enum_v<Name>
        void entries(std::string_view to, int first, std::string_view from, std::initializer_list<Name> names)
        {
            for (Name n : names)
                copy(entry(to, first++), entry(from, int(n)));
        }
        // Joins catalogue texts with "|" in the order listed: pieces "a", "b" and "c" become
        // "a|b|c", with no bar at either end. All ends are catalogue texts, so these rows run even
        // without a windows layer.
        void filter(TextId to, std::initializer_list<TextId> pieces)
        {
            std::vector<TextTargetRow> from;
            for (TextId p : pieces)
                from.push_back(catalogue(p));
            join(catalogue(to), std::move(from), "|");
        }
    };

    // Has to run before otherWindows, which copies many of the minimum and maximum labels filled
    // here on to ValueForm.
    void mainWindowDuplicates(Builder& b)
    {
        constexpr std::string_view M = "MainForm";
        b.copy(caption(M, "DiagramBtn2"), caption(M, "DiagramBtn"));
        b.copy(caption(M, "RatingBtn2"), caption(M, "RatingBtn"));
        b.copy(caption(M, "HistPeriodLbl"), caption(M, "PeriodLbl"));
        b.copy(menuItem(M, "ppEditPairingNrs"), menuItem(M, "mmPairingNrs"));
        // One caption serves ten more labels here. With ByeMinLbl translated, AClubMinLbl takes
        // its text now and the label of that name in ValueForm takes it from there later.
        for (std::string_view l : { "AClubMinLbl", "AClubOtherMinLbl", "ANoMsgMinLbl", "AMsgMinLbl", "AMsg2MinLbl",
                 "Other1MinLbl", "Other2MinLbl", "Other3MinLbl", "Other4MinLbl", "Other5MinLbl" })
            b.copy(caption(M, l), caption(M, "ByeMinLbl"));
        // The same for the maximum labels. Other4Maxlbl has a small "l" in its ending, here and in
        // the list for ValueForm; the two lists have to agree, because the later row reads the
        // control that this one writes.
        for (std::string_view l : { "AClubMaxLbl", "AClubOtherMaxLbl", "ANoMsgMaxLbl", "AMsgMaxLbl", "AMsg2MaxLbl",
                 "Other1MaxLbl", "Other2MaxLbl", "Other3MaxLbl", "Other4Maxlbl", "Other5MaxLbl" })
            b.copy(caption(M, l), caption(M, "ByeMaxLbl"));
    }

    void reportMenus(Builder& b)
    {
        // Gives three rows for each entry of the table, all reading the file menu's item directly:
        // PrGames, MailGames and ViewGames each take RepGames. No copy here depends on another, so
        // the order of the entries is free.
        for (const ReportItemNames& r : kReportItems)
            for (const char* to : { r.printer, r.mail, r.screen })
                b.copy(menuItem("MainForm", to), menuItem("MainForm", r.file));
    }

    void catalogueItemsAndFilters(Builder& b)
    {
        // The catalogue holds the translated text here and the menu item is the copy, the reverse
        // of a menu text used as a source.
        b.copy(menuItem("MainForm", "listUnratedGames"), catalogue(TXT_UNRATED_GAMES));
        b.copy(menuItem("MainForm", "listNotSubmittedGames"), catalogue(TXT_NOT_SUBMITTED));
        b.filter(TXT_SAVE_COMP_FILTER,
            { TXT_FILTER_OVD, TXT_FILTER_OTPL, TXT_FILTER_OVDZ, TXT_FILTER_OTPLZ, TXT_FILTER_TRF, TXT_FILTER_TRFX });
        // Two more pieces than the save filter, placed before the TRF pair. The same piece can
        // thus stand at different places in the two lists: TXT_FILTER_TRF is fifth when saving and
        // seventh when opening. Reordering the pieces shifts those places.
        b.filter(TXT_OPEN_COMP_FILTER,
            { TXT_FILTER_OVD, TXT_FILTER_OTPL, TXT_FILTER_OVDZ, TXT_FILTER_OTPLZ, TXT_FILTER_OAB, TXT_FILTER_OBK,
                TXT_FILTER_TRF, TXT_FILTER_TRFX });
        b.filter(TXT_REPORT_FILTER,
            { TXT_FILTER_TEXT, TXT_FILTER_HTML, TXT_FILTER_CSV, TXT_FILTER_SEPARATED, TXT_FILTER_EXCEL });
    }

    void otherWindows(Builder& b)
    {
        // Here the main window is the receiver and GameForm the source, unlike the ValueForm rows
        // below.
        b.copy(caption("MainForm", "AutoMinor"), caption("GameForm", "AutoMinor"));
        b.sameNames("EmailForm", "SettingsForm", { "CCFrom", "CCOrg", "UseBCC" });
        // Many of these main window labels were themselves filled by mainWindowDuplicates, so
        // ValueForm gets the ByeMinLbl and ByeMaxLbl texts at second hand. The others, such as the
        // score labels, are read as the main window has them.
        b.sameNames("ValueForm", "MainForm",
            { "WinScoreLbl", "DrawScoreLbl", "LossScoreLbl", "AdjScoreLbl", "DrawPlusScoreLbl", "DrawMinusScoreLbl",
                "PresenceScoreLbl", "ForfWinScoreLbl", "ForfDrawScoreLbl", "ForfLossScoreLbl", "ForfScores",
                "AclubScoreLbl", "AClubOtherScoreLbl", "AmsgScoreLbl", "AMsg2ScoreLbl", "ANoMsgScoreLbl", "ByeScoreLbl",
                "AMsgAdjLbl", "MaxNrAbsLbl", "MaxPercAbsLbl", "AClubMinLbl", "AClubOtherMinLbl", "AMsgMinLbl",
                "AMsg2MinLbl", "ByeMinLbl", "ANoMsgMinLbl", "Other1MinLbl", "Other2MinLbl", "Other3MinLbl",
                "Other4MinLbl", "Other5MinLbl", "AClubMaxLbl", "AClubOtherMaxLbl", "AMsgMaxLbl", "AMsg2MaxLbl",
                "ByeMaxLbl", "ANoMsgMaxLbl", "Other1MaxLbl", "Other2MaxLbl", "Other3MaxLbl", "Other4Maxlbl",
                "Other5MaxLbl", "GameParTab", "AbsenceParTab", "AbsencePar2Tab" });
        // ValueForm's two buttons are not in the list above, so they pass on ValueForm's own texts
        // and not the main window's.
        b.sameNames("AdvancedSwissForm", "ValueForm", { "OKBtn", "CancelBtn" });
        b.sameNames("IndividualForm", "PlayerForm", { "GeneralTab", "DetailsTab" });
        b.copy(field("IndividualForm", "noPictureCaption"), field("PlayerForm", "noPictureCaption"));
        // The direction turns round: for the picture caption PlayerForm is the source, for these
        // three name texts IndividualForm is. Each field is copied one way only, so the rows form
        // no circle.
        for (std::string_view f : { "FirstNameText", "PrefixText", "FamNameText" })
            b.copy(field("PlayerForm", f), field("IndividualForm", f));
        // Reads PlayerForm's string itself, not the copy in IndividualForm, so it does not depend
        // on the earlier row. The result lands in the local texts, but the source is a window's,
        // so the row needs the windows layer.
        b.copy(local(LocalTextField::NoPictureCaption), field("PlayerForm", "noPictureCaption"));
        b.copy(caption("BoardForm", "StartPosLbl"), caption("GameForm", "StartPosLbl"));
    }

    void mainWindowListButtons(Builder& b)
    {
        // No row writes these captions, so the tool tips take them at first hand. popupMenus reads
        // many of the same captions for its Add, Edit and Remove items, so one translated button
        // text reaches three places.
        b.hintsFromCaptions("MainForm",
            { "AddGroupBtn", "EditGroupBtn", "RemGroupBtn", "MUGrpBtn", "MDGrpBtn", "AddPlayerBtn", "EditPlayerBtn",
                "RemPlayerBtn", "MUPlayerBtn", "MDPlayerBtn", "leftpl", "rightpl", "AddRoundBtn", "EditRoundBtn",
                "RemRoundBtn", "MURoundBtn", "MDRoundBtn", "leftrd", "rightrd", "AddAbsenceBtn", "EditAbsenceBtn",
                "RemAbsenceBtn", "MUAbsBtn", "MDAbsBtn", "leftabs", "rightabs", "AddGameBtn", "EditGameBtn",
                "RemGameBtn", "MUGameBtn", "MDGameBtn", "leftgm", "rightgm" });
        b.copy(menuItem("MainForm", "ppImportPlayerData"), menuItem("MainForm", "ImportPlayerData"));
        b.copy(menuItem("MainForm", "ppAppendPlayerData"), menuItem("MainForm", "AppendPlayerData"));
        b.copy(menuItem("MainForm", "ppImportIndividualData"), menuItem("MainForm", "ImportIndividualData"));
    }

    // The dialogs of records and master data.
    void dialogs(Builder& b)
    {
        b.copy(caption("AbsenceForm", "PlayerAltLbl"), caption("GameForm", "AltResultLbl"));
        b.hintsFromCaptions(
            "TeamForm", { "AddTmBtn", "EditTmBtn", "RemTmBtn", "MoveUpBtn", "MoveDownBtn", "OKBtn", "PurgeBtn" });
        b.hintsFromCaptions("VenueForm",
            { "AddVenueBtn", "EditVenueBtn", "RemVenueBtn", "MoveUpBtn", "MoveDownBtn", "OKBtn", "PurgeBtn" });
        // The venue dialog spells its label HotkeyLbl and the source has HotKeyLbl, so the pair is
        // named in full. The game type dialog reads the same source.
        b.copy(caption("VenueEditForm", "HotkeyLbl"), caption("CategoryEditForm", "HotKeyLbl"));
        b.copy(caption("GameTypeEditForm", "HotKeyLbl"), caption("CategoryEditForm", "HotKeyLbl"));
        b.hintsFromCaptions(
            "TitleForm", { "AddTitBtn", "EditTitBtn", "RemtitBtn", "MoveUpBtn", "MoveDownBtn", "OKBtn", "PurgeBtn" });
        b.hintsFromCaptions("CategoryForm",
            { "AddCatBtn", "EditCatBtn", "RemCatBtn", "MoveUpBtn", "MoveDownBtn", "OKBtn", "PurgeBtn" });
        // The window holds three sets of buttons, told apart by Pl, Tm and Ct in the editing
        // buttons and by PP, TP and CP in the moving and closing ones. Each button uses its own
        // caption, even where captions of two sets read alike.
        b.hintsFromCaptions("ProhibitedForm",
            { "AddPlProhBtn", "EditPlProhBtn", "RemPlProhBtn", "PPMoveUpBtn", "PPMoveDownBtn", "PPOKBtn",
                "AddTmProhBtn", "EditTmProhBtn", "RemTmProhBtn", "TPMoveUpBtn", "TPMoveDownBtn", "TPOKBtn",
                "AddCtProhBtn", "EditCtProhBtn", "RemCtProhBtn", "CPMoveUpBtn", "CPMoveDownBtn", "CPOkBtn" });
        // The player editor is the one source for the three other editors. Each gets the window
        // caption and eight controls, so the loop adds 27 rows.
        for (std::string_view editor :
            { "TeamProhibitedEditForm", "CategoryProhibitedEditForm", "CountryProhibitedEditForm" }) {
            b.copy(windowCaption(editor), windowCaption("PlayerProhibitedEditForm"));
            b.sameNames(editor, "PlayerProhibitedEditForm",
                { "ProhibitedLbl", "NumberLbl", "OkBtn", "CancelBtn", "AddBtn", "RemBtn", "PrevBtn", "NextBtn" });
        }
        b.hintsFromCaptions(
            "PeriodForm", { "AddPerBtn", "EditPerBtn", "RemPerBtn", "MoveUpBtn", "MoveDownBtn", "OKBtn", "PurgeBtn" });
        // OkBtn is among these names, and its tool tip is made from its caption further down, so
        // this call has to stay ahead of that one.
        b.sameNames("McMahonEditForm", "KFactEditForm",
            { "NumberLbl", "RuleTypeLbl", "RatingLbl", "FormulaLbl", "OkBtn", "CancelBtn", "PrevBtn", "NextBtn",
                "RemBtn", "AddBtn" });
        constexpr std::string_view R = "RatingForm";
        // These six captions must be copied before the tool tips below are made. The text of
        // AddKFactBtn goes to the caption of AddMcMahonBtn, and from there to that button's tool
        // tip; with the order turned round, the tool tip would keep the earlier caption.
        b.copy(caption(R, "AddMcMahonBtn"), caption(R, "AddKFactBtn"));
        b.copy(caption(R, "EditMcMahonBtn"), caption(R, "EditKFactBtn"));
        b.copy(caption(R, "RemMcMahonBtn"), caption(R, "RemKFactBtn"));
        b.copy(caption(R, "McMahonUpBtn"), caption(R, "MoveUpBtn"));
        b.copy(caption(R, "McMahonDownBtn"), caption(R, "MoveDownBtn"));
        b.copy(caption(R, "OK2Btn"), caption(R, "OKBtn"));
        b.hintsFromCaptions(R,
            { "AddKFactBtn", "EditKFactBtn", "RemKFactBtn", "MoveUpBtn", "MoveDownBtn", "OKBtn", "AddMcMahonBtn",
                "EditMcMahonBtn", "RemMcMahonBtn", "McMahonUpBtn", "McMahonDownBtn" });
        // Columns 4 and 5 are left out, so no row touches those headings in McMahonList.
        for (int c : { 0, 1, 2, 3, 6 })
            b.copy(column(R, "McMahonList", c), column(R, "KFactList", c));
        // Uses the caption that the KFactEditForm rows have just supplied.
        b.hintsFromCaptions("McMahonEditForm", { "OkBtn" });
        b.hintsFromCaptions("ExtOpponentsForm", { "AddOppBtn", "EditOppBtn", "RemOppBtn", "PurgeBtn", "OKBtn" });
    }

    void exchangeWindowsAndTables(Builder& b)
    {
        constexpr std::string_view I = "ImportPlayerForm";
        // Both items share PPPrefix, once as the second half and once as the first. If either
        // source has no current text, the whole item is left alone rather than filled by half.
        b.join(menuItem(I, "ppPrefixLastName"), { menuItem(I, "PPPrefix"), menuItem(I, "PPLastName") }, "/");
        b.join(menuItem(I, "ppFirstNamePrefix"), { menuItem(I, "PPFirstName"), menuItem(I, "PPPrefix") }, "/");
        b.copy(windowCaption("InfoForm"), windowCaption("AboutForm"));
        b.copy(field("InfoForm", "txtOK"), field("DialogForm", "txtOK"));
        b.copy(field("InfoForm", "txtContinue"), field("DialogForm", "txtContinue"));
        b.copy(field("InfoForm", "txtCancel"), field("DialogForm", "txtCancel"));
        // The first heading comes from a list column of the main window, the next three from its
        // local texts. The destinations are a window's all the same, so without a windows layer
        // none of the four is written.
        b.copy(column("ExplanationForm", "PlayedGames", 0), column("MainForm", "RoundList", 0));
        b.copy(column("ExplanationForm", "PlayedGames", 1), local(LocalTextField::GameListWhite));
        b.copy(column("ExplanationForm", "PlayedGames", 2), local(LocalTextField::GameListBlack));
        b.copy(column("ExplanationForm", "PlayedGames", 3), local(LocalTextField::GameListResult));
        b.sameNames("DumpForm", "XmlOptionsForm",
            { "internalIndices", "DumpListValues", "PeriodsLbl", "RankingsLbl", "RankingRoundsSelectLbl", "GroupsLbl",
                "OKbtn", "CancelBtn" });
        b.copy(caption("WebtoolForm", "RankingRoundsTab"), caption("MainForm", "RoundsTab"));
        // A tab takes its text from another window's caption here, so changing the caption of
        // PeriodForm changes this tab too.
        b.copy(caption("WebtoolForm", "RankingPeriodsTab"), windowCaption("PeriodForm"));
        // The tables without numbers of their own take their twins' entries.
        b.entries("TXT_WEBROUNDSEL", 0, "TXT_RANKROUNDSEL", { 1, 2, 3, 0, 5, 6 });
        // Entry 0 comes from another table than the entries after it, so the table is filled by
        // two calls: this one, and the next starting at 1. Entries 1 to 4 then hold Buchholz,
        // SonnBerger, BuchholzContribution and Floats, in that order.
        b.entries("TXT_PCFLEX", 0, "TXT_GD", { 0 });
        b.entries("TXT_PCFLEX", 1, "TXT_RCOL",
            { rcol::Buchholz, rcol::SonnBerger, rcol::BuchholzContribution, rcol::Floats });
        // The abbreviations keep the same positions as the full texts, so they start at 1 as well;
        // no row writes entry 0 of this table.
        b.entries("ABBR_PCFLEX", 1, "ABBR_RCOL",
            { rcol::Buchholz, rcol::SonnBerger, rcol::BuchholzContribution, rcol::Floats });
        b.entries("TXT_MCMAHONKIND", 0, "TXT_KFACTKIND", { 0, 1, 2 });
        // The four calls fill entries 0, 2, 1 and 3. Each writes a different entry, so their order
        // does not matter, but the target numbers do: entry 1 is the player number and entry 2 the
        // initial rating.
        b.entries("TXT_MOVESORT", 0, "TXT_CRIT", { rankcrit::Name });
        b.entries("TXT_MOVESORT", 2, "TXT_CRIT", { rankcrit::InitialRating });
        b.entries("TXT_MOVESORT", 1, "TXT_CRIT", { rankcrit::PlayerNumber });
        b.entries("TXT_MOVESORT", 3, "TXT_CRIT", { rankcrit::PairingNumber });
        // Two names from 6 on: SubminorFor goes to entry 6 and SubminorAgainst to entry 7.
        // TXT_CRIT is a destination here, although it is a source for the rows above.
        b.entries("TXT_CRIT", 6, "TXT_RCOL", { rcol::SubminorFor, rcol::SubminorAgainst });
        // Together with the next call this sets entry 0 from 8 and entry 1 from 9.
        b.entries("TXT_TEXTFILTEROP", 1, "TXT_FILTEROP", { 9 });
        b.entries("TXT_TEXTFILTEROP", 0, "TXT_FILTEROP", { 8 });
    }

    // The pop-up menus of the main window's lists.
    void popupMenus(Builder& b)
    {
        constexpr std::string_view M = "MainForm";
        // The two helpers differ only in the kind of their source, a control's caption or another
        // menu item. A name given to the wrong one would be looked up as the wrong kind of target.
        const auto fromCaption = [&b, M](std::string_view item, std::string_view control) {
            b.copy(menuItem(M, item), caption(M, control));
        };
        const auto fromItem = [&b, M](std::string_view item, std::string_view source) {
            b.copy(menuItem(M, item), menuItem(M, source));
        };
        fromCaption("PPAddGroup", "AddGroupBtn");
        fromCaption("PPEditGroup", "EditGroupBtn");
        fromCaption("PPRemoveGroup", "RemGroupBtn");
        fromCaption("PPAddPlayer", "AddPlayerBtn");
        fromCaption("PPEditPlayer", "EditPlayerBtn");
        fromCaption("PPRemovePlayer", "RemPlayerBtn");
        fromCaption("PPViewRatingPl", "RatingBtn");
        fromItem("PPViewPlayerHistPl", "PPViewPlayerHistRkg");
        fromCaption("PPAddRound", "AddRoundBtn");
        fromCaption("PPEditRound", "EditRoundBtn");
        fromCaption("PPRemoveRound", "RemRoundBtn");
        // GenGames1 and SimulateResults1 are each used twice, for the rounds' menu here and for
        // the games' menu below.
        fromItem("PPGenGamesRd", "GenGames1");
        fromItem("PPSimResultsRd", "SimulateResults1");
        fromCaption("PPAddAbsence", "AddAbsenceBtn");
        fromCaption("PPEditAbsence", "EditAbsenceBtn");
        fromCaption("PPRemoveAbsence", "RemAbsenceBtn");
        fromCaption("PPAddGame", "AddGameBtn");
        fromCaption("PPEditGame", "EditGameBtn");
        fromCaption("PPRemoveGame", "RemGameBtn");
        fromItem("PPGenGames", "GenGames1");
        fromItem("PPSimResults", "SimulateResults1");
        fromItem("PPResetRoundGm", "Resetround1");
        fromItem("PPRemoveGamesGm", "RemoveGames1");
        fromItem("PPclearResultsGm", "ClearResults1");
        fromItem("PPOptimizeColorsGm", "OptimizeColors1");
        // The entry numbers do not follow the order of the items: white's win is 1, the draw 2 and
        // black's win 3. These sources are table entries, so they have a text whether or not
        // GameForm exists.
        b.copy(menuItem(M, "PPWhiteWin"), entry("TXT_RES", 1));
        b.copy(menuItem(M, "PPBlackWin"), entry("TXT_RES", 3));
        b.copy(menuItem(M, "PPDraw"), entry("TXT_RES", 2));
        b.copy(menuItem(M, "PPSubmit"), caption("GameForm", "SubmitGame"));
        b.copy(menuItem(M, "PPRated"), caption("GameForm", "RatedGame"));
        b.copy(menuItem(M, "PPFixed"), caption("GameForm", "Fixed"));
        // Must come before the row for PPAbsFlags, which reads PPGameFlags and so passes on entry
        // 5 of TXT_GD.
        b.copy(menuItem(M, "PPGameFlags"), entry("TXT_GD", 5));
        fromItem("PPAbsFlags", "PPGameFlags");
        fromCaption("PPCheckRanking", "CheckRankingBtn");
        fromCaption("PPStatistics", "StatisticsBtn");
        fromCaption("PPViewRatingRkg", "RatingBtn");
    }

    // The order of the calls is part of the result. Between these functions it matters that
    // mainWindowDuplicates comes before otherWindows; the other chains lie inside one function,
    // such as the McMahon buttons in dialogs.
    std::vector<CopyRow> makeRows()
    {
        Builder b;
        mainWindowDuplicates(b);
        reportMenus(b);
        catalogueItemsAndFilters(b);
        otherWindows(b);
        mainWindowListButtons(b);
        dialogs(b);
        exchangeWindowsAndTables(b);
        popupMenus(b);
        // The move is needed because `rows` is a member of the local object: a plain return would
        // copy the whole vector.
        return std::move(b.rows);
    }

} // namespace copytexts
} // namespace

const std::vector<CopyRow>& copyRows()
{
    // Built on the first call and kept until the program ends. Rows handed to
    // WindowTexts::copyWhenMade from this list therefore stay valid while they wait, and the
    // vector must not be rebuilt or changed afterwards.
    static const std::vector<CopyRow> rows = copytexts::makeRows();
    return rows;
}
