#pragma once

// Dates and times are day numbers: whole days since 30 December 1899 plus the
// time of day as a fraction (the serial date of spreadsheets and of the
// program's files). 0 means "no date" where a field allows none.
using DateTime = double;

DateTime encodeDate(int year, int month, int day); // caller checks validity first
bool tryEncodeDate(int year, int month, int day, DateTime& out); // false when no such date
void decodeDate(DateTime d, int& year, int& month, int& day);
DateTime encodeTime(int hour, int minute, int second, int msec = 0);
void decodeTime(DateTime d, int& hour, int& minute, int& second, int& msec);
bool isLeapYear(int year);
int daysInMonth(int year, int month);
int dayOfWeek(DateTime d); // 1 Sunday .. 7 Saturday

// The local date and time now; tests may pin the clock.
DateTime dateNow();
DateTime dateToday(); // dateNow() without its time part
void pinClockForTests(DateTime now); // 0 unpins
