#pragma once

#include <span>
#include <string_view>

namespace ktr {

// The program's own texts beyond the standard interface, each with a string ID after the
// standard ones (1..146). Language packs give them like any other text; the built-in texts
// are Simplified Chinese. Each piece of work keeps to its own range of IDs.
enum class TextId : int {
    // 147-199: messages a new user meets (file and conversion errors, help window, entry checks)
    notFloatValue = 147,   // the built-in form is the standard wording
    notIntegerValue = 148, // the built-in form is the standard wording
    helpWindowTitle = 149,
    frequencyOutsideCoverage = 150, // %1 the typed frequency
    frequencyOffStep = 151,         // %1 the typed frequency
    channelNotWritable = 152,       // %1 the channel, %2 why (153-157)
    rxFrequencyNotHeld = 153,       // %1 the frequency
    txFrequencyNotHeld = 154,       // %1 the frequency
    txFrequencyMissing = 155,
    rxToneUnknown = 156,   // %1 the tone
    txToneUnknown = 157,   // %1 the tone
    messageBoxOk = 158,    // the OK button of an error message
    notDtmfCode = 159,     // %1 the code
    fileLineError = 160,   // %1 the line, %2 the file, %3 the message
    cannotOpenFile = 161,  // %1 the file, %2 the system's message
    cannotReadFile = 162,  // %1 the file, %2 the system's message
    cannotWriteFile = 163, // %1 the file, %2 the system's message or the text it cannot hold
    unableToWriteTo = 164, // %1 myini.ini; the built-in form is the standard wording
    notChannelLine = 165,  // %1 the line, %2 the file
    lineNotCp936 = 166,    // %1 the line, %2 the file
    textNotCp936 = 167,    // %1 the text
    bytesNotCp936 = 168,
    conversionUnavailable = 169, // %1 and %2 the character sets, %3 the system's message
    // 170-189: files that cannot be taken
    fileNotRegular = 170,      // %1 the file
    fileTooLarge = 171,        // %1 the file, %2 the bound in KB
    notChannelFile = 172,      // %1 the file
    channelFileCutShort = 173, // %1 the file, %2 its last line, %3 the lines a channel file has

    // 200-239: undo, backups, verify after write, bulk edits
    undoMenuItem = 200,
    redoMenuItem = 201,
    backupsMenuItem = 202,
    backupNotWritten = 203, // status bar: %1 the reason
    backupsTitle = 204,
    backupDateColumn = 205,
    backupKindColumn = 206,
    backupChannelsColumn = 207,
    backupAliasesColumn = 208,
    backupKindRead = 209,
    backupKindWrite = 210,
    backupKindExit = 211,
    backupOpenButton = 212,
    backupShowFolderButton = 213,
    backupCloseButton = 214,
    backupUnreadable = 215,
    verifyAfterWriting = 216,
    linkStageVerifyingChannel = 217, // %1 channel, %2 channels
    linkStageVerifyingSettings = 218,
    verifyPassed = 219,
    verifyFailed = 220,       // %1 number of differences
    linkVerifyMismatch = 221, // %1 the differences
    verifyChannelField = 222, // %1 channel, %2 field, %3 sent, %4 held
    verifySetting = 223,      // %1 setting, %2 sent, %3 held
    verifyByte = 224,         // %1 block, %2 byte, %3 sent, %4 held
    verifyMore = 225,         // %1 further differences
    verifyEmptyValue = 226,
    bulkSetMenu = 228,
    bulkFillDown = 229,
    bulkTransmitOffset = 230,
    bulkOffsetLabel = 231,
    bulkRenumberAliases = 232,
    bulkAliasPrefix = 233,
    bulkAliasFirstNumber = 234,
    bulkToneLabel = 235,
    bulkChannelsKept = 236, // %1 the channels
    bulkNotAnOffset = 237,  // %1 the text

