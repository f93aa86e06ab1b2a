#pragma once

#include <cstdint>
#include <string>

// The competition options of number formats, name and date formats,
// barcodes, report and PGN output, result representations, links and the
// labels of the special absences, privacy and sensitive data, the FTP upload,
// remembered window values, simulation and the dumps. Plain data: the member
// initialisers are the values of a new competition, except barcodenr and
// other1lbl..other5lbl, whose defaults come from outside the competition and
// are set when a competition is created. The file element of each field is
// in competition/options_presentation_tables.cpp. Enumerations are plain ints
// whose values are listed beside them.
struct PresentationOptions
{
    // Widths and decimals of numbers in lists and reports
    int scoreDigits = 4; // width of score columns
    int scoreDecimals = 1; // decimals of scores
    int boardScoreDigits = 2; // width of board-score columns
    int boardScoreDecimals = 1; // decimals of board scores
    int minorDigits = 2; // width of minor-score columns
    int minorDecimals = 1; // decimals of minor scores
    int boardMinorDigits = 2; // width of board minor-score columns
    int boardMinorDecimals = 1; // decimals of board minor scores
    int percDecimals = 1; // decimals of percentages
    double pointMultiplier = 1.0; // multiplier of points
    double SBMultiplier = 1.0; // multiplier of Sonneborn-Berger
    int bhlzDigits = 6; // width of Buchholz columns
    int bhlzDecimals = 1; // decimals of Buchholz
    int sbrgrDigits = 7; // width of Sonneborn-Berger columns
    int sbrgrDecimals = 2; // decimals of Sonneborn-Berger
    int valueDigits = 7; // width of value columns
    int valueDecimals = 1; // decimals of values

    // Date and name formats
    // Date format; values: 0 "System default", 1 "yyyy-MM-dd", 2 "dd-MM-yyyy", 3 "MM-dd-yyyy", 4 "yyyy-M-d", 5
    // "d-M-yyyy", 6 "M-d-yyyy", 7 "yyyy/MM/dd", 8 "dd/MM/yyyy", 9 "MM/dd/yyyy", 10 "yyyy/M/d", 11 "d/M/yyyy", 12
    // "M/d/yyyy", 13 "yyyy.MM.dd", 14 "dd.MM.yyyy", 15 "MM.dd.yyyy", 16 "yyyy.M.d", 17 "d.M.yyyy", 18 "M.d.yyyy"
    int displayDateFormat = 0;
    // format of displayed names; values: 0 "First-Prefix-Last", 1 "Last-First-Prefix", 2 "Prefix-Last-First", 3
    // "Last-Prefix-First", 4 "First-Last", 5 "Last-First", 6 "Last only"
    int displayNameFormat = 0;
    int sortNameFormat = 2; // format of sort names; values as DisplayNameFormat
    int importNameFormat = 5; // format of names in imports; values as DisplayNameFormat
    int nameInputOrder = 0; // order of name input; values as DisplayNameFormat
    bool forceSNComma = true; // force a comma in sort names
    int initialsMaxLength = 3; // longest initials; at least 2 after reading
    bool dateAsRoundName = false; // Date as round name

    // Barcodes
    int barcodenr = 0; // barcode symbology, an index in the barcode list; a new competition takes "Code39"
    double bcfact = 1.0; // barcode size factor
    bool bcScaling = false; // barcode scaling
    bool useSimpleLayout = false; // simple barcode layout

    // Reports
    bool addResultsToBergerTables = true; // Add results to Berger tables
    bool addMemoToReports = false; // Add memo
    bool recurseCategories = false; // recursive category inclusion
    bool ReportBtnsUseSelects = false; // Report buttons use period and category select
    bool RememberPerCatSelects = false; // Remember category/period select
    bool repByeAsGame = false; // Report PAB with games
    bool repExtAsGame = false; // Report external with games
    bool reportNomemAbs = true; // Report no-members
    bool reportNAAbs = true; // Show N/A absences
    bool countOwnMoyenne = true; // Count PAB/abs for club for moyenne
    bool countAdjAsGame = true; // Count adjourned as game
    bool countByeAsGame = false; // Count PAB as game
    bool countAClubAsGame = false; // Count Abs for Club as game
    bool countResAbsAsGame = true; // Count "result absence" as game
    bool allowOtherRating = false; // Use other rating if rating is 0.
    bool reportAllGames = true; // Report all games
    bool reportForfeits = false; // Report forfeit games
    int startrating = 0; // Start rating; values: 0 "Initial rating", 1 "Alt rating", 2 "None"
    int xtblcont = 0; // content of cross-table cells; values: 0 "Result", 1 "Minor result", 2 "Minor for"
    // header of matrix reports; values: 0 "Index", 1 "Initials", 2 "Index+Initials", 3 "Player number"
    int matrixheader = 0;

    // PGN output
    bool includeMovesInPGN = true; // Include moves in PGN
    bool includeIdentifierInPGN = true; // Include identifier in PGN
    bool tagIdentifier = false; // tag the identifier in PGN
    std::string pgnIdentifierTag = "Annotator"; // PGN tag that carries the identifier
    std::string PGNEscapeString = "OvrandoID"; // escape string of the identifier in PGN

    // Further report and value rules
    bool truncateIfNess = false; // Truncate if necessary
    double gameReportBreak = 1.0; // break in game reports
    bool stackResultForms = true; // Stack result forms
    bool freezeNoMemValues = false; // freeze values of no-member absences
    bool useSortnameForPlRem = false; // use the sort name when a player is removed
    double zeroGamesPerc = 50.0; // percentage of a player without games
    bool scoreRounding = false; // Round scores
    int scoreRoundingDecimals = 2; // Decimals
    bool valueRounding = false; // Round values
    int valueRoundingDecimals = 2; // Decimals
    bool repRtgInHist = false; // report rating in history
    bool extendColChartWithPlays = false; // extend the colour chart with plays

