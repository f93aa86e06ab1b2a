/*
 * Carries a competition's web-site options between the competition, the form's values and the
 * dialog's controls, and starts the run that writes the site. init() brings them in: defaults,
 * then the competition's own options, then the controls and their enabling. collect() brings the
 * controls back into values, and hidden() passes values on to the competition. Code that reads
 * values after user input has to call collect() first, and code that changes values has to call
 * showValues() afterwards. The program settings share the target folder, so it outlives a single
 * competition.
 */
#include "exchange/webtoolform.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "records/options_event.h"
#include "reports/reportfrontend.h"

namespace {

// Stands in when no viewers are set, so callers of viewerSet() get a reference and need no null
// check. It lives at namespace scope because that reference outlasts the call.
const WebViewerSet kNoViewers;

// The folder and file parts of a chosen file ("" folder for a bare name).
std::pair<std::string, std::string> splitFile(const std::string& file)
{
    const size_t slash = file.find_last_of('/');
    if (slash == std::string::npos)
        return { {}, file };
    // A slash at position 0 is kept as the folder: "/index.html" gives "/" and "index.html", where
    // substr(0, 0) would give the empty folder that means a bare name. "/srv/site/index.html"
    // gives "/srv/site" and "index.html"; a path ending in a slash gives an empty file part.
    return { slash == 0 ? "/" : file.substr(0, slash), file.substr(slash + 1) };
}

// The page texts a language file replaces, by the names its texts give
// them. The frame name is the site's own and no word of a page.
constexpr std::pair<std::string_view, std::string WebTexts::*> kPageTexts[] = {
    { "playerText", &WebTexts::playerText },
    { "groupText", &WebTexts::groupText },
    { "roundText", &WebTexts::roundText },
    { "periodText", &WebTexts::periodText },
    { "categoriesText", &WebTexts::categoriesText },
    { "categoryMenuText", &WebTexts::categoryMenuText },
    { "teamsText", &WebTexts::teamsText },
    { "teamMenuText", &WebTexts::teamMenuText },
    { "countryHdrText", &WebTexts::countryHdrText },
    { "countryMenuText", &WebTexts::countryMenuText },
    { "aggTeamHdrText", &WebTexts::aggTeamHdrText },
    { "aggTeamMenuText", &WebTexts::aggTeamMenuText },
    { "aggCountryHdrText", &WebTexts::aggCountryHdrText },
    { "aggCountryMenuText", &WebTexts::aggCountryMenuText },
    { "siteText", &WebTexts::siteText },
    { "eventText", &WebTexts::eventText },
    { "arbiterText", &WebTexts::arbiterText },
    { "deputyText", &WebTexts::deputyText },
    { "arbitersText", &WebTexts::arbitersText },
    { "cityText", &WebTexts::cityText },
    { "countryText", &WebTexts::countryText },
    { "federationText", &WebTexts::federationText },
    { "organisationText", &WebTexts::organisationText },
    { "startDateText", &WebTexts::startDateText },
    { "endDateText", &WebTexts::endDateText },
    { "pairingSystemText", &WebTexts::pairingSystemText },
    { "speedOfPlayText", &WebTexts::speedOfPlayText },
    { "IDText", &WebTexts::IDText },
    { "latestRankingText", &WebTexts::latestRankingText },
    { "historyText", &WebTexts::historyText },
    { "playerListText", &WebTexts::playerListText },
    { "rankLayoutText", &WebTexts::rankLayoutText },
    { "XTableText", &WebTexts::XTableText },
    { "pairingsText", &WebTexts::pairingsText },
    { "OvdFileText", &WebTexts::OvdFileText },
    { "colorChartText", &WebTexts::colorChartText },
    { "gameFileText", &WebTexts::gameFileText },
    { "poolText", &WebTexts::poolText },
    { "progressText", &WebTexts::progressText },
    { "individualText", &WebTexts::individualText },
    { "indRankingText", &WebTexts::indRankingText },
    { "replayText", &WebTexts::replayText },
    { "ratingString", &WebTexts::ratingString },
    { "birthDayString", &WebTexts::birthDayString },
    { "countryString", &WebTexts::countryString },
    { "cityString", &WebTexts::cityString },
    { "teamString", &WebTexts::teamString },
    { "categoryString", &WebTexts::categoryString },
    { "categoriesString", &WebTexts::categoriesString },
    { "idString", &WebTexts::idString },
    { "firstText", &WebTexts::firstText },
    { "lastText", &WebTexts::lastText },
    { "previousText", &WebTexts::previousText },
    { "nextText", &WebTexts::nextText },
    { "flipText", &WebTexts::flipText },
    { "pgnText", &WebTexts::pgnText },
    { "closeText", &WebTexts::closeText },
    { "noStyleSheet", &WebTexts::noStyleSheet },
    { "createTargetDir", &WebTexts::createTargetDir },
    { "progressHtmlText", &WebTexts::progressHtmlText },
    { "progressFlagsText", &WebTexts::progressFlagsText },
    { "progressPicturesText", &WebTexts::progressPicturesText },
    { "progressWebItemsText", &WebTexts::progressWebItemsText },
    { "progressStyleSheetText", &WebTexts::progressStyleSheetText },
    { "txtPoolsByPlayer", &WebTexts::txtPoolsByPlayer },
    { "footerText", &WebTexts::footerText },
};

} // namespace

