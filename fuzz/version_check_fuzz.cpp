// The start-up version check's reading of a web page, on arbitrary bytes: the first
// line stands for the server's content type, the rest for the page body. The body is
// decoded by its charset, then searched for the newest build's date and for the
// maker's news message, and the questions the user would read are formed.
#include "fuzz_support.h"
#include "platform/web_fetch.h"
#include "shell/version_check.h"

using namespace molvane;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray contentType, body;
    fuzz::SplitFirstLine(fuzz::Bytes(data, size), contentType, body);
    const QString page = decodeBody(body, QString::fromLatin1(contentType));

    const VersionDate date = FindVersionDate(page);
    if (date.found) {
        Require(date.position >= VersionScanFirst && date.position <= VersionScanLast, "the date starts in the scan");
        Require(date.date.size() == 8, "a date has eight digits");
        for (QChar ch : date.date) Require(ch >= u'0' && ch <= u'9', "a date is ASCII digits");
    }
    const QString build = QStringLiteral("20261216");
    if (IsNewerBuild(build, date.date))
        UpgradeQuestion(build, QStringLiteral("Molvane"), date.date, QStringLiteral("https://maker.example/"));

    const NewsMessage news = FindNewsMessage(page);
    if (news.found) {
        Require(news.id.size() <= 5, "a news id has at most five characters");
        NewsQuestion(news.text);
    }
    return 0;
}
