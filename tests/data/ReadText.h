#pragma once

#include "data/loaders/Loaders.h"

#include <gmock/gmock.h>

#include <string>

/// Runs a loader on the given children of a root element.
template <class Loader, class... Tables>
XmlResult ReadInto(const std::string& children, Loader loader, Tables&... tables)
{
    return ReadXml("<Root>" + children + "</Root>", [&](XmlElement root) { loader(root, tables...); });
}

/// What a loader makes of well-formed children.
template <class Table>
Table Read(const std::string& children, void (*loader)(XmlElement, Table&))
{
    Table table{};
    EXPECT_EQ(ReadInto(children, loader, table).Error, "");
    return table;
}
