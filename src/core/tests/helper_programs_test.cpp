#include "core/helper_programs.h"

#include <gtest/gtest.h>

#include "support/molvane_test.h"

namespace molvane {
namespace {

using MakerSiteTest = test::MolvaneTest;

// A page of the maker's site is the same page whether the site's address ends in a
// slash or not, at the site's root or below a folder; the host is the site's.
TEST_F(MakerSiteTest, PagesAreTheSameWithOrWithoutTheTrailingSlash) {
    const struct {
        const char* site;
        const char* page;
        const char* host;
    } cases[] = {
        {"https://www.molvane.example/", "https://www.molvane.example/F1Help/motdd.pdf", "www.molvane.example"},
        {"https://www.molvane.example", "https://www.molvane.example/F1Help/motdd.pdf", "www.molvane.example"},
        {"https://host.example/molvane/", "https://host.example/molvane/F1Help/motdd.pdf", "host.example"},
        {"https://host.example/molvane", "https://host.example/molvane/F1Help/motdd.pdf", "host.example"},
    };
    for (const auto& c : cases) {
        helperPrograms().MakerSiteUrl = QString::fromLatin1(c.site);
        EXPECT_EQ(MakerPage(QStringLiteral("F1Help/motdd.pdf")).toStdString(), c.page) << c.site;
        EXPECT_EQ(SitePage(QString::fromLatin1(c.site), QStringLiteral("F1Help/motdd.pdf")).toStdString(), c.page);
        EXPECT_EQ(MakerHost().toStdString(), c.host) << c.site;
    }
}

}  // namespace
}  // namespace molvane
