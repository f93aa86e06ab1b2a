#pragma once

// The competition's options of scoring and percentages, the Keizer and value
// calculation, team competitions with minor scores and boards, Buchholz,
// absences and external opponents, and board scores: the second option group
// of the competition file, in file order, with the defaults of a new
// competition. Scores and values are reals; enumerations are ints holding
// the value named in the comment.
struct ScoringOptions
{
    int ScoreFormula = 0; // 0..6, 0 par, 3 par / PF(par, own P)
    int percFormula = 1; // 0..3
    bool addInitialValue = true;
    bool useOvdPerc = false;
    int kzrAlgorithm = 0; // 0..4
    int kzrLimit = 5;
    bool kzrClassicRecurse = true;
    bool useminor = false; // team matches carry minor scores
    bool useIndividuals = false;
    bool useBoardsMinor = false;
    bool useAlt = false;
    int trfOptions = 0x0000; // bit set
    int resultDisplay = 0; // 0..6
    bool useAbsMinor = false;
    bool useAbsIndividuals = false;
    bool createBoards = true;
    bool assignIndividuals = false;
    int scheveningenSize = 0; // 0 none
    bool minorForBhlz = false;
    bool bhlzAgainstOpp = false;
    int bhlzmethod = 2; // 0..3 classic, equal to score, Kallithea 2009, USCF
    bool bhlzForRobinAbs = false;
    bool resetProgressive = false;
    int zeroBhlzForAbs = 0; // bit set
    bool allRoundsConfirmed = true;
    int valMethod = 0; // 0..8
    int valueCalculation = 0; // 0..11
    int valueInitialization = 0; // 0..4
    int kzrVarOpt = 103;
    int svaltype = 2; // 0..2
    bool correctValuesForHist = true;
    int histFixed = 0x0000; // bit set
    int valueExpectancy = 4; // 0..8
    int valueExpMinimum = 0;
    int valueExpRef = 1600;
    int valueExpSlope = 850;
    int recalcMethod = 0; // 0..4
    int valueIterLim = 20;
    double valueChangeTol = 0.01;
    double topvalue = 100;
    double bottomvalue = 40;
    double topRefValue = 2000;
    double bottomRefValue = 1300;
    double valueStep = 1;
    int valueStepEvery = 1;
    double multiplyValueFct = 1;
    int disRegardResultsMask = 0x0007; // bit set
    int koyaborder = 50;
    int defaultAbsence = -1; // -1 none, else an AbsenceReason 0..29
    bool fullCritList = false;
    int absPercRounding = 2; // 0..2
    int presenceMult = 0; // 0..2 one, own value, opponent value
    bool addPresenceToBS = false;
    bool bareBhlz = false;
    bool forfBhlz = false;
    int extScoreType = 1; // 0..2 external scores, normal scores, fixed score
    double ERSWinScore = 1;
    double ERSDrawScore = 0.5;
    double ERSLossScore = 0;
    double ERSDrawPlusScore = 0.5;
    double ERSDrawMinusScore = 0.5;
    double ERSAdjournedScore = 0.5;
    double ERSDefaultScore = 0;
    double BoardWinScore = 1;
    double BoardDrawScore = 0.5;
    double BoardLossScore = 0;
    double ForfBoardWinScore = 1;
    double ForfBoardDrawScore = 0.5;
    double ForfBoardLossScore = 0;
    double BoardPresenceScore = 0;
    double BoardAdjournedScore = 0.5;
    bool forfBoardScores = false;
    int boardColor = 1; // 0..5
};
