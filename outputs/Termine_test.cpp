// The calendar's events: which days, and what lets a calendar take a later export of the same
// plan as the revision of the events it holds.

#include "outputs/Termine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "room/Format.h"
#include "room/Messreihe.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace raum;
using namespace ausgaben;

namespace {

// Instants worked out by hand: 2025-01-01 0 h UTC is 55 years after 1970 with 14 leap days;
// 2027-03-01 12 h UTC 57 years with 14 leap days, January's 31 and February's 28 days later.
constexpr std::time_t Jahr2025 = 1735689600;
static_assert(Jahr2025 == (55LL * 365 + 14) * 86400);
constexpr std::time_t Maerz2027 = 1803902400;
static_assert(Maerz2027 == (57LL * 365 + 14 + 31 + 28) * 86400 + 12 * 3600);

TEST(Folgenummer, SekundenSeit2025) {
    struct Fall { const char* was; std::time_t jetzt; std::int32_t folge; };
    const Fall faelle[] = {
        {"the first second of 2025", Jahr2025, 0},
        {"a clock set before it", Jahr2025 - 3600, 0},
        {"a day later", Jahr2025 + 86400, 86400},
        {"2027-03-01 12:00 UTC", Maerz2027, 68212800},
        {"the last second it counts", Jahr2025 + std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max()},
        {"beyond", Jahr2025 + 4000000000LL, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Folgenummer(f.jetzt), f.folge);
    }
}

TEST(NaechsteFolgenummer, ZaehltAuchInDerselbenSekundeHoeher) {
    // The kept count: the seconds since 2025, or one more than the last where that is as high;
    // kept in the state folder, which is made where missing. A file that is no number, a folder
    // in its place and no state folder at all give the seconds alone.
    char muster[] = "/tmp/analemma-folge-XXXXXX";
    ASSERT_NE(::mkdtemp(muster), nullptr);
    const std::filesystem::path ordner = muster;
    const auto lies = [](const std::string& datei) {
        std::ifstream ein(datei);
        return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    };
    const std::string vorher = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    setenv("XDG_STATE_HOME", (ordner / "zustand").c_str(), 1);
    EXPECT_EQ(Folgedatei(), (ordner / "zustand" / "analemma" / "kalenderfolge").string());
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 68212800);
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 68212801);   // the same second
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 68212802);
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027 + 10), 68212810);   // later: the seconds again
    EXPECT_EQ(lies(Folgedatei()), "68212810\n");
    // A floor above the seconds (an old calendar's highest SEQUENCE and one): taken, and kept.
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027, 70000000), 70000000);
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 70000001);
    EXPECT_EQ(lies(Folgedatei()), "70000001\n");
    // Twenty processes at once, in the same second: twenty numbers, one after the other.
    std::filesystem::remove(Folgedatei());
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    std::vector<pid_t> kinder;
    for (int k = 0; k < 20; ++k) {
        const pid_t kind = fork();
        if (kind == 0) {
            const std::int32_t folge = NaechsteFolgenummer(Maerz2027);
            _exit(write(rohr[1], &folge, sizeof folge) == sizeof folge ? 0 : 1);
        }
        kinder.push_back(kind);
    }
    close(rohr[1]);
    for (const pid_t kind : kinder) waitpid(kind, nullptr, 0);
    std::set<std::int32_t> folgen;
    std::int32_t folge = 0;
    while (read(rohr[0], &folge, sizeof folge) == sizeof folge) folgen.insert(folge);
    close(rohr[0]);
    std::set<std::int32_t> soll;
    for (std::int32_t n = 68212800; n < 68212820; ++n) soll.insert(n);
    EXPECT_EQ(folgen, soll);
    std::ofstream(Folgedatei()) << "viele\n";
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 68212800);
    std::filesystem::remove(Folgedatei());
    std::filesystem::create_directory(Folgedatei());
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 68212800);
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 68212800);
    // A FIFO in its place is neither read nor written (either would wait for the other end).
    std::filesystem::remove(Folgedatei());
    ASSERT_EQ(mkfifo(Folgedatei().c_str(), 0600), 0);
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 68212800);
    setenv("XDG_STATE_HOME", "relativ", 1);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("HOME");
    EXPECT_EQ(Folgedatei(), "");
    EXPECT_EQ(NaechsteFolgenummer(Maerz2027), 68212800);
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
    if (vorher.empty()) unsetenv("XDG_STATE_HOME");
    else setenv("XDG_STATE_HOME", vorher.c_str(), 1);
    std::filesystem::remove_all(ordner);
}

