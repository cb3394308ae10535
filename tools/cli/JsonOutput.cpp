// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonOutput.h"

#include "plan/ChannelTableLayout.h"
#include "plan/ValueTables.h"

#include <iostream>

namespace merlin {

namespace {

// Builds the JSON documents merlin-cli prints for scripts: a plan with its channels and options, a
// comparison of two plans, and the list of serial ports. Small helpers turn enum values into fixed
// names and empty texts into null. Selection turns a list position into an index and its label,
// giving null for both when the position is negative, and null text when the list has no label
// there. The builders put these into ordered_json objects, whose keys keep the order they were
// added in, and PrintJson writes any of them.
Json Selection(LabelList list, int position) {
    if (position < 0)
        return {{"index", nullptr}, {"text", nullptr}};
    const auto label = LabelOf(list, position);
    return {{"index", position}, {"text", label ? Json(std::string(*label)) : Json(nullptr)}};
}

// Each port state has a fixed lower-case name; a value outside the three cases falls through to an
// empty string.
std::string_view StateName(PortState state) {
    switch (state) {
    case PortState::Opens:
        return "opens";
    case PortState::Missing:
        return "missing";
    case PortState::Refused:
        return "refused";
    }
    return "";
}

// "option list" and "check box" keep their spaces; an unlisted kind gives an empty string.
std::string_view KindName(DifferenceKind kind) {
    switch (kind) {
    case DifferenceKind::Channel:
        return "channel";
    case DifferenceKind::PKey:
        return "pkey";
    case DifferenceKind::Model:
        return "model";
    case DifferenceKind::OptionList:
        return "option list";
    case DifferenceKind::OptionFlag:
        return "check box";
    case DifferenceKind::Adjust:
        return "adjust";
    }
    return "";
}

// A field with no text is written as null rather than "", so scripts can test for absence in one
// way.
Json Text(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(text);
}

} // namespace

// Channel index k is zero-based, while the table counts from kFirstChannelRow. For k = 0, the
// texts come from table row kFirstChannelRow as displayed, and the raw word and indices come from
// plan.Row(0).
Json PlanJson(const CPlanDocument& plan, const IChannelTable& table) {
    Json channels = Json::array();
    for (int k = 0; k < kChannelCount; ++k) {
        const int row = k + kFirstChannelRow;
        const ChannelRow& channel = plan.Row(k);
        // A channel counts as empty when its word is marked empty or its value is 0.
        channels.push_back({
            {"channel", table.CellText(row, kColumnCh)},
            {"frequency", table.CellText(row, kColumnFrequency)},
            {"decode", table.CellText(row, kColumnDecode)},
            {"encode", table.CellText(row, kColumnEncode)},
            {"scan", table.CellText(row, kColumnScan)},
            {"frequencyWord", channel.word.value},
            {"empty", channel.word.IsEmpty() || channel.word.value == 0},
            {"decodeIndex", channel.decode},
            {"encodeIndex", channel.encode},
            {"scanned", channel.scan},
        });
    }
    const PlanOptions& options = plan.Options();
    Json lists = Json::array();
    for (int list = 0; list < kOptionListCount; ++list) {
        const OptionListInfo& info = OptionLists()[static_cast<std::size_t>(list)];
        Json entry = {{"control", info.controlId}, {"name", OptionListName(list)}};
        // update merges Selection's index and text keys after control and name, so each entry
        // stays flat.
        entry.update(Selection(info.entries, options.selection[static_cast<std::size_t>(list)]));
        lists.push_back(std::move(entry));
    }
    Json flags = Json::array();
    for (int bit = 0; bit < kOptionFlagCount; ++bit)
        flags.push_back({{"control", OptionFlagControl(bit)},
                         {"name", OptionFlagName(bit)},
                         {"bit", bit},
                         {"checked", options.flags[static_cast<std::size_t>(bit)]}});
    Json adjust = Json::array();
    for (int field = 0; field < kAdjustCount; ++field)
        adjust.push_back({{"control", AdjustControl(field)},
                          {"name", AdjustName(field)},
                          {"value", options.adjust[static_cast<std::size_t>(field)]},
                          {"maximum", kAdjustMaximum[static_cast<std::size_t>(field)]}});
    // The P-key choice lives in the same selection array at kPKeyOption, but takes its labels from
    // PKeyFunctions.
    Json pkey = Selection(PKeyFunctions, options.selection[kPKeyOption]);
    Json model = {{"byte", options.model}};
    // The model carries the raw byte and also the position and label in ModelList that the plan
    // reports.
    model.update(Selection(ModelList, plan.ModelSelection()));
    return {{"channels", std::move(channels)},
            {"pkey", std::move(pkey)},
            {"model", std::move(model)},
            {"options",
             {{"lists", std::move(lists)},
              {"checkBoxes", std::move(flags)},
              {"adjust", std::move(adjust)}}}};
}

// equal is true only when differences is empty; the two side descriptions are copied in unchanged.
Json ComparisonJson(const std::vector<PlanDifference>& differences, const Json& a, const Json& b) {
    Json list = Json::array();
    for (const PlanDifference& d : differences) {
        Json item = {{"item", d.item}, {"kind", KindName(d.kind)}};
        // A channel difference names the channel and the column; every other kind names the item
        // and its control.
        if (d.kind == DifferenceKind::Channel) {
            item["channel"] = ChannelName(d.channel + kFirstChannelRow);
            item["column"] = d.name;
        } else {
            item["name"] = d.name;
            item["control"] = d.control;
        }
        item["a"] = d.a;
        item["b"] = d.b;
        item["rawA"] = d.rawA;
        item["rawB"] = d.rawB;
        list.push_back(std::move(item));
    }
    return {{"a", a}, {"b", b}, {"equal", differences.empty()}, {"differences", std::move(list)}};
}

Json PortsJson(const std::vector<PortEntry>& ports) {
    Json list = Json::array();
    for (const PortEntry& entry : ports) {
        const PortDevice& device = entry.device;
        Json usb = nullptr;
        // A device that is not USB keeps usb as null instead of an object of empty texts.
        if (device.usb)
            usb = {{"vendor", Text(device.maker)},        {"product", Text(device.product)},
                   {"serial", Text(device.serial)},       {"vendorId", Text(device.vendorId)},
                   {"productId", Text(device.productId)}, {"byId", Text(device.byId)}};
        const bool opens = entry.state == PortState::Opens;
        // whyNot is null for a port that opens; otherwise it holds PortStateText's reason.
        list.push_back({{"com", ComName(entry.index)},
                        {"index", entry.index},
                        {"device", entry.path},
                        {"opens", opens},
                        {"state", StateName(entry.state)},
                        {"whyNot", opens ? Json(nullptr) : Json(PortStateText(entry))},
                        {"usb", std::move(usb)}});
    }
    return {{"ports", std::move(list)}};
}

void PrintJson(const Json& document) {
    std::cout << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

} // namespace merlin
