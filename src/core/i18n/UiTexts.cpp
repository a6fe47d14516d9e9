/*
 * Holds the interface texts in their built-in Simplified Chinese forms and lets a language pack
 * replace them: catalog texts, channel field labels, setting captions, value texts and the option
 * lists of choice settings. setValue and setOptions notify changed only when the new text differs
 * from the one held. recognise maps a text back to a value text, first through the texts in use
 * and then through three fixed forms of each value.
 */
#include "core/i18n/UiTexts.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace ktr {
namespace {

// Indexed by ValueText: Simplified Chinese (the built-in texts), English, Traditional Chinese.
constexpr std::array<std::array<std::string_view, 3>, kValueTextCount> kValueForms = {{
    {"禁用", "OFF", "禁用"},
    {"启用", "ON", "啟用"},
    {"高功率", "High", "高功率"},
    {"低功率", "Low", "低功率"},
    {"宽带", "Wide", "寬帶"},
    {"窄带", "Narrow", "窄帶"},
    {"压扩", "Comp", "壓擴"},
    {"扰频", "scrambler", "擾頻"},
}};

// Built at compile time from column 0 of kValueForms, so each built-in value is also the first
// recognised form of its row.
constexpr std::array<std::string_view, kValueTextCount> kBuiltInValues = [] {
    std::array<std::string_view, kValueTextCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = kValueForms[i][0];
    return values;
}();

// numbered(1, 4, "", "s") gives {"1s", "2s", "3s", "4s"}; first greater than last gives an empty
// list.
std::vector<std::string> numbered(int first, int last, std::string_view prefix = {},
                                  std::string_view suffix = {}) {
    std::vector<std::string> texts;
    for (int n = first; n <= last; ++n)
        texts.push_back(std::string(prefix) + std::to_string(n) + std::string(suffix));
    return texts;
}

std::vector<std::string> concat(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// With scan the list has eight entries and scan sits fifth; without it there are seven.
std::vector<std::string> sideKeyOptions(bool withScan) {
    std::vector<std::string> texts = {"FM", "LED", "DTFM", "监听"};
    if (withScan)
        texts.emplace_back("扫描");
    for (const char* t : {"呼叫键", "现场报警", "发送1750Hz信号"})
        texts.emplace_back(t);
    return texts;
}

// The built-in (Simplified Chinese) option lists of every choice setting.
std::array<std::vector<std::string>, kSettingCount> builtInOptions() {
    // A setting that no call below sets keeps an empty option list.
    std::array<std::vector<std::string>, kSettingCount> o;
    const auto set = [&o](Setting s, std::vector<std::string> texts) {
        o[static_cast<std::size_t>(s)] = std::move(texts);
    };
    using enum Setting;
    set(autoPowerOff,
        concat(concat({"禁用"}, numbered(1, 9, " ", "H")), numbered(10, 15, "", "H")));
    set(scanMode, {"CO", "TO"});
    set(frequencyStep, {"5kHz", "6.25kHZ", "10kHz", "12.5kHz", "25kHz"});
    set(vfoMrMode, {"MR", "VFO"});
    set(mrDisplayMode, {"MR CH", "MR freq."});
    set(squelchLevel, numbered(0, 9));
    set(txTimeout, concat({"OFF"}, numbered(1, 7, "", "分钟")));
    set(squelchMode, {"CTC/DCS", "DTMF", "CTC/DCS与DTMF", "CTC/DCS或DTMF"});
    set(selectedBand, {"频段2", "频段1"});
    set(voxLevel, numbered(1, 8));
    set(voxDelay, numbered(1, 4, "", "s"));
    set(pttIdMode, {"发射开始", "发射结束", "两者"});
    set(dtmfGroupCode, {"A", "B", "C", "D", "*", "#"});
    set(stunType, {"遥毙", "遥晕"});
    set(sideKeyP2, sideKeyOptions(true));
    // Every side key except P2 gets the seven-entry list.
    for (const Setting key : {sideKeyP1, sideKeyP3, sideKeyP4, sideKeyP5})
        set(key, sideKeyOptions(false));
    return o;
}

} // namespace

UiTexts::UiTexts()
    : errorCaption("错误"), portErrorText("无法打开所选的通信端口，请检查端口设置和编程线连接。"),
      linkErrorText("与对讲机通信失败，请检查编程线连接并确认对讲机已开机。"),
      confirmCaption("确认"), confirmText("此操作将清除所有信道数据，是否继续？"),
      options_(builtInOptions()) {
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i] = std::string(kBuiltInValues[i]);
    // Only IDs from catalogTexts get an entry, so setText ignores any other ID and text returns
    // empty for it.
    for (const CatalogText& t : catalogTexts())
        catalog_.emplace(t.id, t.builtIn);
    for (const ChannelFieldInfo& info : allChannelFields())
        fieldLabels_[static_cast<std::size_t>(info.id)] = std::string(info.header);
    for (const SettingInfo& info : allSettings())
        captions_[static_cast<std::size_t>(info.id)] = info.label;
}

void UiTexts::setFieldLabel(ChannelField f, std::string text) {
    fieldLabels_[static_cast<std::size_t>(f)] = std::move(text);
}

// The fixed suffix from settingInfo is appended to the caption, so a pack replaces only the
// caption part.
std::string UiTexts::settingLabel(Setting s) const {
    return captions_[static_cast<std::size_t>(s)] + std::string(settingInfo(s).labelSuffix);
}

void UiTexts::setSettingCaption(Setting s, std::string caption) {
    captions_[static_cast<std::size_t>(s)] = std::move(caption);
}

// A static empty string lets an unknown ID return a reference that stays valid after the call.
const std::string& UiTexts::text(TextId id) const {
    static const std::string kNone;
    const auto it = catalog_.find(id);
    return it == catalog_.end() ? kNone : it->second;
}

void UiTexts::setText(TextId id, std::string text) {
    const auto it = catalog_.find(id);
    if (it != catalog_.end())
        it->second = std::move(text);
}

void UiTexts::setValue(ValueText v, std::string text) {
    auto& slot = values_[static_cast<std::size_t>(v)];
    // Giving the text already held returns early, so listeners on changed are not woken.
    if (slot == text)
        return;
    slot = std::move(text);
    changed.notify();
}

const std::vector<std::string>& UiTexts::options(Setting s) const {
    return options_[static_cast<std::size_t>(s)];
}

void UiTexts::setOptions(Setting s, std::vector<std::string> texts) {
    auto& slot = options_[static_cast<std::size_t>(s)];
    // Comparing the whole list means a rebuilt list equal to the current one triggers no
    // notification.
    if (slot == texts)
        return;
    slot = std::move(texts);
    changed.notify();
}

const std::array<std::string_view, kValueTextCount>& UiTexts::builtInValues() {
    return kBuiltInValues;
}

// Static: the three forms are the same for every instance and never change with a pack.
const std::array<std::string_view, 3>& UiTexts::recognisedForms(ValueText v) {
    return kValueForms[static_cast<std::size_t>(v)];
}

// The texts in use are tried before the fixed forms, and within each pass the first matching
// candidate in the given order wins. A channel holding "OFF" is therefore still recognised while
// the texts in use are Chinese.
std::optional<ValueText> UiTexts::recognise(std::string_view text,
                                            std::span<const ValueText> candidates) const {
    for (const ValueText v : candidates)
        if (value(v) == text)
            return v;
    for (const ValueText v : candidates) {
        const auto& forms = recognisedForms(v);
        if (std::find(forms.begin(), forms.end(), text) != forms.end())
            return v;
    }
    return std::nullopt;
}

} // namespace ktr