WebtoolForm::WebtoolForm()
{
    // The rows come first, since the lines below look up controls by name to change them.
    declareRows(controls, table());
    // "Close" stands for Cancel (Escape reaches it through handleButton);
    // there is no OK.
    controls.remove(OkBtn);
    controls.remove(CancelBtn);
    controls.add(GenerateBtn).text = "Generate";
    controls.add(ExitBtn).text = "Close";
    // The table declares this label with an empty caption; its text is set here.
    controls[DecorateLbl].text = "Decorate:";
    // The characters a site's names and pages cannot carry ($ % & < > { | } ~)
    // are never typed.
    keyRules.dropProhibited = true;
    // The three file fields are filled by their buttons only: Tab passes
    // them by, to the buttons.
    for (const ControlName n : { baseDirectory, indexFile, stylesheetFile }) {
        controls[n].readOnly = true;
        controls[n].tabStop = false;
    }
    controls[FTPPassword].masked = true;
    controls[FTPPassword].maxLength = 1023;
    controls[VerticalText].items = verticalTextItems();
}

const WebViewerSet& WebtoolForm::viewerSet() const
{
    return viewers ? *viewers : kNoViewers;
}

void WebtoolForm::init(Competition& c)
{
    comp = &c;
    // The form is reused, so the result of the last showing has to be cleared before the next one.
    modalResult = ModalResult::None;
    retIdx = -1;
    // A competition without options yet is a new one: it shows the
    // defaults, not what the last competition left in the dialog.
    if (first || c.webValues.empty())
        resetValues(values, c, viewerSet());
    // Has to follow the test above, because it clears first. It also has to precede getValues(),
    // so that the competition's stored options go over these defaults and not the other way round.
    setDefaultValues(c);
    getValues(values, c, viewerSet());
    showValues();
    // The rules read the controls, not values, so they run only after showValues() has filled
    // them.
    enableComponents();
    focusName = GenerateBtn;
}

void WebtoolForm::setDefaultValues(Competition& c)
{
    fillRowItems(controls, table(), c);
    std::vector<std::string> names;
    const WebViewerSet& set = viewerSet();
    for (int i = 0; i < set.nrViewers(); ++i)
        names.push_back(set.viewer(i).getName());
    controls[GameType].items = names;
    // With 3 viewers the indexes 0 to 2 are kept, while a 3 left from a larger set is replaced by
    // a lookup of the chess viewer.
    if (first || values.GameType >= set.nrViewers())
        values.GameType = set.find(int(GameKind::Chess), -1);
    // One check for three options, through pointers to members. With 4 layouts a choice of 0 to 3
    // stays; -1 or 4 becomes the competition's main layout.
    for (int WebValues::*layout :
        { &WebValues::LayoutRoundRanking, &WebValues::PeriodRankingLayout, &WebValues::OtherRankingLayout })
        if (first || values.*layout < 0 || values.*layout >= c.nrRankLayouts())
            values.*layout = c.mainRanking();
    first = false;
    if (theSettings) {
        theSettings->webSiteDirectory = theSettings->getWebSiteDir();
        values.baseDirectory = theSettings->webSiteDirectory;
    }
}

void WebtoolForm::showValues()
{
    // Overwrites what the controls hold, so edits not yet collected are lost.
    loadRows(controls, table(), values);
}

void WebtoolForm::collect()
{
    storeRows(controls, table(), values);
}

void WebtoolForm::hidden()
{
    // Edits still in the controls have to reach values before they are saved. comp is null until
    // the first init(), and then there is nowhere to save to.
    collect();
    if (comp)
        saveValues(values, *comp, viewerSet());
}

