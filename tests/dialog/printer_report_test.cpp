// SPDX-License-Identifier: MIT
// What is read of a printer's own words, which nobody vouches for.
#include "dialog/server/printer_list.h"
#include "dialog/server/printer_questions.h"
#include "tests/support/test.h"

#include <cups/cups.h>

namespace halvern {
namespace {

using Ipp = cups::Ipp;

Ipp newAnswer()
{
    return Ipp(ippNew());
}

void addStrings(const Ipp& answer, ipp_tag_t tag, const char* name, std::vector<const char*> values)
{
    ippAddStrings(answer.get(), IPP_TAG_PRINTER, tag, name, int(values.size()), nullptr, values.data());
}

// A sheet has one length, a roll the range of what may be cut from it.
Ipp tray(int width, int length, const char* source, const char* type, int longest = 0)
{
    Ipp size(ippNew());
    ippAddInteger(size.get(), IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", width);
    if (longest > 0)
        ippAddRange(size.get(), IPP_TAG_ZERO, "y-dimension", length, longest);
    else
        ippAddInteger(size.get(), IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", length);
    Ipp media(ippNew());
    ippAddCollection(media.get(), IPP_TAG_ZERO, "media-size", size.get());
    if (source)
        ippAddString(media.get(), IPP_TAG_ZERO, IPP_TAG_KEYWORD, "media-source", nullptr, source);
    if (type)
        ippAddString(media.get(), IPP_TAG_ZERO, IPP_TAG_KEYWORD, "media-type", nullptr, type);
    return media;
}

Ipp withTrays(const std::vector<Ipp>& trays)
{
    Ipp answer = newAnswer();
    std::vector<const ipp_t*> bare;
    for (const Ipp& one : trays)
        bare.push_back(one.get());
    ippAddCollections(answer.get(), IPP_TAG_PRINTER, "media-col-ready", int(bare.size()), bare.data());
    return answer;
}

} // namespace

TEST(PrinterReport, ReadsTraysAndRollsAndBelievesNoServerThatMakesThemUp)
{
    std::vector<Ipp> trays;
    trays.push_back(tray(10160, 15240, "photo", "photographic-glossy"));
    trays.push_back(tray(10160, 15240, "photo", "photographic-glossy"));
    for (const char* margin :
         {"media-top-margin", "media-bottom-margin", "media-left-margin", "media-right-margin"})
        ippAddInteger(trays.back().get(), IPP_TAG_ZERO, IPP_TAG_INTEGER, margin, 0);
    trays.push_back(tray(61000, 10000, "main-roll", "photographic-matte", 1500000));
    trays.push_back(tray(21000, 29700, nullptr, nullptr));
    trays.push_back(tray(-5, 29700, "main", "stationery"));
    const Ipp answer = withTrays(trays);
    const QList<TrayPaper> told = readReport(answer.get(), true).trays;
    ASSERT_EQ(told.size(), 3) << "with and without margins it is one paper";
    EXPECT_EQ(told[0].source + u' ' + told[0].type, q("photo photographic-glossy"));
    EXPECT_NEAR(told[0].points.width(), 288.0, 0.1);
    EXPECT_TRUE(told[1].isRoll && !told[0].isRoll);
    EXPECT_EQ(readReport(answer.get(), false).trays.size(), 2) << "a size alone is the server's own idea";
    const Ipp simple = newAnswer();
    addStrings(simple, IPP_TAG_KEYWORD, "media-ready", {"iso_a4_210x297mm", "na_\"><b>"});
    EXPECT_EQ(readReport(simple.get(), true).trays.size(), 1);
}

TEST(PrinterReport, TellsSuppliesInWords)
{
    const Ipp markers = newAnswer();
    addStrings(markers, IPP_TAG_NAME, "marker-names", {"Black", "Tri-colour", "", "Maintenance box"});
    addStrings(markers, IPP_TAG_NAME, "marker-colors", {"#000000", "#00FFFF#FF00FF#FFFF00", "cyan", "none"});
    addStrings(markers, IPP_TAG_KEYWORD, "marker-types", {"ink", "ink", "ink", "waste-ink"});
    const int levels[] = {0, 12, -2, 95};
    const int lows[] = {5, 20, 20, 0};
    ippAddIntegers(markers.get(), IPP_TAG_PRINTER, IPP_TAG_INTEGER, "marker-levels", 4, levels);
    ippAddIntegers(markers.get(), IPP_TAG_PRINTER, IPP_TAG_INTEGER, "marker-low-levels", 4, lows);
    const Ipp entries = newAnswer();
    const QByteArray ink = "index=2;class=supplyThatIsConsumed;type=ink;unit=tenthsOfMilliliters;"
                           "maxcapacity=200;level=10;colorantname=cyan;";
    ippAddOctetString(entries.get(), IPP_TAG_PRINTER, "printer-supply", ink.constData(), int(ink.size()));

    const struct {
        const Ipp& answer;
        int place;
        const char* words;
        const char* low; // of a job in black alone
    } cases[] = {
        {markers, 0, "Black: empty", "Black is empty"},
        {markers, 1, "Tri-colour: 12 %, low", ""},
        {markers, 2, "Cyan: not known", ""},
        {markers, 3, "Maintenance box: 95 %, nearly full", "Maintenance box is nearly full (95 %)"},
        {entries, 0, "Cyan: 5 %, low", ""},
    };

    for (const auto& c : cases) {
        const Supply supply = readReport(c.answer.get(), true).supplies.value(c.place);
        EXPECT_EQ(supplyName(supply) + q(": ") + levelText(supply), q(c.words));
        EXPECT_EQ(lowSupplies({supply}, false).remove(QChar(0x2068)).remove(QChar(0x2069)), q(c.low));
    }
    EXPECT_EQ(readReport(markers.get(), true).supplies[1].colours.size(), 3);
}

TEST(PrinterReport, CutsWhatNobodyCouldRead)
{
    const QByteArray longText = QByteArray("\x1b[31m<b>\n") + QByteArray(900, 'x');
    const Ipp answer = newAnswer();
    addStrings(answer, IPP_TAG_NAME, "marker-names", std::vector<const char*>(10000, longText.constData()));
    addStrings(answer, IPP_TAG_KEYWORD, "printer-state-reasons",
               std::vector<const char*>(10000, "door-open"));
    ippAddInteger(answer.get(), IPP_TAG_PRINTER, IPP_TAG_INTEGER, "queued-job-count", -7);
    ippAddInteger(answer.get(), IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", 99);
    ippAddString(answer.get(), IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-is-accepting-jobs", nullptr, "yes");
    const PrinterReport report = readReport(answer.get(), true);
    EXPECT_TRUE(report.isCut);
    EXPECT_LE(report.supplies.size(), 40);
    EXPECT_LE(report.reasons.size(), 40);
    EXPECT_LE(report.supplies[0].name.size(), 90);
    EXPECT_FALSE(report.supplies[0].name.contains(QChar(0x1b)) || report.supplies[0].name.contains(u'\n'));
    EXPECT_EQ(report.jobs, 0);
    EXPECT_EQ(report.state, PrinterState::idle);
    EXPECT_FALSE(report.isAccepting.has_value());
}

TEST(PrinterReport, WhatTheQueueHasHeardOfThePrinterEndsWithItsOwnAnswer)
{
    PrinterInfo listed;
    listed.reasons = {q("media-empty-error"), q("paused"), q("offline-report")};
    PrinterReport queue;
    queue.isThere = true;
    queue.state = listed.state = PrinterState::stopped;
    queue.reasons = listed.reasons;
    PrinterReport printer;
    printer.isThere = printer.isOwn = true;
    printer.reasons = {q("door-open-error")};
    const PrinterReport both = merged(queue, printer);
    EXPECT_EQ(both.reasons, QStringList({q("paused"), q("door-open-error")}));
    EXPECT_EQ(withReport(listed, both).reasons, both.reasons);
    EXPECT_EQ(withReport(listed, merged(queue, {})).reasons, listed.reasons);
}

TEST(PrinterReport, AsksOnlyPrintersThatSpeakItAndWithoutAPassword)
{
    const struct {
        const char* device;
        const char* uri; // empty: not asked
    } cases[] = {
        {"ipp://printer.local/ipp/print", "ipp://printer.local:631/ipp/print"},
        {"ipps://me:secret@10.0.0.7:443/ipp/print?waitjob=false", "ipps://10.0.0.7:443/ipp/print"},
        {"socket://10.0.0.7:9100", ""},
        {"halvern://virtual/Tessarin", ""},
        {"ipp://", ""},
        {"dnssd://B._pdl-datastream._tcp.local/", ""},
        {"ipp://Some%20Printer._ipp._tcp.local/", "ipp://Some%20Printer._ipp._tcp.local/"}, // to be looked up
        {"", ""},
    };

    for (const auto& c : cases) {
        const std::optional<PrinterPlace> place = printerPlace(q(c.device));
        EXPECT_EQ(place ? QString::fromUtf8(place->uri) : QString(), q(c.uri)) << c.device;
    }
}

TEST(PrinterReport, ListsAPrinterThatWasFoundOnlyIfItHasNoQueue)
{
    const auto printer = [](const char* name, const char* uri, const char* uuid = "") {
        PrinterInfo info;
        info.name = q(name);
        info.deviceUri = q(uri);
        info.uuid = uuidIn(q(uuid));
        return info;
    };
    const char* uuid = "urn:uuid:769844bb-5713-3823-5009-e46ca9c8c3f3";
    PrinterInfo temporary = printer("Aa", "ipp://d.local/ipp/print");
    temporary.isTemporary = true;
    const std::vector<PrinterInfo> all = withDiscovered(
        {temporary, printer("Upstairs", "ipps://a.local:631/ipp/print", uuid),
         printer("Old", "dnssd://B._ipp._tcp.local/?uuid=769844BB-5713-3823-5009-E46CA9C8C3F4")},
        {printer("A_1", "ipps://other.local/x", uuid), printer("A_2", "ipp://A.local:631/ipp/print/"),
         printer("B", "dnssd://B2._ipp._tcp.local/", "urn:uuid:769844bb-5713-3823-5009-e46ca9c8c3f4"),
         printer("Old", "ipp://c.local/ipp/print"), printer("New", "ipp://e.local/ipp/print"),
         printer("New_2", "ipp://e.local/ipp/print")});
    QStringList names;
    for (const PrinterInfo& info : all)
        names.append(info.name);
    EXPECT_EQ(names.join(u' '), q("Upstairs Old Aa New"));
}

TEST(PrinterReport, TheOnlyPrinterIsTheUsualOneAndOfSeveralTheServersDefault)
{
    std::vector<PrinterInfo> printers(1);
    printers.front().name = q("Only");
    EXPECT_EQ(usualPrinter({}, printers), q("Only"));
    EXPECT_EQ(usualPrinter(q("Gone"), printers), q("Only"));
    printers.emplace_back().name = q("Other");
    EXPECT_EQ(usualPrinter({}, printers), QString()) << "nobody has said which";
    EXPECT_EQ(usualPrinter(q("Other"), printers), q("Other"));
}

} // namespace halvern
