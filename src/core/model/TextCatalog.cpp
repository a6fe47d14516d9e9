/*
 * Keeps the program's own catalog texts as one constant table of ID and built-in text pairs, hands
 * the whole table out as a span, and looks up a single text by ID. The table is grouped by ID
 * range, each group under a range comment. Every text is a pattern whose %1, %2 and so on mark
 * values inserted later; a value binds by its number, not by where it stands, so fileLineError
 * puts %2 before %1. Nothing here translates: the built-in texts are the strings as listed, most
 * in Simplified Chinese and a few, such as notFloatValue and unableToWriteTo, in English.
 */
#include "model/TextCatalog.h"

#include <algorithm>

namespace ktr {
namespace {

// The order of this array is the order catalogTexts gives out. builtInText scans it from the
// front, so when two entries share an ID the earlier one wins. Entries are string_views on string
// literals, so every text lives for the whole run and the table can be constexpr. Adjacent
// literals, as in linkEchoInDualHead, are joined by the compiler into one text. A range with no
// entries under it adds nothing, and builtInText returns an empty text for every ID in it.
constexpr CatalogText kTexts[] = {
    // 147-199: messages a new user meets
    {TextId::notFloatValue, "'%1' is not a valid floating point value"},
    {TextId::notIntegerValue, "'%1' is not a valid integer value"},
    {TextId::helpWindowTitle, "KTR640 用户手册"},
    {TextId::frequencyOutsideCoverage, "'%1' 超出电台的频率范围 100 至 999.99999 MHz"},
    {TextId::frequencyOffStep, "电台无法存储 '%1'：550 MHz 以上只能以 250 Hz 为步进"},
    {TextId::channelNotWritable, "信道 %1 无法写入电台：%2。未发送任何数据。"},
    {TextId::rxFrequencyNotHeld, "接收频率 '%1' 不是电台可存储的频率"},
    {TextId::txFrequencyNotHeld, "发射频率 '%1' 不是电台可存储的频率"},
    {TextId::txFrequencyMissing, "没有发射频率"},
    {TextId::rxToneUnknown, "解码 '%1' 不在亚音列表中"},
    {TextId::txToneUnknown, "编码 '%1' 不在亚音列表中"},
    {TextId::messageBoxOk, "确定"},
    {TextId::notDtmfCode, "'%1' 不是有效的 DTMF 码"},
    {TextId::fileLineError, "%2 第 %1 行：%3"},
    {TextId::cannotOpenFile, "无法打开 %1：%2"},
    {TextId::cannotReadFile, "无法读取 %1：%2"},
    {TextId::cannotWriteFile, "无法写入 %1：%2"},
    {TextId::unableToWriteTo, "Unable to write to %1"},
    {TextId::notChannelLine, "%2 第 %1 行不是含 17 个字段的信道行"},
    {TextId::lineNotCp936, "%2 第 %1 行不是有效的 GBK（代码页 936）文字"},
    {TextId::textNotCp936, "文字 '%1' 无法以 GBK（代码页 936）保存"},
    {TextId::bytesNotCp936, "文字不是有效的 GBK（代码页 936）"},
    {TextId::conversionUnavailable, "无法进行 %1 到 %2 的字符集转换：%3"},
    {TextId::fileNotRegular, "无法读取 %1：它不是普通文件"},
    {TextId::fileTooLarge, "无法读取 %1：文件大于 %2 KB"},
    {TextId::notChannelFile, "%1 不是 KTR640 信道文件"},
    {TextId::channelFileCutShort, "%1 在第 %2 行就结束了，KTR640 信道文件应有 %3 行"},

    // 200-239: undo, backups, verify after write, bulk edits
    {TextId::undoMenuItem, "撤销(&U)"},
    {TextId::redoMenuItem, "重做(&D)"},
    {TextId::backupsMenuItem, "备份(&B)..."},
    {TextId::backupNotWritten, "备份未能保存: %1"},
    {TextId::backupsTitle, "自动备份"},
    {TextId::backupDateColumn, "日期"},
    {TextId::backupKindColumn, "类型"},
    {TextId::backupChannelsColumn, "信道数"},
    {TextId::backupAliasesColumn, "信道别名"},
    {TextId::backupKindRead, "读频"},
    {TextId::backupKindWrite, "写频"},
    {TextId::backupKindExit, "退出"},
    {TextId::backupOpenButton, "打开"},
    {TextId::backupShowFolderButton, "打开文件夹"},
    {TextId::backupCloseButton, "关闭"},
    {TextId::backupUnreadable, "(无法读取)"},
    {TextId::verifyAfterWriting, "写入后校验"},
    {TextId::linkStageVerifyingChannel, "正在校验第 %1 信道（共 %2 个）"},
    {TextId::linkStageVerifyingSettings, "正在校验功能设置"},
    {TextId::verifyPassed, "校验通过：对讲机保存的内容与写入的完全一致"},
    {TextId::verifyFailed, "校验失败：%1 处与写入的不一致"},
    {TextId::linkVerifyMismatch, "对讲机保存的内容与写入的不一致：%1"},
    {TextId::verifyChannelField, "信道 %1 %2：写入 %3，对讲机保存 %4"},
    {TextId::verifySetting, "设置 %1：写入 %2，对讲机保存 %3"},
    {TextId::verifyByte, "%1 第 %2 字节：写入 %3，对讲机保存 %4"},
    {TextId::verifyMore, "另有 %1 处不一致"},
    {TextId::verifyEmptyValue, "（空）"},
    {TextId::bulkSetMenu, "设置所选信道"},
    {TextId::bulkFillDown, "向下填充"},
    {TextId::bulkTransmitOffset, "发射 = 接收 + 偏移..."},
    {TextId::bulkOffsetLabel, "偏移 (MHz, 负数为低于接收):"},
    {TextId::bulkRenumberAliases, "别名重新编号..."},
    {TextId::bulkAliasPrefix, "前缀:"},
    {TextId::bulkAliasFirstNumber, "起始编号:"},
    {TextId::bulkToneLabel, "亚音:"},
    {TextId::bulkChannelsKept, "以下信道不能接受新值, 保持原值: %1"},
    {TextId::bulkNotAnOffset, "不是以 MHz 为单位的偏移: %1"},

    // 240-299: the link
    {TextId::linkStageConnecting, "正在连接对讲机…"},
    {TextId::linkStageBandLimits, "正在读取频段范围"},
    {TextId::linkStageReadingChannel, "正在读取第 %1 信道（共 %2 个）"},
    {TextId::linkStageWritingChannel, "正在写入第 %1 信道（共 %2 个）"},
    {TextId::linkStageReadingSettings, "正在读取功能设置"},
    {TextId::linkStageWritingSettings, "正在写入功能设置"},
    {TextId::linkFailureAt, "%1：%2"},
    {TextId::linkPlaceHandshake, "握手"},
    {TextId::linkPlaceModeConfirm, "模式确认"},
    {TextId::linkPlaceBandLimits, "频段范围区块（%1）"},
    {TextId::linkPlaceChannel, "第 %1 信道"},
    {TextId::linkPlaceChannelRecord, "第 %1 信道（%2）"},
    {TextId::linkPlaceChannelAlias, "第 %1 信道的别名（%2）"},
    {TextId::linkPlaceSettings, "功能设置区块（%1）"},
    {TextId::linkPlaceKeys, "侧键与 DTMF 时间区块（%1）"},
    {TextId::linkPlaceCallList, "呼叫列表第 %1 区块（%2）"},
    {TextId::linkPlaceClearedArea, "清除区第 %1 区块（%2）"},
    {TextId::linkPlacePassword, "密码区块（%1）"},
    {TextId::linkPlaceIdBlock, "本机 ID 区块（%1）"},
    {TextId::linkPlacePttId, "PTT ID 区块（%1）"},
    {TextId::linkNoAnswerHandshake,
     "%1 次都没有应答：请确认对讲机已开机、编程线两端已插紧、所选端口就是编程线"},
    {TextId::linkNotThisRadio, "收到的应答不是 KTR640 的：%1"},
    {TextId::linkEchoInDualHead, "编程线回送每一帧（单头编程线），但设置的是双头通信：请在 "
                                 "myini.ini 的 [open] 节中设置 commode=12，命令行加 --single-head"},
    {TextId::linkNoEchoInSingleHead,
     "设置的是单头通信，但编程线没有回送（双头编程线）：请在 myini.ini 的 [open] 节中设置 "
     "commode=13，命令行去掉 --single-head"},
    {TextId::linkNoAnswer, "对讲机没有应答"},
    {TextId::linkNoAnswerAttempts, "对讲机 %1 次都没有应答"},
    {TextId::linkRefused, "对讲机拒绝：%1"},
    {TextId::linkGarbled, "应答比任何帧都长，线路上是乱码"},
    {TextId::linkBusy, "重发 %1 次后对讲机仍然忙"},
    {TextId::linkBadChecksum, "重发 %1 次后校验和仍然错误"},
    {TextId::linkTransferRepeats, "本次传输因对讲机忙或校验错误已重发 %1 次，对讲机没有正常应答"},
    {TextId::linkBandNotProgrammed, "对讲机没有设定任何频段，没有写入任何数据"},
    {TextId::linkChannelNotEncodable, "该信道的频率或亚音无法写入对讲机，没有写入任何数据"},
    {TextId::portNotConfigured, "没有为该端口指定设备：请在“选项”>“串口…”中指定"},
    {TextId::portNoSuchDevice, "设备 %1 不存在：请插好编程线，并在“选项”>“串口…”中选择它"},
    {TextId::portPermissionDenied,
     "没有权限打开 %1：安装软件包的 udev 规则后重新插入编程线，或执行 sudo usermod -aG dialout "
     "$USER 后重新登录"},
    {TextId::portInUse, "%1 正被其他程序占用：请关闭该程序后再试"},
    {TextId::portLineLost, "与 %1 的连接中断了：编程线被拔出了吗？"},
    {TextId::portOther, "无法打开 %1：%2"},
    {TextId::probeNoBytes, "%1 上没有收到任何字节：对讲机没有开机，或编程线没有插好"},
    {TextId::probeEchoOnly, "%1 上只收到回送：是单头编程线，但对讲机没有应答（没有开机？）"},
    {TextId::probeNotThisRadio, "%1 上的应答不是 KTR640 的：%2"},
    {TextId::probeThisRadio, "%1 上的 KTR640 应答正常"},
    {TextId::cancelCaption, "传输已取消"},
    {TextId::cancelledAfterChannel, "已取消：传输到第 %1 信道为止（共 %2 个）。"},
    {TextId::cancelledBeforeChannels, "已取消：还没有传输任何信道。"},
    {TextId::cancelledPartlyWritten, "对讲机中现在是只写入了一部分的数据，请重新写入。"},
    {TextId::fastTransferItem, "快速传输"},
    {TextId::testConnectionItem, "测试连接…"},
    {TextId::serialPortsItem, "串口…"},
    {TextId::testConnectionCaption, "测试连接"},
    {TextId::portsCaption, "串口"},
    {TextId::portsDevice, "设备"},
    {TextId::portsDescription, "说明"},
    {TextId::portsMaker, "制造商"},
    {TextId::portsUsbId, "USB ID"},
    {TextId::portsHint, "为 COM1–COM4 各选择一个设备；列表中是现在接入的串口设备。"},
    {TextId::portsNoDevices, "（没有找到串口设备）"},
    {TextId::portsRefresh, "刷新"},

    // 300-339: CSV exchange, print, compare

    // 340-359: installation and the rest
};

} // namespace

// Returns a view over the whole static array without copying; the view stays valid for the
// program's lifetime, so callers may keep it and the text views inside it.
std::span<const CatalogText> catalogTexts() {
    return kTexts;
}

// Finds a built-in text by a linear search with one comparison per entry until the ID matches, so
// no sorting is needed and the cost grows with the table. An ID with no entry gives an empty view
// rather than an error, so a caller cannot tell a missing entry from an empty text.
std::string_view builtInText(TextId id) {
    // Searches through catalogTexts rather than kTexts directly, so the lookup sees exactly the
    // entries that callers enumerate.
    const auto texts = catalogTexts();
    const auto it =
        std::find_if(texts.begin(), texts.end(), [id](const CatalogText& t) { return t.id == id; });
    // it->builtIn points into the static table, so the returned view never dangles, and the empty
    // default refers to no storage at all.
    return it == texts.end() ? std::string_view{} : it->builtIn;
}

} // namespace ktr
