#include "channels/channel_form/channel_form.h"

#include <gtest/gtest.h>

namespace {

QStringList split(const char *texts) { return QString::fromUtf8(texts).split(u'|', Qt::SkipEmptyParts); }

// Bands 0 and 2 over their full fixed range, band 1 not configured.
BandTable bandsZeroAndTwo()
{
    BandTable bands;
    bands.low[1] = bands.high[1] = 0;
    return bands;
}

ChannelFormLists lists()
{
    ChannelFormLists l;
    l.contacts.add(QStringLiteral("None"), 0);
    l.contacts.add(QStringLiteral("Name 10"), 10);
    l.contacts.add(QStringLiteral("Name 1"), 1);
    l.encryptKeys.add(QStringLiteral("None"), 0);
    l.groupLists.add(QStringLiteral("None"), 0);
    l.groupLists.add(QStringLiteral("3"), 3);
    l.colorCodes.add(QStringLiteral("Auto"), 255);
    return l;
}

// A channel in use as the dialog shows it after a load.
ChannelForm loaded(const char *rx, const char *tx)
{
    ChannelRecord r = channelDefaultsRecord();
    r.rxFreq = textToFrequency(QString::fromLatin1(rx));
    r.txFreq = *tx ? textToFrequency(QString::fromLatin1(tx)) : std::nullopt;
    r.channelType = chan::kTypeAnalog;
    ChannelForm f = initialChannelForm();
    loadChannelForm(f, r, QStringLiteral("A"), lists());
    return f;
}

} // namespace

