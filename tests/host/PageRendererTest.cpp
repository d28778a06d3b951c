/*
 * Checks RenderPage's text view of one option page for a configuration. The view has a header
 * naming the page, tool and configuration, then each control in template order with its value and
 * its {option}, and then the legend. Unknown page names are refused with the list of pages.
 */
#include "host/PageRenderer.h"

#include <gtest/gtest.h>

#include "FakeTool.h"
#include "host/HostError.h"
#include "host/OptionEditor.h"
#include "host/Project.h"

namespace {

TEST(PageRenderer, ShowsEveryControlInTemplateOrderWithValuesAndGreyedOutOnes) {
    fake::Tool tool;
    auto session = tool.Session();
    auto project = Project::Create(*session, "/p/demo.vkp");
    Configuration& release = *project->FindConfiguration("Release");
    OptionEditor editor(*session, release);
    editor.Set("Defines", "A\nB");
    editor.Set("Level", "High");
    // The page is asked for in lower case and shown as FAKE-MAIN. The items flag lists each choice
    // under its list with * on the current one, and the two-line Defines appears line by line
    // under "|".
    EXPECT_EQ(RenderPage(*session, release, "fake-main", {.items = true}),
              "FAKE-MAIN: Main  (FAKECC, configuration Release)\n"
              "  -- Output --\n"
              "  [ ] Verbose  {Verbose}\n"
              "  [ ] Color  {Color}  (disabled)\n"
              "  (o) Fast  {Speed}\n"
              "  ( ) Small  {Speed}\n"
              "  Name:\n"
              "  []  {Name}\n"
              "  Defines (one per line):\n"
              "  [multi-line]  {Defines}\n"
              "    | A\n"
              "    | B\n"
              "  Level:\n"
              "  [High v]  {Level}\n"
              "      Low\n"
              "    * High\n"
              "  [ro]  {Shown}  (read-only)\n"
              "  unnamed label\n" +
                  std::string(kPageLegend) + "\n");
}

TEST(PageRenderer, UnknownPagesAreRefused) {
    fake::Tool tool;
    auto session = tool.Session();
    auto project = Project::Create(*session, "/p/demo.vkp");
    try {
        RenderPage(*session, *project->FindConfiguration("Debug"), "NOPE");
        FAIL();
    } catch (const HostError& error) {
        EXPECT_STREQ(error.what(), "unknown page 'NOPE'; the pages are: FAKE-LINK, FAKE-MAIN, FAKE-OTHER");
    }
}

}  // namespace
