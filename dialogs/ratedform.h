#pragma once

#include "dialogs/nameinputorder.h"
#include "dialogs/picturecopy.h"
#include "forms/bindingrow.h"
#include "forms/recorddialog.h"
#include "foundation/enumtables.h"

#include <string>
#include <vector>

class Competition;
class Rated;

// What the participant editor (PlayerForm) and the team-member editor
// (IndividualForm) share, both editing a Rated: the number, the three name
// edits in the competition's name input order with their hints and the
// initials filled from the names, the ID, ratings and K factor, the report
// flag, the personal details and the picture page; the rows that bind them
// and the steps of filling, storing and enabling them.
class RatedForm : public RecordDialogForm
{
public:
    static constexpr ControlName Id { "Id", ControlKind::Edit };
    static constexpr ControlName FirstName = NameEdits::FirstName;
    static constexpr ControlName Prefix = NameEdits::Prefix;
    static constexpr ControlName FamName = NameEdits::FamName;
    static constexpr ControlName NameFieldsLbl = NameEdits::NameFieldsLbl;
    static constexpr ControlName AltID = NameEdits::AltID;
    static constexpr ControlName Initials = NameEdits::Initials;
    static constexpr ControlName Rating { "Rating", ControlKind::WholeNumber };
    static constexpr ControlName AltRating { "AltRating", ControlKind::WholeNumber };
    static constexpr ControlName RatedGames { "RatedGames", ControlKind::WholeNumber };
    static constexpr ControlName KFact { "KFact", ControlKind::Number };
    static constexpr ControlName SubmitGames { "SubmitGames", ControlKind::CheckBox };
    static constexpr ControlName GenderSelect { "GenderSelect", ControlKind::Choice };
    static constexpr ControlName CountrySelect { "CountrySelect", ControlKind::Choice };
    static constexpr ControlName dateOfBirth { "dateOfBirth", ControlKind::Date };
    static constexpr ControlName TitleSelect { "TitleSelect", ControlKind::Choice };
    static constexpr ControlName ProtectPrivacy { "ProtectPrivacy", ControlKind::CheckBox };
    static constexpr ControlName PicturePanel = PictureCopy::PicturePanel;
    static constexpr ControlName PictureLoadBtn = PictureCopy::PictureLoadBtn;
    static constexpr ControlName PictureSaveBtn = PictureCopy::PictureSaveBtn;
    static constexpr ControlName PictureDropBtn = PictureCopy::PictureDropBtn;
    static constexpr ControlName PictureRefreshBtn = PictureCopy::PictureRefreshBtn;

    // The settings flag under which new participants and members get an ID
    // made of their number.
    static constexpr int kNumberedIdsFlag = 65536;

    // The name edits arranged and the initials' length taken from the
    // competition, then the family's onShow.
    void onShow() override;
    // A new country is checked (an obsolete one is only pointed out).
    void changed(const std::string& name) override;
    // Leaving a name edit recomputes the hints.
    void left(const std::string& name) override;
    // The picture's buttons.
    void clicked(const std::string& name) override;
    // A control took the focus: entering Initials or AltID while the
    // initials are empty fills them from the names.
    void entered(const std::string& name);
    // The name edit the name input order puts first.
    void focus() override;

    // The name edits as the competition's name input order arranges them.
    const NameInputLayout& nameLayout() const;

