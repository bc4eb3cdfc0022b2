#include "core/views/downloadsources.h"
#include "support/plaindownloaders.h"
#include "viewrecords.h"

#include <gtest/gtest.h>

#include <random>

namespace tallywick {
namespace {

using namespace viewrecords;

std::string Referred(std::string_view referrer, std::string_view date = "05/Dec/2004", std::string_view path = kZip)
{
    return "1.2.3.4 - - [" + std::string(date) + ":10:00:00 +0000] \"GET " + std::string(path) +
           " HTTP/1.1\" 200 100 \"" + std::string(referrer) + "\" \"Agent\"";
}

std::vector<std::string_view> Views(const std::vector<std::string>& records)
{
    return {records.begin(), records.end()};
}

TEST(SourceHost, NormalisesTheHostOfAnAbsoluteAddress)
{
    EXPECT_EQ(SourceHost("http://example.com/page"), "example.com");
    EXPECT_EQ(SourceHost("https://user:secret@Example.COM:8443/a?b#c"), "example.com");
    EXPECT_EQ(SourceHost("HTTPS://WWW.Example.com"), "example.com");
    EXPECT_EQ(SourceHost("http://www.www.example.com/"), "www.example.com"); // one "www." only
    EXPECT_EQ(SourceHost("http://www/"), "www");
    EXPECT_EQ(SourceHost("http://[2001:DB8::1]:8080/x"), "2001:db8::1");
    EXPECT_EQ(SourceHost("http://[::1]"), "::1");
    EXPECT_EQ(SourceHost("http://203.0.113.5:80?q"), "203.0.113.5");
    EXPECT_EQ(SourceHost("http://a@b@search.example/"), "search.example");

    EXPECT_EQ(SourceHost(std::nullopt), "(direct)");
    EXPECT_EQ(SourceHost(""), "(direct)");
    EXPECT_EQ(SourceHost("-"), "(direct)");
    for (const auto* garbage : {"example.com", "ftp://example.com/", "android-app://com.app", "http://", "http:///x",
                                "http://exa mple.com/", "http://example.com:80x/", "http://[2001:db8::1/", "http://[]/",
                                "http://[g::1]/", "//example.com/", "\x01\x02", "http://ex%41.com/"})
        EXPECT_EQ(SourceHost(garbage), "(unreadable)") << garbage;
}

TEST(DownloadSources, TopHostsByDownloadsThenTheRest)
{
    const std::vector<std::string> records = {
        Referred("http://b.example/"),
        Referred("https://www.B.example:443/x"),
        Referred("http://a.example/"),
        Referred("http://a.example/"),
        Referred("-"),
        Referred(""),
        "1.2.3.4 - - [05/Dec/2004:10:00:00 +0000] \"GET /quarnel/shareware/pelmor.zip HTTP/1.1\" 200 100", // no
                                                                                                           // referrer
        Referred("junk"),
        Referred("http://c.example/"),
        Referred("http://d.example/", "06/Dec/2004"),
        Referred("http://a.example/", "05/Dec/2004", kExe),
        "",
    };
    const auto top = DownloadSources(Views(records), std::string(kZip), {}, 3);
    EXPECT_EQ(top.total, 10);
    // (direct) 3, then a.example and b.example with 2 each by name; (unreadable), c.example and
    // d.example with 1 each are the rest.
    EXPECT_EQ(top.sources, (std::vector<SourceShare>{
                               {"(direct)", 3, 30}, {"a.example", 2, 20}, {"b.example", 2, 20}, {"(other)", 3, 30}}));

    const auto oneDay = DownloadSources(Views(records), std::nullopt, {Day(2004, 12, 6), Day(2004, 12, 6)});
    EXPECT_EQ(oneDay.sources, (std::vector<SourceShare>{{"d.example", 1, 100}}));
    EXPECT_TRUE(DownloadSources({}, std::nullopt, {}).sources.empty());
}

TEST(DownloadSources, MatchesAPlainCountOnRandomReferrers)
{
    std::mt19937 random(7);
    const std::vector<std::string> referrers = {"-",
                                                "",
                                                "http://a.example/",
                                                "http://WWW.a.example/x",
                                                "https://b.example:8080/",
                                                "junk",
                                                "http://[::1]/",
                                                "http://c/"};
    for (int round = 0; round < 30; ++round) {
        std::vector<std::string> records;
        for (int i = 0; i < 50; ++i)
            records.push_back(Referred(referrers[random() % referrers.size()]));
        const auto all = plain::AllSources(records);
        const std::size_t top = 1 + random() % 6;
        const auto sources = DownloadSources(Views(records), std::nullopt, {}, top);
        ASSERT_EQ(sources.sources.size(), std::min(all.size(), top) + (all.size() > top ? 1 : 0));
        for (std::size_t i = 0; i < std::min(all.size(), top); ++i) {
            EXPECT_EQ(sources.sources[i].host, all[i].first);
            EXPECT_EQ(sources.sources[i].downloads, all[i].second);
        }
    }
}

} // namespace
} // namespace tallywick
