/*
 * Holds the fixed wording for script command help and argument errors as shared compile-time
 * constants. Command names are padded to nine characters so that the arguments of different
 * commands start in the same column; continuation lines carry no such padding.
 */
#pragma once

// The usage lines of the script commands; "\" separates the lines of one text.
namespace scripttexts {

inline constexpr const char* useDefault = "DEFAULT  [engine=native|javafo|bbppairings] [lim=nn] [wm=y|n] [view=y|n]";
inline constexpr const char* useDialog = "DIALOG   on|off";
inline constexpr const char* useEcho = "ECHO     on|off";
inline constexpr const char* useProgress = "PROGRESS on|off";
inline constexpr const char* useSleep = "SLEEP    nr-of-seconds";
inline constexpr const char* useLoad = "LOAD     \"filename\"";
inline constexpr const char* useSave = "SAVE     \"filename\"";
inline constexpr const char* useMsg = "MSG      \"Message text\"";
// Adjacent literals join into one string, and each escaped backslash is a single character in it.
// This text therefore has one separator and two lines, while useSimul has two separators and three
// lines.
inline constexpr const char* useReport = "REPORT   type=games|ranking|crosstbl|colchart|swiss [group=number|all]\\"
                                         "round=nn [view=y|n] \"filename\"";
inline constexpr const char* usePair = "PAIR     engine=native|javafo|bbppairings round=nn [lim=nn] [wm=y|n]";
inline constexpr const char* useSimul = "SIMUL    engine=native|javafo|bbppairings [players=nn] [rounds=nn]\\"
                                        "[rating=avg] [sigma=sigma] [use=\"filename\"] [lim=nn] [wm=y|n]\\"
                                        "\"filename\"";
inline constexpr const char* useVerify = "VERIFY   engine=native|javafo|bbppairings [group=number|all] [rounds=nn-nn]\\"
                                         "[use=\"filename\"] [lim=nn] [wm=y|n] [\"reportname\"]";

inline constexpr const char* noEngine = "No engine specified";
inline constexpr const char* noFilename = "Filename is missing";
inline constexpr const char* invalidGroup = "Invalid group";
// Ends in a colon and a space so that the rejected argument can follow directly.
inline constexpr const char* invalidArgument = "Invalid argument: ";

} // namespace scripttexts