TEST(Reihenkennung, DieKennungDesPlansSonstOrtZimmerUndModus) {
    TAnordnung a = Vorgabezimmer(true);
    a.Kennung = "0123456789abcdef";
    EXPECT_EQ(Reihenkennung(a), "0123456789abcdef");
    a.Kennung = "";
    const std::string ohne = Reihenkennung(a);
    EXPECT_TRUE(IstKennung(ohne)) << ohne;
    TAnordnung b = a;
    b.ZentrumHoehe += 0.01L;
    b.Uhrzeit = 13.45L;
    b.Start = {1, 1, 2027};
    b.Intervall = 3;
    b.MitRefraktion = true;
    // A distance without a house and a horizon of zeros shade nothing: the same series.
    b.GegenueberAbstand = 20.0L;
    b.Horizont = std::make_shared<const THorizont>(THorizont{{-1.0L, 0.0L}, {1.0L, 0.0L}});
    EXPECT_EQ(Reihenkennung(b), ohne);
    for (const auto& [was, aendern] :
         {std::pair<const char*, void (*)(TAnordnung&)>{"latitude", [](TAnordnung& x) { x.GeoBreite += 0.001L; }},
          {"room", [](TAnordnung& x) { x.ZimmerTiefe += 0.01L; }},
          {"window", [](TAnordnung& x) { x.FensterLinks += 0.01L; }},
          {"mode", [](TAnordnung& x) { x.AufsFenster = false; }},
          {"mirror", [](TAnordnung& x) { x.AufsFenster = false, x.MitSpiegel = true; }},
          {"reveal", [](TAnordnung& x) { x.Laibung = 0.2L; }},
          {"left side wall", [](TAnordnung& x) { x.SeitenwandLinks = 1.0L; }},
          {"right side wall", [](TAnordnung& x) { x.SeitenwandRechts = 1.0L; }},
          {"house opposite", [](TAnordnung& x) { x.GegenueberHoehe = 9.0L, x.GegenueberAbstand = 15.0L; }},
          {"horizon", [](TAnordnung& x) {
               x.Horizont = std::make_shared<const THorizont>(THorizont{{-1.0L, 0.0L}, {1.0L, 0.1L}});
           }}}) {
        SCOPED_TRACE(was);
        TAnordnung c = a;
        aendern(c);
        EXPECT_NE(Reihenkennung(c), ohne);
    }
    // The mirror is a mode of its own, not the floor's; its place and tilt are corrected like a
    // mark's and keep the series.
    TAnordnung boden = a, spiegel = a;
    boden.AufsFenster = spiegel.AufsFenster = false;
    spiegel.MitSpiegel = true;
    EXPECT_NE(Reihenkennung(spiegel), Reihenkennung(boden));
    TAnordnung geneigt = spiegel;
    geneigt.SpiegelNeigung = 0.2L;
    geneigt.ZentrumAbstand = 0.3L;
    EXPECT_EQ(Reihenkennung(geneigt), Reihenkennung(spiegel));
}

TEST(Kalendertext, JeMarkiertemTagEinTerminMitDerZeitDesSchreibens) {
    // The default window arrangement for a year from 22.12.2026, written at 2027-03-01 12:00 UTC.
    TAnordnung a = Vorgabezimmer(true);
    a.Kennung = "00c0ffee0123abcd";
    const std::vector<TMesstag> tage = Messreihe(SzeneAufbauen(a), 73);
    std::size_t markiert = 0, sichtbar = 0;
    for (const TMesstag& tag : tage) {
        markiert += Markiert(tag);
        sichtbar += tag.SonneSichtbar;
        EXPECT_EQ(ImKalender(tag, false), Markiert(tag));
        EXPECT_EQ(ImKalender(tag, true), tag.SonneSichtbar);
    }
    const auto zaehle = [](const std::string& text, const std::string& muster) {
        const std::regex r(muster);
        return static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), r), {}));
    };
    for (const bool alle : {false, true}) {
        SCOPED_TRACE(alle ? "every day with the Sun" : "the marked days");
        const std::string text = Kalendertext(a, tage, alle, Maerz2027, Folgenummer(Maerz2027));
        const std::size_t termine = alle ? sichtbar : markiert;
        EXPECT_EQ(zaehle(text, "BEGIN:VEVENT\r\n"), termine);
        EXPECT_EQ(zaehle(text, "\r\nSEQUENCE:68212800\r\n"), termine);
        EXPECT_EQ(zaehle(text, "\r\nDTSTAMP:20270301T120000Z\r\n"), termine);
        EXPECT_EQ(zaehle(text, "\r\nLAST-MODIFIED:20270301T120000Z\r\n"), termine);
        EXPECT_EQ(zaehle(text, "\r\nUID:[0-9]{8}-00c0ffee0123abcd@analemma\r\n"), termine);
        EXPECT_NE(text.find("\r\nUID:20261222-00c0ffee0123abcd@analemma\r\n"), std::string::npos);   // the CET date
    }
}