    // The working copy of the picture and its file dialogs (the window's);
    // stored with the record.
    PictureCopy picture;
    // The placeholder texts of the first-name, prefix and family-name boxes
    // (the team-member editor's; after a language file the player editor
    // takes them too).
    NameHints nameHints;
    // The most characters Initials takes (the competition's, set when shown).
    int initialsMaxLength = 3;

protected:
    // The rows on `page` that open the record: number, the three names and
    // the input order's code.
    template <class R> static std::vector<DialogRow<R>> nameRows(const char* page)
    {
        using namespace dialogrows;
        return {
            field<R>(page, Id, "Number:", {}),
            field<R>(page, FirstName, "", &R::firstName),
            field<R>(page, Prefix, "", &R::prefix),
            field<R>(page, FamName, "", &R::famName),
            field<R>(page, NameFieldsLbl, "", {}),
        };
    }
    // The ID (edit idControl), alternate ID, initials, ratings, rated games
    // and K factor on `page`; ratings and rated games that are no number
    // store 0.
    template <class R> static std::vector<DialogRow<R>> ratingRows(const char* page, ControlName idControl)
    {
        using namespace dialogrows;
        return {
            field<R>(page, idControl, "ID:", &R::playerId),
            field<R>(page, AltID, "Alternate ID:", &R::altId),
            field<R>(page, Initials, "Initials:", &R::initials),
            whole<R>(page, Rating, "Rating:", &R::initrating, 0, kWordMax, 0),
            whole<R>(page, AltRating, "Alt. rating:", &R::altrating, 0, kWordMax, 0),
            whole<R>(page, RatedGames, "Rated games:", &R::initRatedGames, 0, 1000000, 0),
            number<R>(page, KFact, "K factor:", &R::kfact, 2, 0, 999),
        };
    }
    template <class R> static DialogRow<R> submitRow(const char* page)
    {
        return dialogrows::field<R>(page, SubmitGames, "Report results", &R::submitGames);
    }
    // Gender, country (the form's own: a code), date of birth (the form's
    // own: no date where the participant has none) and title.
    template <class R> static std::vector<DialogRow<R>> personRows(const char* page)
    {
        using namespace dialogrows;
        return {
            choice<R>(page, GenderSelect, "Gender:", &R::gender, TXT_GENDER),
            field<R>(page, CountrySelect, "Country:", {}),
            field<R>(page, dateOfBirth, "Date of birth:", {}),
            listed<R>(page, TitleSelect, "Title:", &R::title, titleNames),
        };
    }
    template <class R> static DialogRow<R> privacyRow(const char* page)
    {
        return dialogrows::field<R>(page, ProtectPrivacy, "Anonymous", &R::protectPrivacy);
    }

    // The controls of rows declared, the number read-only, the names'
    // forbidden characters dropped.
    template <class R> void declare(const std::vector<DialogRow<R>>& rows)
    {
        declareRows(controls, rows);
        controls[Id].readOnly = true;
        keyRules.dropProhibited = true;
    }
    // The values a new record shows: no first name, reporting its results.
    static void freshValues(Rated& fresh);
    // Record shown (stored: the record itself, null for a new one) into the
    // controls of rows, the country, the date of birth and the picture. A
    // participant without a birthday (a new one, or one whose date the
    // competition's age limits do not take: Rated::hasReliableBirthday)
    // shows no date.
    template <class R> void loadShared(const std::vector<DialogRow<R>>& rows, const R& shown, const R* stored)
    {
        loadRows(controls, rows, shown);
        loadOwn(shown, stored);
    }
    // The names trimmed (a record left without any gets defaultName), the
    // controls of rows, the country, the date of birth and the picture stored
    // into r; true when any of them differs. No date keeps a record without a
    // birthday as it is, and takes the birthday of one that had one (the
    // date it then holds is today's, as the file readers give a participant
    // without one).
    template <class R> bool storeShared(const std::vector<DialogRow<R>>& rows, R& r, const std::string& defaultName)
    {
        trimNames(defaultName);
        const bool differs = storeRows(controls, rows, r);
        return storeOwn(r) || differs;
    }
    // K factor, report flag, picture buttons and name hints, for a new
    // record (isNew) or a stored one.
    void enableShared(bool isNew);

private:
    static std::vector<std::string> titleNames(const Competition& c);
    void loadOwn(const Rated& shown, const Rated* stored);
    void trimNames(const std::string& defaultName);
    bool storeOwn(Rated& r);
};
