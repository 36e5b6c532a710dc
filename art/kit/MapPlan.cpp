/*
 * Finds the page of the map configuration whose picture has the given path and returns its button
 * positions in file order. If the file, the page or its list is missing, the result is empty.
 */
#include "kit/MapPlan.h"

#include <tinyxml.h>

#include "kit/Packages.h"

namespace art {

std::vector<Point> StagePlaces(const std::string& pagePicture)
{
    TiXmlDocument document(packages::Project() + "/Resources/config/GamePos.xml");
    document.LoadFile();

    TiXmlElement* page = TiXmlHandle(document.RootElement()).FirstChildElement("Stage").ToElement();
    for (; page; page = page->NextSiblingElement("Stage")) {
        const TiXmlElement* path = page->FirstChildElement("Path");
        // The first match wins. With none, page ends as null, which the handle below accepts.
        if (path && path->Attribute("Value") && pagePicture == path->Attribute("Value"))
            break;
    }

    std::vector<Point> places;
    const TiXmlElement* place = TiXmlHandle(page).FirstChildElement("Poss").FirstChildElement("Pos").ToElement();
    for (; place; place = place->NextSiblingElement("Pos")) {
        // Added before its attributes are read, so a Pos without a coordinate still takes its
        // place and later ones keep their index.
        Point& point = places.emplace_back();
        place->QueryDoubleAttribute("PosX", &point.x);
        place->QueryDoubleAttribute("PosY", &point.y);
    }
    return places;
}

} // namespace art
