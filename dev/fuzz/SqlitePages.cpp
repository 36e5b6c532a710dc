// The input is a damaged SQLite file, read page by page as the salvage of a damaged save reads one.
#include "engine/services/SqlitePages.h"
#include "fuzz/Fuzzing.h"

void Fuzz(std::string_view input)
{
    const engine::SqlitePages pages{std::string(input)};
    pages.FreePages();
    for (std::uint32_t page = 1; page <= pages.Pages(); ++page) {
        pages.TableTree(page);
        pages.LeafRows(page);
    }
}