// What the lists of the analog group offer by signal type, receive tone and signal system.
TEST(ChannelForm, DependentLists)
{
    struct Case {
        int signalType;
        const char *rxTone;
        int system;   // selection in the system list
        const char *sql, *busy, *systems, *ptt;
    };
    const Case cases[] = {
        {0, "None", 0, "Carrier", "Off|Carrier", "None", "None|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4"},
        {0, "88.5", 0, "Carrier|Tone", "Off|Carrier|CTC/DCS", "None", "None|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4"},
        {1, "None", -1, "Carrier|Signal", "Off|Carrier", "", "None|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4"},
        {2, "D023N", 3, "Carrier|Tone|Signal|Signal and Tone|Signal or Tone", "Off|Carrier|CTC/DCS", "None|1|2|3|4",
         "None|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4"},
        {3, "None", 0, "Carrier|Signal", "Off|Carrier", "None|1|2|3|4", "None|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4"},
        {3, "None", 2, "Carrier|Signal", "Off|Carrier", "None|1|2|3|4",
         "None|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4|5 Tone"},
        // No signal type selected counts as a signal; an empty tone text counts as a tone.
        {-1, "", 0, "Carrier|Tone|Signal|Signal and Tone|Signal or Tone", "Off|Carrier|CTC/DCS", "None",
         "None|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.signalType << " " << c.rxTone << " " << c.system);
        const QString tone = QString::fromLatin1(c.rxTone);
        EXPECT_EQ(FillSqlModeList(ToneSignalState(c.signalType, tone), QString()).entries, split(c.sql));
        EXPECT_EQ(FillBusyLockList(tone, tone, 0).entries, split(c.busy));
        EXPECT_EQ(FillSignalSystemList(c.signalType).entries, split(c.systems));
        ListChoice ptt{split("None|PTT ID 1|PTT ID 2|PTT ID 3|PTT ID 4|5 Tone"), 5};
        ptt = UpdatePttIdList(ptt, c.signalType, c.system);
        ptt = UpdatePttIdList(ptt, c.signalType, c.system);   // once is enough: no second "5 Tone"
        EXPECT_EQ(ptt.entries, split(c.ptt));
        EXPECT_EQ(ptt.selected, ptt.entries.size() == 6 ? 5 : 0);
    }
}

// Rebuilt lists keep what was chosen when they still offer it, by the whole text.
TEST(ChannelForm, RebuiltListsKeepTheChoiceByExactText)
{
    EXPECT_EQ(FillSqlModeList(3, QStringLiteral("Signal or Tone")).text(), QStringLiteral("Signal or Tone"));
    EXPECT_EQ(FillSqlModeList(1, QStringLiteral("Signal or Tone")).text(), QStringLiteral("Carrier"));
    EXPECT_EQ(FillSqlModeList(3, QStringLiteral("Signal")).text(), QStringLiteral("Signal"));
    EXPECT_EQ(FillBusyLockList(QStringLiteral("67.0"), QString(), 2).selected, 2);
    EXPECT_EQ(FillBusyLockList(QStringLiteral("None"), QString(), 2).selected, 0);
}

// A stored value selects its entry exactly; one the list does not hold selects "None"/"Auto"/"Off".
TEST(ChannelForm, LoadSelectsStoredValuesExactly)
{
    struct Case { const char *what; int contact, groupList, colour, system, ptt, analogBusy; int expect[6]; };
    const Case cases[] = {
        {"contact 1 is Name 1, not Name 10", 1, 3, 5, 2, 5, 2, {2, 1, 6, 2, 5, 2}},
        {"contact 10", 10, 0, 255, 4, 0, 1, {1, 0, 0, 4, 0, 1}},
        {"values outside the lists", 65, 4, 64, 5, 6, 3, {0, 0, 0, 0, 0, 0}},
        {"contact 0xFF", 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, {0, 0, 0, 0, 0, 0}},
    };
    ChannelFormLists l = lists();
    for (int c = 0; c < 64; ++c)
        l.colorCodes.add(QString::number(c), c);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ChannelRecord r = channelDefaultsRecord();
        r.rxFreq = r.txFreq = 14500000;
        r.signalType = 3;
        r.rxTone = {0x70, 0x06};
        r.contact = c.contact;
        r.rxGroupList = c.groupList;
        r.rxColorCode = c.colour;
        r.signalSystem = c.system;
        r.pttId = c.ptt;
        r.analogBusyLock = c.analogBusy;
        ChannelForm f = initialChannelForm();
        loadChannelForm(f, r, QString(), l);
        const int got[6] = {f.contact, f.groupList, f.rxColor, f.signalSystem.selected, f.pttId.selected,
                            f.analogBusy.selected};
        EXPECT_EQ(std::vector<int>(got, got + 6), std::vector<int>(c.expect, c.expect + 6));
    }
}

TEST(ChannelForm, DialogFrequencyCommits)
{
    struct Case {
        const char *what;
        const char *rx, *tx;      // loaded ("" rx: a channel not in use)
        int channel;
        bool receive;             // which field is left
        const char *typed;
        const char *rxAfter, *txAfter;
    };
    const Case cases[] = {
        {"Rx into another band: Tx follows", "145.00000", "145.00000", 5, true, "435", "435.00000", "435.00000"},
        {"Rx within the band: Tx stays", "145.00000", "145.60000", 5, true, "146.0123", "146.01000", "145.60000"},
        {"Rx outside every band: first band's lower limit", "145.00000", "145.00000", 5, true, "200", "136.00000",
         "145.00000"},
        {"Rx of channel 1 emptied: restored", "145.00000", "145.00000", 1, true, "", "145.00000", "145.00000"},
        {"Rx of channel 5 emptied: not in use", "145.00000", "145.00000", 5, true, "", "", ""},
        {"Tx within the band: Rx stays", "145.00000", "145.00000", 5, false, "146", "145.00000", "146.00000"},
        {"Tx into another band: Rx follows", "145.00000", "145.00000", 5, false, "435", "435.00000", "435.00000"},
        {"Tx emptied: the previous Tx, Rx stays in its band", "435.00000", "435.10000", 5, false, "", "435.00000",
         "435.10000"},
        {"Tx emptied on a channel without Tx: stays empty", "435.00000", "", 5, false, "", "435.00000", ""},
    };
    const BandTable bands = bandsZeroAndTwo();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ChannelForm f = loaded(c.rx, c.tx);
        (c.receive ? f.rx : f.tx) = QString::fromLatin1(c.typed);
        if (c.receive)
            commitDialogRx(f, c.channel, lists(), bands);
        else
            commitDialogTx(f, bands);
        EXPECT_EQ(f.rx, QString::fromLatin1(c.rxAfter));
        EXPECT_EQ(f.tx, QString::fromLatin1(c.txAfter));
        EXPECT_EQ(f.lastRx, f.rx);
        EXPECT_EQ(f.inUse, !f.rx.isEmpty());
    }

    // With no band configured a typed frequency is kept, rounded onto the raster.
    ChannelForm f = loaded("145.00000", "145.00000");
    f.rx = QStringLiteral("500.0123");
    commitDialogRx(f, 5, lists(), BandTable{{0, 0, 0}, {0, 0, 0}, {false, false, false}});
    EXPECT_EQ(f.rx, QStringLiteral("500.01000"));
}

