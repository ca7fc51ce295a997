#pragma once

#include "image/image.h"
#include "variants/text_codec.h"

#include <QString>

namespace radiolink {
struct LinkPlan;
}
struct IdentityLayout;
struct KeyRules;
struct OptionRules;
struct AlarmPageRules;
struct ChannelListRules;
struct ChannelGridRules;
struct BandDialogRules;
struct InboxRules;
namespace twoTone {
struct TwoToneRules;
}

// The built-in access codes of the hidden commands (their settings start with these), and whether the
// band editing code must be typed in its own letter case.
struct AccessCodeDefaults
{
    const char *profession;
    const char *workMode;
    const char *bandEdit;
    bool bandEditMatchesCase;
};

// Everything in which program-zh behaves differently from program goes through this interface.
// Exactly one implementation is linked into each executable (variants/en or variants/zh).
class Variant
{
public:
    virtual ~Variant() = default;

    // Code page of the text bytes in the image.
    virtual const TextCodec &textCodec() const = 0;

    // Qt translation of the program's own texts (a resource path), empty for none; and the locale
    // whose translation of Qt's own dialogs is loaded, empty for none.
    virtual QString translationFile() const = 0;
    virtual QString qtLocale() const = 0;

    // Feature tests on [Setup] CompanyIndex.
    virtual bool offersGps(int companyIndex) const = 0;

    // The folders created beside the executable at start-up.
    virtual bool usesImageDir() const = 0;

    // Whether out-of-range fields are restored from the default image.
    virtual bool validatesImage() const = 0;

    // Program menu item that starts the external adjustment program.
    virtual bool offersAdjust() const = 0;

    // File > New: the caption of its question, given the model name.
    virtual QString newFileCaption(const QString &modelName) const = 0;

    // The identity block's model field, which StoreModelName fills from [Setup] Model.
    virtual ImageField identityModelField() const = 0;
    // Where the radios of this build keep the fields of their identity block (the model field
    // among them).
    virtual const IdentityLayout &identityLayout() const = 0;

    // What the link moves to and from the radio, and what it tells the user.
    virtual const radiolink::LinkPlan &linkPlan() const = 0;

    virtual AccessCodeDefaults accessCodeDefaults() const = 0;
    // Whether confirming the Work mode dialog closes the Basic page while it is the active page
    // (so that it opens again with the rows of the new mode).
    virtual bool closesBasicPageAfterWorkMode() const = 0;

    // The rules of the pages that differ, each a table beside the page that uses it.
    virtual const KeyRules &keyRules() const = 0;
    virtual const OptionRules &optionRules() const = 0;
    virtual const AlarmPageRules &alarmRules() const = 0;
    virtual const ChannelListRules &channelListRules() const = 0;
    virtual const ChannelGridRules &channelGridRules() const = 0;
    virtual const BandDialogRules &bandDialogRules() const = 0;

    // The start page of the help, relative to the executable's folder; the other pages lie beside it.
    virtual QString helpStartPage() const = 0;

    // The 2-tone page's limits and call list rules.
    virtual const twoTone::TwoToneRules &twoToneRules() const = 0;
    // The dPMR Inbox: its columns, where its messages lie and what its buttons do.
    virtual const InboxRules &inboxRules() const = 0;
};

const Variant &variant();