TEST(AlteTermine, NurDieDesProgrammsInSeinerForm) {
    // A calendar of this program's PRODID: the events with a UID of its form and DTSTART and DTEND
    // in UTC, each UID once; another program's calendar and no calendar give none.
    const std::string kopf = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//analemma//Messtage der Analemma//DE\r\n";
    const auto termin = [](const std::string& uid, const std::string& beginn, const std::string& mehr) {
        return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART" + beginn +
               "\r\nDTEND:20270114T124000Z\r\n" + mehr + "END:VEVENT\r\n";
    };
    const std::string text = kopf + termin("20270114-00c0ffee0123abcd@analemma", ":20270114T123000Z", "SEQUENCE:7\r\n") +
                             termin("20270121-00c0ffee0123abcd@analemma", ":20270121T123000Z", "STATUS:CANCELLED\r\n") +
                             termin("20270114-00c0ffee0123abcd@analemma", ":20270114T123000Z", "") +   // twice
                             termin("20270128-00C0FFEE0123ABCD@analemma", ":20270128T123000Z", "") +   // not its form
                             termin("20270204-00c0ffee0123abcd@example.org", ":20270204T123000Z", "") +
                             termin("20270211-00c0ffee0123abcd@analemma", ";TZID=Europe/Berlin:20270211T133000", "") +
                             "END:VCALENDAR\r\n";
    const std::vector<TAlterTermin> alte = AlteTermine(text);
    ASSERT_EQ(alte.size(), 2u);
    EXPECT_EQ(alte[0].Uid, "20270114-00c0ffee0123abcd@analemma");
    EXPECT_EQ(alte[0].Datum.Tag, 14);
    EXPECT_EQ(alte[0].Datum.Monat, 1);
    EXPECT_EQ(alte[0].Datum.Jahr, 2027);
    EXPECT_EQ(alte[0].Beginn, "20270114T123000Z");
    EXPECT_EQ(alte[0].Ende, "20270114T124000Z");
    EXPECT_EQ(alte[0].Folge, 7);
    EXPECT_FALSE(alte[0].Abgesagt);
    EXPECT_EQ(alte[1].Uid, "20270121-00c0ffee0123abcd@analemma");
    EXPECT_TRUE(alte[1].Abgesagt);
    std::string fremd = text;
    fremd.replace(fremd.find("-//analemma//"), 13, "-//anderes//");
    EXPECT_TRUE(AlteTermine(fremd).empty());
    EXPECT_TRUE(AlteTermine("").empty());
    EXPECT_TRUE(AlteTermine("Datum;Rechts_cm;Hoch_cm\n").empty());
}

