// The table of parameters: the defaults it gives every program, the help made from it, its keys
// and letters, and the refusals of its ranges.

#include "room/Parameter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "basis/Nahe.h"
#include "basis/Plattform.h"
#include "room/Anordnung.h"
#include "room/Format.h"
#include "room/Optionen.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace astro;
using namespace raum;

namespace {

// The answers are texts, and the comparison goes character by character: a default of "7" would
// fail against "7.0" although both mean the same depth. A change to a default's spelling therefore
// has to be made here as well.
TEST(StandardAntworten, DieVorgabenDesPlaners) {
    // The defaults as a person meets them in the dialogue, written out here by hand.
    const TAntworten antworten = StandardAntworten();
    struct Fall { TParam frage; const char* vorgabe; };
    const Fall faelle[] = {
        {TParam::GeoBreite, "52.25"},       {TParam::GeoLaenge, "9.75"},        {TParam::ZimmerBreite, "3.08"},
        {TParam::ZimmerHoehe, "2.87"},      {TParam::ZimmerTiefe, "7.0"},       {TParam::Abweichung, "-11.0"},
        {TParam::FensterBreite, "1.2"},     {TParam::FensterHoehe, "2.08"},     {TParam::FensterLinks, "0.86"},
        {TParam::FensterUnten, "0.13"},     {TParam::Projektion, "f"},          {TParam::ZentrumAbstand, "0.785"},
        {TParam::ZentrumRechtsF, "-0.15"},  {TParam::ZentrumHoeheF, "0.0"},     {TParam::ZentrumRechtsB, "0.5"},
        {TParam::ZentrumHoeheB, "0.5"},     {TParam::UhrzeitF, "13.30"},        {TParam::UhrzeitB, "10.00"},
        {TParam::Intervall, "5"},           {TParam::Strahlen, "j"},            {TParam::Sonne, "n"},
        {TParam::Brennweite, "30"},         {TParam::Laibung, "0"},             {TParam::VordachTiefe, "0"},
        {TParam::VordachAbstand, "0"},      {TParam::Zeitzone, "Europe/Berlin"},
    };
    for (const Fall& f : faelle) {
        // The key goes into the failure message, since the comparison in the loop body would
        // otherwise not say which row of the table differs.
        SCOPED_TRACE(Parameter(f.frage).Schluessel);
        EXPECT_EQ(antworten[f.frage], f.vorgabe);
    }
    // The start date today (as basis::Heute gives it, which the tests also run at fixed dates), as
    // plain numbers: "5", not " 5", so that a plan file gives back the same text.
    std::int32_t tag, monat, jahr;
    // Heute fills the three numbers by reference. They hold no value before this call, so it has
    // to come ahead of the comparisons below.
    Heute(tag, monat, jahr);
    EXPECT_EQ(antworten[TParam::Tag], std::to_string(tag));
    EXPECT_EQ(antworten[TParam::Monat], std::to_string(monat));
    EXPECT_EQ(antworten[TParam::Jahr], std::to_string(jahr));
    // Values without a key have no answer.
    EXPECT_EQ(antworten[TParam::Tage], "");
    // SchreibePlan skips rows with an empty key and Nimm finds a row by its key, so values of this
    // kind cannot travel through a plan file.
    EXPECT_EQ(antworten[TParam::Luftdruck], "");
}

TEST(StandardAnordnung, IstDieBeschriebeneAnordnung) {
    // Turned into values, the defaults describe the site 52.25 N 9.75 E, the room 3.08 x 7.0 m,
    // 2.87 m high, axis 11 deg east of south, window 1.2 x 2.08 m at 0.86 m and 0.13 m, window
    // mode with the centre 0.785 m into the room, 0.15 m left of the window, on the floor, 13.30
    // every 5 days, rays drawn, the Sun not, 30 mm.
    const TAnordnung a = StandardAnordnung();
    // The expected room is given the start date of a itself, so comparing the two dates would
    // prove nothing. The date is checked against Heute instead.
    TAnordnung soll = Vorgabezimmer(true, a.Start);
    std::int32_t tag, monat, jahr;
    Heute(tag, monat, jahr);
    EXPECT_EQ(a.Start.Tag, tag);
    EXPECT_EQ(a.Start.Monat, monat);
    EXPECT_EQ(a.Start.Jahr, jahr);
    // Only the first element spells out std::tuple. The loop's list takes its element type from
    // it, and the bare braces after it are converted to that type, so the first row must keep the
    // name when rows are added or moved. The label in front of each pair serves the failure
    // message.
    for (const auto& [was, ist, wert] :
         {std::tuple{"latitude", a.GeoBreite, soll.GeoBreite}, {"longitude", a.GeoLaenge, soll.GeoLaenge},
          {"room width", a.ZimmerBreite, soll.ZimmerBreite}, {"room height", a.ZimmerHoehe, soll.ZimmerHoehe},
          {"room depth", a.ZimmerTiefe, soll.ZimmerTiefe}, {"deviation", a.Abweichung, soll.Abweichung},
          {"window width", a.FensterBreite, soll.FensterBreite}, {"window height", a.FensterHoehe, soll.FensterHoehe},
          {"window left", a.FensterLinks, soll.FensterLinks}, {"window bottom", a.FensterUnten, soll.FensterUnten},
          {"centre distance", a.ZentrumAbstand, soll.ZentrumAbstand}, {"centre right", a.ZentrumRechts, soll.ZentrumRechts},
          {"centre height", a.ZentrumHoehe, soll.ZentrumHoehe}, {"clock", a.Uhrzeit, soll.Uhrzeit},
          {"focal length (m)", a.Brennweite, soll.Brennweite}, {"no reveal", a.Laibung, 0.0L},
          {"no overhang", a.VordachTiefe, 0.0L}, {"overhang at the window's top", a.VordachAbstand, 0.0L}}) {
        SCOPED_TRACE(was);
        // There is no tolerance here: the number made from the default text must equal the
        // expected one exactly. The focal length, the answer "30" in millimetres, is compared in
        // metres.
        EXPECT_EQ(ist, wert);
    }
    // The letters of the answers have become flags: f makes AufsFenster true, j makes MitStrahlen
    // true, and n leaves MitSonne false.
    EXPECT_TRUE(a.AufsFenster);
    EXPECT_EQ(a.Intervall, 5);
    EXPECT_TRUE(a.MitStrahlen);
    EXPECT_FALSE(a.MitSonne);
    EXPECT_FALSE(a.MitRefraktion);
}

// The paragraph of an option in a help text: from its head line to the next option's.
std::string Absatz(const std::string& hilfe, const std::string& option) {
    // The line end and exactly two blanks in front tie the match to a head line. A mention in
    // running text, such as the one of --vordach-tiefe under --vordach-abstand, is indented by six
    // blanks and does not match. The blank behind the name keeps an option from matching a longer
    // one that begins the same way.
    const std::size_t anfang = hilfe.find("\n  " + option + " ");
    // An option without a value may end its head line right after the name, where the search
    // above, which wants a blank, finds nothing.
    const std::size_t anfangOhneWert = hilfe.find("\n  " + option + "\n");
    // npos is the largest std::size_t, so the minimum is whichever search succeeded, and it is
    // npos only when both failed.
    const std::size_t a = std::min(anfang, anfangOhneWert);
    if (a == std::string::npos) return "";
    // The search starts one character after a, because a itself points at a line end followed by
    // two blanks and "--" and would be found again, leaving an empty paragraph. After the last
    // option ende is npos; the length npos - a is then still larger than the rest of the text, and
    // substr stops at its end.
    const std::size_t ende = hilfe.find("\n  --", a + 1);
    return hilfe.substr(a, ende - a);
}

TEST(Hilfetext, NenntDieVorgabenUndGrenzenDerTabelle) {
    // What --hilfe says of a default or a bound, written out by hand: a default changed in one
    // place shows here and in the dialogue at once, or in neither.
    const std::string hilfe = Hilfetext();
    // The pieces are looked for one by one in the option's own paragraph, in no fixed order. A
    // piece with a line end in it also fixes where the help breaks the line. Many begin with
    // "chstens", just after the umlaut of the word, so the search does not depend on how that
    // letter is coded.
    struct Fall { const char* option; std::vector<const char*> teile; };
    const Fall faelle[] = {
        {"--geo-breite", {"GRAD", "Vorgabe 52.25"}},
        {"--geo-laenge", {"Vorgabe 9.75"}},
        {"--zimmer-breite", {"Vorgabe 3.08"}},
        {"--zimmer-hoehe", {"Vorgabe 2.87"}},
        {"--zimmer-tiefe", {"Vorgabe 7.0"}},
        {"--abweichung", {"Vorgabe -11.0"}},
        {"--fenster-breite", {"Vorgabe 1.2"}},
        {"--fenster-hoehe", {"Vorgabe 2.08"}},
        {"--fenster-links", {"Vorgabe 0.86"}},
        {"--fenster-unten", {"Vorgabe 0.13"}},
        {"--laibung", {"M\n", "chstens 10)", "Vorgabe 0 (keine)"}},
        {"--vordach-tiefe", {"chstens 100)", "Vorgabe 0 (keines)"}},
        {"--vordach-abstand", {"nur mit\n      --vordach-tiefe", "chstens 100)", "Vorgabe 0"}},
        {"--seitenwand-links", {"TIEFE\n", "Loggia", "chstens 100)", "Vorgabe 0 (keine)"}},
        {"--seitenwand-rechts", {"TIEFE\n", "rechten Kante", "chstens 100)", "Vorgabe 0 (keine)"}},
        {"--gegenueber-abstand", {"M\n", "parallel zur Fensterwand", "chstens 1000)", "Vorgabe 0"}},
        {"--gegenueber-hoehe", {"--gegenueber-abstand", "chstens 1000)", "Vorgabe 0 (keines)"}},
        {"--horizont", {"DATEI\n", "Azimut;Hoehe in Grad", "-180 bis 180", "-10 bis 90", "Schatten Horizont"}},
        {"--projektion", {"b|f|s", "s: Lichtflecke an der Decke", "Vorgabe f"}},
        {"--zentrum-abstand", {"Vorgabe 0.785;", "chstens 0,5 m", "Vorgabe 0.15"}},
        {"--zentrum-rechts", {"Vorgabe -0.15", "Vorgabe 0.5;", "Vorgabe 0.6)"}},
        {"--zentrum-hoehe", {"(Vorgabe 0.0)", "(Vorgabe 0.5)", "Vorgabe: auf der\n      Fensterbank"}},
        {"--spiegel-neigung", {"GRAD\n", "-45 bis 45", "zum Zimmer hin", "Vorgabe 0 (waagrecht)"}},
        {"--start", {"TT.MM.JJJJ", "Vorgabe heute"}},
        {"--uhrzeit", {"Vorgabe 13.30, im Bodenmodus 10.00, im\n      Spiegelmodus 12.30"}},
        {"--intervall", {"Vorgabe 5"}},
        {"--brennweite", {"Vorgabe 30"}},
        {"--tage", {"chstens 10000000"}},
        {"--groesse", {"Vorgabe 1280x1024"}},
        {"--strahlen", {"Vorgabe j"}},
        {"--sonne", {"Vorgabe n"}},
        {"--luftdruck", {"300 bis 1100; Vorgabe 1010"}},
        {"--temperatur", {"-60 bis 60; Vorgabe 10"}},
        {"--loch", {"bis 100;", "Vorgabe 0 (aus)"}},
        {"--ausgabe", {"DATEI"}},
        {"--zuletzt", {"zuletzt.ini"}},
        {"--plan", {"DATEI"}},
        {"--bild", {"DATEI"}},
        {"--schritte", {"N"}},
        {"--refraktion", {"Bennett"}},
        {"--vorlage", {"DATEI.pdf"}},
        {"--kalender", {"DATEI.ics"}},
        {"--vorschlag", {"jede Viertelstunde", "vor der Fensterwand", "die erste Zeile"}},
        {"--rand", {"mindestens", "Vorgabe 5"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.option);
        const std::string absatz = Absatz(hilfe, f.option);
        // ASSERT leaves the whole test at the first option without a paragraph, so the cases after
        // it and the checks of the planner's help do not run then.
        ASSERT_FALSE(absatz.empty());
        for (const char* teil : f.teile) EXPECT_NE(absatz.find(teil), std::string::npos) << teil << " in" << absatz;
        EXPECT_EQ(absatz.find('{'), std::string::npos) << absatz;   // no placeholder left
    }
    // Only the planner's options in its help, only the tool's in the tool's.
    const std::string planer = PlanerHilfetext();
    for (const char* option : {"--neu", "--plan", "--menue"}) EXPECT_FALSE(Absatz(planer, option).empty()) << option;
    // An empty result means that the option has no head line. A mention of it inside another
    // option's paragraph would not fail these checks.
    EXPECT_TRUE(Absatz(planer, "--geo-breite").empty());
    EXPECT_TRUE(Absatz(hilfe, "--neu").empty());
    EXPECT_TRUE(Absatz(hilfe, "--menue").empty());
}

TEST(Parameter, SchluesselUndOptionenSindEindeutig) {
    std::set<std::string> schluessel, optionen;
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParameter& p = Parameter(static_cast<TParam>(i));
        // A row's place must equal its number. Nimm stores a value at Index(p->Nummer), while
        // SchreibePlan goes through the places and takes the key from Parameter(i). With two rows
        // exchanged, a value read under one key would be written under the other.
        EXPECT_EQ(Index(p.Nummer), i);
        // Rows without a key share the empty string and would count as duplicates of one another.
        if (*p.Schluessel != '\0') {
            // The second member of what insert returns is false when the key is already in the
            // set, which is how a duplicate shows.
            EXPECT_TRUE(schluessel.insert(p.Schluessel).second) << p.Schluessel;
            // The addresses are compared, not the contents: the search by key must lead to this
            // very row of the table, not to a copy or to another row that looks like it.
            EXPECT_EQ(ParameterDesSchluessels(p.Schluessel), &p);
        }
        // Rows share an option only as the modes of one value, the window mode's row first.
        if (*p.Option != '\0' && !optionen.insert(p.Option).second) {
            // This point is reached when an earlier row has already put the same option into the
            // set. The first row of an option passes without a check of its mode.
            EXPECT_TRUE(p.Modus == 'b' || p.Modus == 's') << p.Option;
            // The search by option has to give the window mode's row for a shared option; from
            // that row ImModus leads to those of the other modes.
            EXPECT_EQ(ParameterDerOption(p.Option)->Modus, 'f') << p.Option;
        }
    }
    // The plan file's keys: the 39 answers and the files Beobachtungen and Horizont.
    EXPECT_EQ(schluessel.size(), 41u);
    // For an unknown key Nimm gets this nullptr, refuses the line and proposes the key that
    // NaechsterSchluessel finds, here GeoBreite.
    EXPECT_EQ(ParameterDesSchluessels("geobreite"), nullptr);   // keys are spelt exactly
}

TEST(IstZonenname, NurNamenInDenZeitzonendaten) {
    struct Fall { const char* name; bool gut; };
    // Digits, '_', '+' and '-' are allowed, and a name may have one, two or three parts. Refused
    // are an empty name, a slash at either end or doubled, dots, a blank, a backslash and a letter
    // beyond ASCII. The umlaut is a single Latin-1 byte because Wert converts a plan's text to
    // Latin-1 before Artgrund asks IstZonenname.
    const Fall faelle[] = {
        {"Europe/Berlin", true},   {"America/Argentina/Buenos_Aires", true}, {"Etc/GMT-2", true},
        {"Etc/GMT+10", true},      {"UTC", true},                            {"America/Port-au-Prince", true},
        {"", false},               {"/etc/localtime", false},                {"Europe/", false},
        {"Europe//Berlin", false}, {"../etc/passwd", false},                 {"Europe/Berlin ", false},
        {"Europe/M\xFCnchen", false}, {"Europe\\Berlin", false},
        {"A234567890123456789012345678901234567890123456789012345678901234", true},    // 64
        {"A2345678901234567890123456789012345678901234567890123456789012345", false},  // 65
    };
    for (const Fall& f : faelle) EXPECT_EQ(IstZonenname(f.name), f.gut) << f.name;
}

TEST(IstKennung, SechzehnHexadezimalziffern) {
    // Capitals count as digits too; Artgrund turns them into small letters after this check.
    // SchreibePlan makes a new identifier with %016llx, which pads with zeros: the number 0xab
    // becomes 00000000000000ab and so has the sixteen digits wanted here.
    for (const char* gut : {"0123456789abcdef", "00C0FFEE0123ABCD"}) EXPECT_TRUE(IstKennung(gut)) << gut;
    // The second and third texts have 15 and 17 digits. The last two have the right length of 16
    // and fail on their last character alone, a letter after f and a blank.
    for (const char* falsch : {"", "0123456789abcde", "0123456789abcdef0", "0123456789abcdeg", "0123456789abcde "})
        EXPECT_FALSE(IstKennung(falsch)) << falsch;
}

TEST(NaechsterSchluessel, FindetDenGemeintenSchluessel) {
    struct Fall { const char* falsch; const char* gemeint; };
    // The slips are exchanged letters, wrong case, a missing letter, one too many and a missing
    // ending. Nimm puts the result into its refusal of an unknown key, so the proposal should be
    // the key the person had in mind and not a neighbour such as another one beginning with
    // Uhrzeit.
    const Fall faelle[] = {
        {"GeoBriete", "GeoBreite"},           {"geobreite", "GeoBreite"},        {"GeoLange", "GeoLaenge"},
        {"ZimmerBriete", "ZimmerBreite"},     {"UhrzeitFentser", "UhrzeitFenster"}, {"Zentrumabstand", "ZentrumAbstand"},
        {"Intervalle", "Intervall"},          {"Brenweite", "Brennweite"},       {"Strahl", "Strahlen"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(NaechsterSchluessel(f.falsch), f.gemeint) << f.falsch;
}

TEST(Buchstabe, BuchstabenUndWoerterEinerAntwort) {
    const TParameter& projektion = Parameter(TParam::Projektion);
    const TParameter& strahlen = Parameter(TParam::Strahlen);
    struct Fall { const TParameter& zeile; const char* antwort; char buchstabe; };
    // An answer counts as the letter or the whole word, in capitals or not; a beginning such as
    // "Bode" or a longer text such as "bf" gives 0. What counts depends on the row: "f" is a
    // letter of the projection but not of the rays. Artgrund replaces the answer by the letter
    // returned, so "Spiegel" in a plan is kept as "s", and it refuses the value on 0.
    const Fall faelle[] = {
        {projektion, "b", 'b'},        {projektion, "B", 'b'},      {projektion, "f", 'f'},
        {projektion, "Fenster", 'f'},  {projektion, "boden", 'b'},  {projektion, "BODEN", 'b'},
        {projektion, "x", 0},          {projektion, "bf", 0},       {projektion, "", 0},
        {projektion, "Bode", 0},       {projektion, "Bodenx", 0},   {projektion, "j", 0},
        {projektion, "s", 's'},        {projektion, "S", 's'},      {projektion, "Spiegel", 's'},
        {projektion, "spiegel", 's'},  {projektion, "Spiege", 0},   {projektion, "sf", 0},
        {strahlen, "j", 'j'},          {strahlen, "N", 'n'},        {strahlen, "ja", 'j'},
        {strahlen, "Nein", 'n'},       {strahlen, "jein", 0},       {strahlen, "f", 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Buchstabe(f.zeile, f.antwort), f.buchstabe) << f.antwort;
    // The letters of a row and nothing else; named as a sentence names them.
    for (const char c : {'b', 'f', 's'}) EXPECT_TRUE(IstBuchstabe(projektion, c)) << c;
    // IstBuchstabe takes the small letter alone, so SchreibePlan lowers the case before it asks.
    // The '\0' matters because SchreibePlan passes it for an empty answer: taken as a letter, it
    // would put a null byte into the plan, and LiesPlan refuses a file that holds one.
    for (const char c : {'B', 'j', '|', '\0'}) EXPECT_FALSE(IstBuchstabe(projektion, c)) << c;
    EXPECT_TRUE(IstBuchstabe(strahlen, 'n'));
    EXPECT_FALSE(IstBuchstabe(strahlen, 's'));
    // The list is made to follow "ist weder" in Artgrund's refusal, as in "ist weder b, f noch s":
    // commas between the letters and "noch" before the last. The second argument adds the words in
    // brackets.
    EXPECT_EQ(Buchstabenliste(projektion, false), "b, f noch s");
    EXPECT_EQ(Buchstabenliste(projektion, true), "b (Boden), f (Fenster) noch s (Spiegel)");
    EXPECT_EQ(Buchstabenliste(strahlen, true), "j (ja) noch n (nein)");
}

TEST(ImModus, DieZeileDesWertsImModus) {
    // Each mode's own row of a value that depends on it; every other row stays itself.
    struct Fall { TParam p; char modus; TParam soll; };
    // The row asked for may belong to another mode than the one wanted, so the way from mirror to
    // window is tried as well as the way back. The centre's distance has two rows and not three:
    // window and floor mode share ZentrumAbstand, and the mirror has ZentrumAbstandS.
    const Fall faelle[] = {
        {TParam::ZentrumRechtsF, 'f', TParam::ZentrumRechtsF}, {TParam::ZentrumRechtsF, 'b', TParam::ZentrumRechtsB},
        {TParam::ZentrumRechtsF, 's', TParam::ZentrumRechtsS}, {TParam::ZentrumRechtsS, 'f', TParam::ZentrumRechtsF},
        {TParam::ZentrumRechtsB, 's', TParam::ZentrumRechtsS}, {TParam::ZentrumHoeheF, 's', TParam::ZentrumHoeheS},
        {TParam::ZentrumHoeheS, 'b', TParam::ZentrumHoeheB},   {TParam::UhrzeitB, 's', TParam::UhrzeitS},
        {TParam::UhrzeitS, 'f', TParam::UhrzeitF},             {TParam::UhrzeitS, 'b', TParam::UhrzeitB},
        {TParam::ZentrumAbstand, 's', TParam::ZentrumAbstandS}, {TParam::ZentrumAbstandS, 'f', TParam::ZentrumAbstand},
        {TParam::ZentrumAbstand, 'b', TParam::ZentrumAbstand}, {TParam::SpiegelNeigung, 'f', TParam::SpiegelNeigung},
        {TParam::GeoBreite, 's', TParam::GeoBreite},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(Parameter(f.p).Schluessel) + " in " + f.modus);
        EXPECT_EQ(ImModus(f.p, f.modus), f.soll);
        // A row of a mode is that mode's, and the window and floor mode give what the planner asks.
        if (f.modus != 's') {
            // This is the form of ImModus that takes a bool, true for the window and false for the
            // floor. A bool cannot name the mirror, which is why mode s is left out.
            EXPECT_EQ(ImModus(f.p, f.modus == 'f'), f.soll);
        }
        // A row whose Modus is 0 belongs to no single mode, so there is no letter to compare.
        if (Parameter(f.soll).Modus != 0 && f.soll != TParam::SpiegelNeigung) {   // the tilt has no other rows
            // The expected letter is the mode asked for, with one exception: ZentrumAbstand serves
            // the floor too but carries the window's letter. So ZentrumAbstand in b expects f,
            // while ZentrumRechtsF in b leads to ZentrumRechtsB and expects b.
            EXPECT_EQ(Parameter(f.soll).Modus, f.modus == 'b' && f.soll == TParam::ZentrumAbstand ? 'f' : f.modus);
        }
    }
}

TEST(Bereichsgrund, SagtWasGemeintIst) {
    struct Fall { TParam p; long double zahl; const char* grund; };
    // An empty reason means that the number is in range. The bounds differ in kind: 0 is refused
    // for the room's width but allowed for the window's distance. NaN must be refused although it
    // is neither below nor above a bound, so a check for being outside would not catch it. Some
    // texts are split after an umlaut because a hex escape swallows the hex digits that follow:
    // the e after \xDF and the c after \xF6 would become part of it.
    const Fall faelle[] = {
        {TParam::GeoBreite, 90.0L, ""},
        {TParam::GeoBreite, -90.0L, ""},
        {TParam::GeoBreite, 90.5L, "Die geografische Breite muss zwischen -90 und 90 Grad liegen."},
        {TParam::GeoLaenge, -180.01L, "Die geografische L\xE4nge muss zwischen -180 und 180 Grad liegen."},
        {TParam::ZimmerBreite, 0.0L, "Die Breite der Fensterseite muss gr\xF6\xDF" "er als 0 m sein."},
        {TParam::ZimmerBreite, 1000.0L, ""},
        {TParam::ZimmerHoehe, 1000.5L, "Die H\xF6he des Zimmers darf h\xF6" "chstens 1000 m sein."},
        {TParam::FensterLinks, 0.0L, ""},
        {TParam::FensterLinks, -0.1L, "Der Abstand muss 0 m oder mehr sein."},
        {TParam::Brennweite, 0.0L, "Die Brennweite muss gr\xF6\xDF" "er als 0 mm sein."},
        {TParam::Brennweite, 100001.0L, "Die Brennweite darf h\xF6" "chstens 100000 mm sein."},
        {TParam::Luftdruck, 299.9L, "Der Luftdruck muss zwischen 300 und 1100 hPa liegen."},
        {TParam::Tage, 0.0L, "Die Zahl der Messtage muss zwischen 1 und 10000000 liegen."},
        {TParam::Tage, 10000000.0L, ""},
        {TParam::Laibung, 10.0L, ""},
        {TParam::Laibung, 0.0L, ""},
        {TParam::Laibung, 10.01L, "Die Tiefe der Laibung muss zwischen 0 und 10 m liegen."},
        {TParam::VordachTiefe, -0.01L, "Die Tiefe des Vordachs muss zwischen 0 und 100 m liegen."},
        {TParam::VordachAbstand, 100.0L, ""},
        {TParam::VordachAbstand, std::numeric_limits<long double>::infinity(),
         "Der Abstand des Vordachs muss zwischen 0 und 100 m liegen."},
        {TParam::Intervall, -2147483648.0L, ""},
        {TParam::GeoBreite, std::nanl(""), "Die geografische Breite muss zwischen -90 und 90 Grad liegen."},
    };
    // The number is narrowed to double for the failure message alone; Bereichsgrund gets the full
    // long double.
    for (const Fall& f : faelle) EXPECT_EQ(Bereichsgrund(Parameter(f.p), f.zahl), f.grund) << static_cast<double>(f.zahl);
}

}  // namespace