    // Extra columns of game lists and pairing cards
    // first additional column of game lists; values: 0 "None", 1 "Venue", 2 "Game time", 3 "Init rtg diff", 4
    // "Status", 5 "Flags", 6 "Act rtg diff", 7 "Game type", 8 "Expectancy", 9 "W-We", 10 "Game ID", 11 "Board Colors"
    int gameData1 = 0;
    int gameData2 = 0; // second additional column of game lists; values as GameData1
    int gameData3 = 0; // third additional column of game lists; values as GameData1
    // first flexible column of the pairing card; values: 0 "None", 1 "Buchholz", 2 "Sonneborn Berger", 3 "Buchholz
    // base", 4 "Floats"
    int pcflex1 = 1;
    int pcflex2 = 2; // second flexible column of the pairing card; values as PCFlex1

    // Result representations (result texts are rebuilt from them)
    std::string reprWin = "1"; // representation of a win in result texts
    std::string reprDraw = "½"; // representation of a draw
    std::string reprLoss = "0"; // representation of a loss
    std::string reprForfeit = "F"; // mark of a forfeit
    std::string reprForfeitWin = "1"; // representation of a forfeit win
    std::string reprForfeitDraw = "½"; // representation of a forfeit draw
    std::string reprForfeitLoss = "0"; // representation of a forfeit loss

    // Rounds, absences and the web site
    bool roundNaming = true; // Assign default round name
    bool allowAbsInGameRep = true; // Report absence in game report
    bool repAbsInColCh = true; // Report absent players in due color chart
    bool FTPPublish = false; // publish the web site by FTP

    // Labels of the links of a player and of the five special absences
    std::string link1 = "Web site"; // label of the first link of a player
    std::string link2 = "Facebook"; // label of the second link of a player
    std::string link3 = "FIDE profile"; // label of the third link of a player
    std::string other1lbl; // name of the first special absence; a new competition takes the interface's default label
    std::string other2lbl; // name of the second special absence
    std::string other3lbl; // name of the third special absence
    std::string other4lbl; // name of the fourth special absence
    std::string other5lbl; // name of the fifth special absence

    // Privacy and sensitive data
    // outputs that show participants marked for privacy anonymously: 1 names on the web site, 2 initials on the web
    // site, 4096 names in the published copy of the competition file
    int privacy = 0x1003;
    // personal data left out of copies: 1 FTP password, 2 FTP user name, 4 FTP site, port and folder, 16 organiser
    // e-mail, 256 birthday, 512 e-mail, 1024 gender, 2048 phone, 4096 city, 8192 links. The FTP login (1 and 2)
    // never goes into a copy, whatever its bits say: the competition file writes it only into the user's own file.
    int sensitiveData = 0x0B13;

    // Upload of the web site. FTPPassword is a secret: never log it or show
    // it in the clear; it is held in the clear here and scrambled only in the
    // file. Neither it nor FTPUser goes into a copy of the competition.
    std::string FTPSite; // FTP server of the web site
    int FTPPort = 21; // FTP port
    std::string FTPDir; // FTP folder
    std::string FTPUser; // FTP user name
    std::string FTPPassword; // FTP password
    bool FTPPassive = false; // passive FTP
    int ftpOptions = 0x0000; // bit set of FTP options
    bool useSFTP = false; // upload by SFTP instead of FTP

    // Remembered window values
    std::string webValues; // remembered values of the web-site window
    std::string excelExchValues; // remembered values of the workbook exchange
    std::string mrepSelection; // remembered selection of the report batch

    // Simulation
    int simType = 2; // simulation type, 0..2
    int simpar = 0; // simulation parameter
    int simWhiteAdv = 15; // white advantage of the simulation
    int rtgWhiteAdv = 0; // white advantage in rating points
    // draw probability rule of the simulation: 0..9 fixed rules, 10 the user formula userDrawProbFormula
    int drawProbability = 3;
    double fullPointByeRate = 0.0; // rate of full-point byes in simulations
    double halfPointByeRate = 0.0; // rate of half-point byes in simulations
    double zeroPointByeRate = 0.0; // rate of zero-point byes in simulations
    double forfeitRate = 0.0; // rate of forfeits in simulations
    double retireRate = 0.0; // rate of retirements in simulations
    std::string userDrawProbFormula = "P"; // user formula of the draw probability, with the variables P and @

    bool showUnfinishedGamesOnly = false; // written, but never taken from a file
    int64_t GameIDCount = 1000; // the next game id to hand out is GameIDCount + 1
    // The memo (MemoLine), the logo (Picture) and the don't-warn-again states
    // (Checks) are objects of the competition itself; their elements stand
    // here and at the end of the group.

    // Column widths of the main window's lists (kept only when the settings say so)
    std::string wthGroups; // column widths of the group list
    std::string wthPlayers; // column widths of the player list
    std::string wthRounds; // column widths of the round list
    std::string wthAbsences; // column widths of the absence list
    std::string wthGames; // column widths of the game list
    std::string wthHistory; // column widths of the history list

    // Dumps
    std::string dumpformvalues; // remembered values of the plain-dump window
    std::string xmlFormValues; // remembered values of the XML-dump window
    std::string phpNameSpace = "talviksoftware\\ovrando"; // name space of the PHP dump
    std::string phpClass = "OvrandoCompetition"; // class of the PHP dump
    std::string phpFunction = "data"; // function of the PHP dump
};
