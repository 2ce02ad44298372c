// The help pages in resources/help/: every link leads to a page that is
// there, every menu item is explained under its own text, and each help
// context opens a page that exists.

#include "resources/HelpPages.h"
#include "resources/MainMenu.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

namespace hb {
namespace {

// Pages are read from the source folder named by HOURBOOK_SOURCE_DIR, not through the ":/help/"
// resource paths.
const std::filesystem::path kHelpFolder = std::filesystem::path(HOURBOOK_SOURCE_DIR) / "resources" / "help";

// Maps each .html file name to its whole content, read in binary so the bytes stay as stored;
// other files are skipped and subfolders are not entered.
std::map<std::string, std::string> HelpPages()
{
    std::map<std::string, std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(kHelpFolder)) {
        if (entry.path().extension() != ".html")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        pages[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>()};
    }
    return pages;
}

// The menu text as the user reads it: without the "&" marks and the key after the tab.
std::string ShownText(const std::string& menuText)
{
    std::string shown;
    // For "&Open...\tCtrl+O" this gives "Open..."; without a tab, find returns npos and substr
    // keeps the whole text.
    for (const char c : menuText.substr(0, menuText.find('\t')))
        if (c != '&')
            shown += c;
    return shown;
}

std::string PageOf(std::string_view resourcePath)
{
    constexpr std::string_view prefix = ":/help/";
    // For ":/help/index.html" this gives "index.html"; a path without the prefix gives an empty
    // string, which names no page.
    return resourcePath.substr(0, prefix.size()) == prefix ? std::string(resourcePath.substr(prefix.size()))
                                                           : std::string();
}

TEST(HelpPagesTest, EveryLinkLeadsToAPageThatIsThere)
{
    const auto pages = HelpPages();
    ASSERT_TRUE(pages.count("index.html"));
    // Group 1 stops at a quote or "#", so "edit.html#keys" is checked as "edit.html".
    const std::regex link(R"(href="([^"#]*)[^"]*")");
    for (const auto& [name, html] : pages) {
        EXPECT_NE(html.find("<title>"), std::string::npos) << name;
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(pages.count((*it)[1].str())) << name << " links to missing " << (*it)[1].str();
    }
}

TEST(HelpPagesTest, TheIndexLinksEveryPage)
{
    const auto pages = HelpPages();
    const std::string& index = pages.at("index.html");
    for (const auto& [name, html] : pages) {
        if (name != "index.html") {
            // Needs the exact attribute href="name", so a link that carries a fragment does not
            // count here.
            EXPECT_NE(index.find("href=\"" + name + "\""), std::string::npos) << name;
        }
    }
}

TEST(HelpPagesTest, EveryMenuItemIsExplainedUnderItsOwnText)
{
    // All pages are searched as one text, so a menu item may be explained on any page.
    std::string all;
    for (const auto& [name, html] : HelpPages())
        all += html;
    for (const MenuPopup& popup : MainMenu()) {
        for (const MenuItem& item : popup.items) {
            EXPECT_NE(all.find(ShownText(item.text)), std::string::npos) << ShownText(item.text);
        }
    }
}

TEST(HelpPagesTest, HelpContextsOpenPagesThatExist)
{
    const auto pages = HelpPages();
    EXPECT_EQ(PageOf(HelpPageFor(kHelpIndex)), "index.html");
    // The editor context must open a page that exists and that mentions the Enter Change step.
    const std::string editing = PageOf(HelpPageFor(kHelpProjectEditor));
    ASSERT_TRUE(pages.count(editing)) << editing;
    EXPECT_NE(pages.at(editing).find("Enter Change"), std::string::npos) << "the page on editing sessions";
}

} // namespace
} // namespace hb