    // 240-299: the link: fast transfer, cancel, failure causes, diagnostics, port list
    linkStageConnecting = 240,
    linkStageBandLimits = 241,
    linkStageReadingChannel = 242, // %1 channel, %2 channels
    linkStageWritingChannel = 243, // %1 channel, %2 channels
    linkStageReadingSettings = 244,
    linkStageWritingSettings = 245,
    linkFailureAt = 246, // %1 where, %2 why
    linkPlaceHandshake = 247,
    linkPlaceModeConfirm = 248,
    linkPlaceBandLimits = 249,    // %1 address
    linkPlaceChannel = 250,       // %1 channel
    linkPlaceChannelRecord = 251, // %1 channel, %2 address
    linkPlaceChannelAlias = 252,  // %1 channel, %2 address
    linkPlaceSettings = 253,      // %1 address
    linkPlaceKeys = 254,          // %1 address
    linkPlaceCallList = 255,      // %1 block 1..5, %2 address
    linkPlaceClearedArea = 256,   // %1 block 1..8, %2 address
    linkPlacePassword = 257,      // %1 address
    linkPlaceIdBlock = 258,       // %1 address
    linkPlacePttId = 259,         // %1 address
    linkNoAnswerHandshake = 260,  // %1 attempts
    linkNotThisRadio = 261,       // %1 the bytes received
    linkEchoInDualHead = 262,
    linkNoEchoInSingleHead = 263,
    linkNoAnswer = 264,
    linkNoAnswerAttempts = 265, // %1 attempts
    linkRefused = 266,          // %1 the bytes received
    linkGarbled = 267,
    linkBusy = 268,            // %1 repeats
    linkBadChecksum = 269,     // %1 repeats
    linkTransferRepeats = 270, // %1 repeats
    linkBandNotProgrammed = 271,
    linkChannelNotEncodable = 272,
    portNotConfigured = 273,
    portNoSuchDevice = 274,     // %1 device
    portPermissionDenied = 275, // %1 device
    portInUse = 276,            // %1 device
    portLineLost = 277,         // %1 device
    portOther = 278,            // %1 device, %2 the system's words
    probeNoBytes = 279,         // %1 device
    probeEchoOnly = 280,        // %1 device
    probeNotThisRadio = 281,    // %1 device, %2 the bytes received
    probeThisRadio = 282,       // %1 device
    cancelCaption = 283,
    cancelledAfterChannel = 284, // %1 channel, %2 channels
    cancelledBeforeChannels = 285,
    cancelledPartlyWritten = 286,
    fastTransferItem = 287,
    testConnectionItem = 288,
    serialPortsItem = 289,
    testConnectionCaption = 290,
    portsCaption = 291,
    portsDevice = 292,
    portsDescription = 293,
    portsMaker = 294,
    portsUsbId = 295,
    portsHint = 296,
    portsNoDevices = 297,
    portsRefresh = 298,

    // 300-339: CSV exchange, print, compare
    importCsvMenuItem = 300,
    exportCsvMenuItem = 301,
    printMenuItem = 302,
    exportPdfMenuItem = 303,
    csvFileFilter = 304,
    pdfFileFilter = 305,
    importCsvTitle = 306,
    importTaken = 307, // %1 rows, %2 the channels they go to ("1-5, 9")
    importByLocation = 308,
    importInFileOrder = 309, // %1 the first channel
    importIntoEmpty = 310,   // %1 the first channel
    importReplaces = 311,    // %1 programmed channels
    importSkipped = 312,     // %1 rows
    importSkippedLine = 313, // %1 line number, %2 why
    importAppendOption = 314,
    importButton = 315,
    skipUnclosedQuote = 316,
    skipNoFrequency = 317,      // %1 the field
    skipFrequencyOutside = 318, // %1 the frequency, %2 the range
    skipTransmitOutside = 319,  // %1 the transmit frequency, %2 the range
    skipDuplexOff = 320,
    skipUnknownDuplex = 321,    // %1 the field
    skipBadOffset = 322,        // %1 the field
    skipUnknownToneMode = 323,  // %1 the field
    skipUnknownCrossMode = 324, // %1 the field
    skipToneNotInTable = 325,   // %1 the tone
    skipCodeNotInTable = 326,   // %1 the code
    skipBadPolarity = 327,      // %1 the field
    skipUnsupportedMode = 328,  // %1 the field
    skipUnknownPower = 329,     // %1 the field
    skipNoFreeChannel = 330,
    csvNoFrequencyColumn = 331, // %1 the file
    csvNoUsableRow = 332,       // %1 the file
    csvNotText = 333,           // %1 the file
    sheetTitle = 334,
    sheetFileAndDate = 335, // %1 the file, %2 the date
    sheetSettings = 336,
    sheetUnsaved = 337,
    sheetChannelsInUse = 338, // %1 channels, %2 of how many
    cancelButton = 339,

    // 340-359: installation and the rest
    linkBadReplies = 340,          // %1 repeats
    cancelledWhileVerifying = 341, // a cancel after the write, while it was read back
    portNotConfiguredCommandLine = 342,
    portNoSuchDeviceCommandLine = 343, // %1 device

    // 360-379: what the radio holds against what the user sees
    frequencyAboveBand = 360,  // %1 the typed frequency, %2 the band's edge
    frequencyBelowBand = 361,  // %1 the typed frequency, %2 the band's edge
    channelsNotWritable = 362, // %1 how many, %2 a line per channel (363)
    channelLine = 363,         // %1 the channel, %2 why (153-157, 364, 365)
    rxOutsideBand = 364,       // %1 the frequency, %2 the receive ranges
    txOutsideBand = 365,       // %1 the frequency, %2 the transmit ranges
    aliasesCaption = 366,
    aliasesQuestion = 367, // %1 a line per alias (369)
    aliasesRefused = 368,  // %1 a line per alias (369)
    aliasStoredAs = 369,   // %1 the channel, %2 the alias, %3 as the radio stores it
    writeAnywayButton = 370,
    verifyCaption = 371,
    verifyNotice = 372,
    verifyFailedOne = 373,    // %1 the one difference
    verifyChannelValue = 374, // %1 channel, %2 field, %3 in the program, %4 in the radio
    verifySettingValue = 375, // %1 setting, %2 in the program, %3 in the radio
    moreLines = 376,          // %1 further lines

