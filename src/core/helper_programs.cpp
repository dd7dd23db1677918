/*
 * Joins page paths to a site address, adding a slash only where it is missing; helperPrograms()
 * supplies the maker's address.
 */
#include "core/helper_programs.h"

#include <QtCore/QUrl>

namespace molvane {

QString SitePage(QString site, const QString& page) {
    if (!site.endsWith(u'/')) site += u'/';
    return site + page;
}

QString MakerPage(const QString& page) { return SitePage(helperPrograms().MakerSiteUrl, page); }

QString MakerHost() { return QUrl(helperPrograms().MakerSiteUrl).host(); }

}  // namespace molvane