// A tone field shows what it stores: a CTCSS text as the tone it stores, and a text holding a "D"
// that is no DCS form gives back the tone of the last load or commit, at a commit and at a store.
TEST(ChannelForm, ToneFieldsShowWhatTheyStore)
{
    struct Case { const char *typed, *shown; ToneCode stored; };
    constexpr Case cases[] = {
        {"125.025", "125.0", {0x50, 0x12}}, {"88.50", "88.5", {0x85, 0x08}}, {"d25", "D025N", {0x25, 0x80}},
        {"95.0d", "67.0", {0x70, 0x06}},    {"abcd", "67.0", {0x70, 0x06}},  {"", "None", kNoTone},
    };
    ChannelRecord r = channelDefaultsRecord();
    r.rxFreq = r.txFreq = 14500000;
    r.channelType = chan::kTypeAnalog;
    r.rxTone = r.txTone = {0x70, 0x06};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        for (bool receive : {true, false}) {
            ChannelForm f = initialChannelForm();
            loadChannelForm(f, r, QString(), lists());
            QString &tone = receive ? f.rxTone : f.txTone;
            tone = QString::fromLatin1(c.typed);
            ChannelRecord unCommitted = r;
            storeChannelForm(f, lists(), unCommitted);
            EXPECT_EQ(receive ? unCommitted.rxTone : unCommitted.txTone, c.stored);
            commitTone(f, receive);
            EXPECT_EQ(tone, QString::fromLatin1(c.shown));
            ChannelRecord stored = r;
            storeChannelForm(f, lists(), stored);
            EXPECT_EQ(receive ? stored.rxTone : stored.txTone, c.stored);
            EXPECT_EQ(ToneCodeToText(receive ? stored.rxTone : stored.txTone), tone);
        }
    }

    // The previous tone is the last one committed, not the one loaded.
    ChannelForm f = initialChannelForm();
    loadChannelForm(f, r, QString(), lists());
    f.rxTone = QStringLiteral("d25");
    commitTone(f, true);
    f.rxTone = QStringLiteral("95.0d");
    commitTone(f, true);
    EXPECT_EQ(f.rxTone, QStringLiteral("D025N"));
}