    // 380-399: channel CSV files from other tools
    skipFrequencyOffStep = 380,         // %1 the frequency
    skipTransmitOffStep = 381,          // %1 the transmit frequency
    skipFrequencyOutsideCoverage = 382, // %1 the frequency, %2 the coverage
    skipTransmitOutsideCoverage = 383,  // %1 the transmit frequency, %2 the coverage
    skipTransmitOutsideTxRange = 384,   // %1 the transmit frequency, %2 the range
    skipReverseToneSquelch = 385,       // %1 the field
    skipBadLocation = 386,              // %1 the field
    skipReplacedByLater = 387,          // %1 the Location, %2 the later line
    importReplacedChannel = 388,        // %1 channel, %2 its alias, %3 the new alias
    importRenamed = 389,                // %1 the name in the file, %2 the alias stored
    importReadAs = 390,                 // %1 the encoding's name
    encodingAutomatic = 391,
    encodingCp936 = 392,
    encodingCp1252 = 393,
    importEncodingLabel = 394,
    importFirstNames = 395, // %1 the names
    importCoverageOnly = 396,
    importInOrderOption = 397,
    csvNotInEncoding = 398, // %1 the file, %2 the encoding's name

    // 400-419: the radio's programming kept before a write, compare with the radio, restore
    keepRadioCheck = 400,
    linkStageKeepingChannel = 401, // %1 channel, %2 channels
    linkStageKeepingSettings = 402,
    keepReadFailed = 403, // %1 where and why the read failed
    radioNotKept = 404,   // %1 why the backup could not be written
    cancelledWhileKeeping = 405,
    backupKindRadio = 406,
    radioKeptIn = 407, // %1 the backup's file
    compareMenuItem = 408,
    compareCaption = 409,
    compareEqual = 410,
    compareDifferent = 411,   // %1 how many
    compareChannelLine = 412, // %1 channel, %2 field, %3 in the radio, %4 after the write
    compareSettingLine = 413, // %1 setting, %2 in the radio, %3 after the write
    restoreButton = 414,
    restoreCaption = 415,
    restoreQuestion = 416, // %1 the backup's date, %2 its time
    // 420-439: where the user is and what a command did: transfer results, unsaved work,
    // the backup folder, finding in the manual
    transferReadComplete = 420,       // %1 programmed channels, %2 seconds
    transferReadCompleteOne = 421,    // %1 the one channel, %2 seconds
    transferWriteComplete = 422,      // %1 programmed channels, %2 seconds
    transferWriteCompleteOne = 423,   // %1 the one channel, %2 seconds
    transferWrittenVerified = 424,    // %1 programmed channels, %2 seconds
    transferWrittenVerifiedOne = 425, // %1 the one channel, %2 seconds
    unsavedCaption = 426,
    unsavedQuestion = 427,
    unsavedSaveButton = 428,
    unsavedDiscardButton = 429,
    backupFolderLabel = 430,
    backupFolderNotShown = 431,
    helpFindPlaceholder = 432,
    helpFindNotFound = 433, // %1 the text searched for
    helpFindWrapped = 434,
    // 440-449: whole channel rows: copy, cut, paste, insert and delete
    copyChannelsMenuItem = 440,
    cutChannelsMenuItem = 441,
    pasteChannelsMenuItem = 442,
    insertChannelRowMenuItem = 443,
    deleteChannelRowMenuItem = 444,
    insertDropsQuestion = 445, // %1 the programmed channels that fall off the end
    insertAnywayButton = 446,
    pasteNothingPasted = 447, // %1 a line per channel (363)
    pasteBeyondLast = 448,    // %1 the channel pasted at, %2 how many would go beyond 128
    pasteFieldRefused = 449,  // %1 the field, %2 why

    // 450-459: why a bulk edit of several channels was refused
    bulkNothingChanged = 450, // %1 a line per channel (363)
    bulkAboveBand = 451,      // %1 the transmit frequency, %2 the band's upper edge in MHz
    bulkBelowBand = 452,      // %1 the transmit frequency, %2 the band's lower edge in MHz
    bulkAliasTooLong = 453,   // %1 the alias
    bulkAliasCharacter = 454, // %1 the alias
    bulkNotAValue = 455,      // %1 the text

    // 460-499: accessibility
    gridEmptyCell = 460,   // a screen reader's name for a channel grid cell without text
    gridEditorName = 461,  // the in-cell editor: %1 the column's header, %2 the channel number
    channelGridName = 462, // the channel grid as a table
};

inline constexpr int kFirstCatalogId = 147;
inline constexpr int kLastCatalogId = 499;

struct CatalogText {
    TextId id;
    std::string_view builtIn; // Simplified Chinese; %1..%9 mark inserted values
};

// Every catalog text, in ID order.
std::span<const CatalogText> catalogTexts();
// The built-in text of an ID; empty for an ID the catalog does not hold.
std::string_view builtInText(TextId id);

} // namespace ktr
