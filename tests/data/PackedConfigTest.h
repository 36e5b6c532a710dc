/*
 * Gives tests a configuration manager over a temporary folder, filled by packing the XML files
 * under Resources/config. Tests can swap a file through Replace before they load it.
 */
#pragma once

#include "data/CConfigFileMgr.h"
#include "data/xml/PackedXml.h"
#include "engine/services/Services.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A manager with nothing loaded yet, over a packed copy of the shipped configuration.
class PackedConfigTest : public testing::Test {
protected:
    PackedConfigTest()
    {
        const std::filesystem::path sources = std::filesystem::path(GLIMMIX_SOURCE_DIR) / "Resources";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / "config")) {
            if (entry.path().extension() == ".xml") {
                const std::optional<std::string> xml = engine::ReadFile(entry.path());
                EXPECT_TRUE(xml) << entry.path();
                Replace(entry.path().lexically_relative(sources), xml.value_or(""));
            }
        }
    }

    void Replace(const std::filesystem::path& path, std::string_view xml)
    {
        engine::WriteFile(folder / path, PackXml(xml));
    }

    // The order of these members matters: services takes the path of the folder, so the folder
    // must be built first and destroyed last.
    TempFolder folder;
    engine::Services services{{.resources = folder.Path(), .store = nullptr}};
    CConfigFileMgr config;
};