// A receive frequency typed into a channel not in use creates it with the new-channel values, and
// the lists that depend on signal and tones are rebuilt for them (not left as the last channel's).
TEST(ChannelForm, NewChannelDefaultsRebuildTheDependentLists)
{
    ChannelForm f = initialChannelForm();
    ChannelRecord previous = channelDefaultsRecord();
    previous.rxFreq = previous.txFreq = 14500000;
    previous.signalType = 3;
    previous.signalSystem = 2;
    previous.pttId = 5;
    previous.rxTone = {0x70, 0x06};
    previous.squelchMode = 4;
    loadChannelForm(f, previous, QString(), lists());
    ASSERT_EQ(f.pttId.entries.size(), 6);
    ASSERT_EQ(f.sqlMode.text(), QStringLiteral("Signal or Tone"));

    clearChannelForm(f);
    f.lastRx.clear();
    f.rx = QStringLiteral("145.0");
    commitDialogRx(f, 7, lists(), bandsZeroAndTwo());
    EXPECT_TRUE(f.inUse);
    EXPECT_EQ(f.rx, QStringLiteral("145.00000"));
    EXPECT_EQ(f.tx, QStringLiteral("145.00000"));
    EXPECT_EQ(f.alias, QStringLiteral("CH 7"));
    EXPECT_EQ(f.channelType, chan::kTypeDigital);
    EXPECT_EQ(f.power, 1);
    EXPECT_TRUE(f.scan);
    EXPECT_EQ(f.displayMode, 0);
    EXPECT_EQ(f.rxTone, QStringLiteral("None"));
    EXPECT_EQ(f.contact, 1);     // the first contact in display order
    EXPECT_EQ(f.groupList, 1);   // the first group list in use
    EXPECT_EQ(f.rxColor, 0);
    EXPECT_EQ(f.sqlMode, (ListChoice{{QStringLiteral("Carrier")}, 0}));
    EXPECT_EQ(f.analogBusy, (ListChoice{split("Off|Carrier"), 0}));
    EXPECT_EQ(f.signalSystem, (ListChoice{{QStringLiteral("None")}, 0}));
    EXPECT_EQ(f.pttId.entries.size(), 5);
    EXPECT_EQ(f.pttId.selected, 0);
    EXPECT_EQ(f.lastSignalType, 0);
}

// A signal type chosen by any means counts once it differs from the type the lists were built
// for; a load sets that type, so the first change after it is never missed.
TEST(ChannelForm, SignalTypeChangesAfterLoad)
{
    ChannelForm f = loaded("145.00000", "145.00000");
    ASSERT_EQ(f.lastSignalType, 0);
    f.signalType = 2;
    signalTypeChanged(f);
    EXPECT_EQ(f.signalSystem, (ListChoice{split("None|1|2|3|4"), 0}));
    f.signalType = 1;
    signalTypeChanged(f);
    EXPECT_EQ(f.signalSystem, (ListChoice{{}, -1}));
    EXPECT_EQ(f.sqlMode.entries, split("Carrier|Signal"));

    // Choosing the same type again changes nothing.
    f.signalSystem = ListChoice{{QStringLiteral("X")}, 0};
    signalTypeChanged(f);
    EXPECT_EQ(f.signalSystem.entries, QStringList{QStringLiteral("X")});
}

TEST(ChannelForm, ReverseAndTalkAroundExcludeEachOther)
{
    ChannelForm f = loaded("145.00000", "145.00000");
    f.talkAround = true;
    f.reverse = true;
    reverseClicked(f);
    EXPECT_FALSE(f.talkAround);
    f.talkAround = true;
    talkAroundClicked(f);
    EXPECT_FALSE(f.reverse);
}

TEST(ChannelForm, ChannelNumbers)
{
    struct Case { int n, delta, stepped; };
    constexpr Case steps[] = {{1, -1, 256}, {256, 1, 1}, {5, 1, 6}, {5, -1, 4}, {0, 1, 1}, {0, -1, 256}, {300, 1, 1}};
    for (const auto &c : steps) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.delta);
        EXPECT_EQ(steppedChannelNumber(c.n, c.delta), c.stepped);
    }
    struct Typed { int n, kept; };
    constexpr Typed typed[] = {{0, 1}, {300, 256}, {17, 17}, {-4, 1}};
    for (const auto &c : typed)
        EXPECT_EQ(clampChannelNumber(c.n), c.kept) << c.n;
}