void WebtoolForm::enableComponents()
{
    const Competition* c = comp;
    // Each flag tests the competition pointer first, so before init() all four are false and the
    // rules can still run.
    applyWebtoolRules(controls,
        WebtoolRuleInput { controls, c && c->pict.format != PictureWrapper::NONE, c && c->isIndividualsTournament(),
            c && c->pairingsyst == SYSTEM_AMSTERDAM, c && c->useRoundLayouts() });
}

void WebtoolForm::enableButtons()
{
    enableComponents();
}

std::map<std::string_view, std::string*> WebtoolForm::windowStrings()
{
    std::map<std::string_view, std::string*> fields;
    // The map points into this form's own texts: writing through an entry changes the text a run
    // will use, and the pointers are good only while the form exists.
    for (const auto& [name, field] : kPageTexts)
        fields.emplace(name, &(texts.*field));
    return fields;
}

void WebtoolForm::handleButton(DialogButton b)
{
    if (b == DialogButton::Cancel) {
        // Takes the same path as the "Close" button, so Escape also collects the options and
        // updates the settings' folder. The return keeps the base class from handling the button a
        // second time.
        clicked(ExitBtn);
        return;
    }
    OkCancelForm::handleButton(b);
}

void WebtoolForm::clicked(const std::string& name)
{
    if (name == TargetDirBtn)
        SelectTargetDirectory();
    else if (name == StyleSheetBtn)
        SelectStyleSheet();
    else if (name == GenerateBtn)
        GenerateWebSite();
    else if (name == ExitBtn) {
        collect();
        if (theSettings)
            theSettings->webSiteDirectory = values.baseDirectory;
        // Cancel here does not discard anything: hidden() still stores the options in the
        // competition.
        modalResult = ModalResult::Cancel;
    }
    enableComponents();
}

void WebtoolForm::changed(const std::string&)
{
    enableComponents();
}

void WebtoolForm::left(const std::string& name)
{
    // Only this field is copied as soon as it is left; the others wait for collect().
    if (name == stylesheetFile)
        values.stylesheetFile = controls.text(stylesheetFile);
    enableComponents();
}

void WebtoolForm::SelectTargetDirectory()
{
    if (!saveDialog)
        return;
    // showValues() at the end rewrites the controls, so pending edits in other fields are saved
    // into values first.
    collect();
    SaveDialogState state;
    state.filter = "Html files|*.html;*.htm|All files|*.*";
    state.defaultExt = "html";
    state.initialDir = values.baseDirectory;
    state.fileName = folders::joinPath(values.baseDirectory, values.indexFile);
    // Picking an existing page only sets the folder and the name; nothing is written at this
    // point.
    state.promptOverwrite = false;
    if (!saveDialog(state))
        return;
    auto [folder, file] = splitFile(state.fileName);
    values.baseDirectory = folder;
    values.indexFile = file;
    showValues();
}

void WebtoolForm::SelectStyleSheet()
{
    if (!openDialog)
        return;
    collect();
    SaveDialogState state;
    state.filter = "Style sheets|*.css|All files|*.*";
    state.defaultExt = "css";
    // No table row is bound to StyleSheetSrcPath: the dialog shows just the file name, and the
    // folder is kept in values alone. collect() therefore leaves it as the last choice set it.
    state.initialDir = values.StyleSheetSrcPath;
    state.fileName = folders::joinPath(values.StyleSheetSrcPath, values.stylesheetFile);
    if (!openDialog(state))
        return;
    auto [folder, file] = splitFile(state.fileName);
    values.StyleSheetSrcPath = folder;
    values.stylesheetFile = file;
    showValues();
}

void WebtoolForm::GenerateWebSite()
{
    collect();
    if (!comp || !generate)
        return;
    const bool finished = generate(*comp, values);
    // Kept even when the run was aborted or did not start.
    if (theSettings)
        theSettings->webSiteDirectory = values.baseDirectory;
    // The site's place, which the user may never have chosen (the default
    // folder), before the dialog may close.
    if (finished) {
        std::string place = values.baseDirectory;
        // Publishing adds a second line to the place: site "host", port 21 and directory "club"
        // give "host:21/club" below the local folder.
        if (values.FTPPublish)
            place += "\n" + values.FTPSite + ":" + std::to_string(values.FTPPort) + "/" + values.FTPDir;
        DialogForm->runMessage(formatText(texts.siteReadyText, place));
    }
    if (finished && theSettings && theSettings->closeWebFormWhenFinished)
        modalResult = ModalResult::Ok;
}
