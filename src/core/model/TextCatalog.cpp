#include "model/TextCatalog.h"

#include <algorithm>

namespace ktr {
namespace {

constexpr CatalogText kTexts[] = {
    // 147-199: messages a new user meets
    {TextId::notFloatValue, "'%1' is not a valid floating point value"},
    {TextId::notIntegerValue, "'%1' is not a valid integer value"},
    {TextId::fileNotRegular, "无法读取 %1：它不是普通文件"},
    {TextId::fileTooLarge, "无法读取 %1：文件大于 %2 KB"},
    {TextId::notChannelFile, "%1 不是 KTR640 信道文件"},
    {TextId::channelFileCutShort, "%1 在第 %2 行就结束了，KTR640 信道文件应有 %3 行"},

    // 200-239: undo, backups, verify after write, bulk edits

    // 240-299: the link

    // 300-339: CSV exchange, print, compare

    // 340-359: installation and the rest
};

} // namespace

std::span<const CatalogText> catalogTexts() {
    return kTexts;
}

std::string_view builtInText(TextId id) {
    const auto texts = catalogTexts();
    const auto it =
        std::find_if(texts.begin(), texts.end(), [id](const CatalogText& t) { return t.id == id; });
    return it == texts.end() ? std::string_view{} : it->builtIn;
}

} // namespace ktr