TEST(Kalendertext, AbgesagteTermineKommenMitIhrerUidWieder) {
    // The events to cancel follow the days' events: their UID and time, cancelled, the calendar's
    // SEQUENCE and time of writing, and no alarm; the words say why.
    TAnordnung a = Vorgabezimmer(true);
    a.Kennung = "00c0ffee0123abcd";
    const std::vector<TMesstag> tage = Messreihe(SzeneAufbauen(a), 5);
    TAlterTermin eigen{"20300101-00c0ffee0123abcd@analemma", {1, 1, 2030}, "20300101T123000Z", "20300101T124000Z", 9, false};
    TAlterTermin fremd{"20300102-0123456789abcdef@analemma", {2, 1, 2030}, "20300102T123000Z", "20300102T124000Z", 9, false};
    const std::string text = Kalendertext(a, tage, false, Maerz2027, 68212800, {eigen, fremd});
    std::vector<TAlterTermin> gelesen = AlteTermine(text);
    std::size_t abgesagt = 0;
    for (const TAlterTermin& t : gelesen) {
        if (!t.Abgesagt) continue;
        ++abgesagt;
        EXPECT_EQ(t.Folge, 68212800);
        EXPECT_TRUE(t.Uid == eigen.Uid || t.Uid == fremd.Uid) << t.Uid;
        EXPECT_EQ(t.Beginn, t.Uid == eigen.Uid ? eigen.Beginn : fremd.Beginn);
    }
    EXPECT_EQ(abgesagt, 2u);
    EXPECT_EQ(gelesen.size(), TerminUids(a, tage, false).size() + 2);
    // Each cancelled event, as written (its lines unfolded): no alarm, the status, the words.
    std::string offen = text;
    for (std::size_t i; (i = offen.find("\r\n ")) != std::string::npos;) offen.erase(i, 3);
    for (const TAlterTermin& t : {eigen, fremd}) {
        SCOPED_TRACE(t.Uid);
        const std::size_t anfang = offen.find("UID:" + t.Uid);
        ASSERT_NE(anfang, std::string::npos);
        const std::string termin = offen.substr(anfang, offen.find("END:VEVENT", anfang) - anfang);
        EXPECT_EQ(termin.find("VALARM"), std::string::npos);
        EXPECT_NE(termin.find("STATUS:CANCELLED"), std::string::npos);
        EXPECT_NE(termin.find("DTSTAMP:20270301T120000Z"), std::string::npos);
        EXPECT_NE(termin.find("SUMMARY:Analemma: Messung am " + Datumstext(t.Datum) + " abgesagt"), std::string::npos);
        EXPECT_NE(termin.find(t.Uid == eigen.Uid ? "keinen Punkt mehr" : "einen neuen Termin"), std::string::npos) << termin;
    }
}

TEST(KalenderPruefen, EinKalenderHaeltEinenTermin) {
    // At 0.30 CET no day sees the Sun; at 8.00 in December the Sun stands too far east for the
    // pane of the default room, but is seen from the room.
    TAnordnung a = Vorgabezimmer(true);
    a.Uhrzeit = 0.30L;
    EXPECT_EQ(KalenderPruefen(Messreihe(SzeneAufbauen(a), 10), true),
              "An keinem Messtag ist die Sonne zu sehen; der Kalender bliebe leer.");
    a.Uhrzeit = 8.45L;
    a.Intervall = 1;
    const std::vector<TMesstag> tage = Messreihe(SzeneAufbauen(a), 10);
    bool sichtbar = false, markiert = false;
    for (const TMesstag& tag : tage) {
        sichtbar = sichtbar || tag.SonneSichtbar;
        markiert = markiert || Markiert(tag);
    }
    ASSERT_TRUE(sichtbar && !markiert) << "the case needs days that see the Sun and none marked";
    EXPECT_EQ(KalenderPruefen(tage, true), "");
    EXPECT_EQ(KalenderPruefen(tage, false),
              "Kein Messtag bekommt seinen Punkt (die Sonne zu sehen und der Punkt auf der Scheibe, dem Boden oder einer Wand); der "
              "Kalender bliebe leer. --kalender-alle nimmt jeden Tag, an dem die Sonne zu sehen ist.");
    // A mirror tilted up 45 degrees throws the light of every day back out through the tall pane:
    // it sees the Sun and marks nothing, and the refusal names the surfaces a mirror's light
    // falls on.
    TAnordnung spiegel = Spiegelzimmer();
    spiegel.SpiegelNeigung = GradZuBogen(45.0L);
    const std::vector<TMesstag> hinaus = Messreihe(SzeneAufbauen(spiegel), 10);
    ASSERT_TRUE(std::all_of(hinaus.begin(), hinaus.end(), [](const TMesstag& t) { return t.SonneSichtbar && !Markiert(t); }));
    EXPECT_EQ(KalenderPruefen(hinaus, false, true),
              "Kein Messtag bekommt seinen Punkt (die Sonne zu sehen und der Punkt an der Decke, an einer Wand oder auf dem "
              "Boden); der Kalender bliebe leer. --kalender-alle nimmt jeden Tag, an dem die Sonne zu sehen ist.");
    EXPECT_EQ(KalenderPruefen(hinaus, true, true), "");
}

}  // namespace
