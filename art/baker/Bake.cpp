/*
 * Bakes every recipe and the source files into the output folder, rewriting just the outputs whose
 * digest differs from the last manifest or whose file is gone. Each recipe fills its own Book in
 * parallel; one thread then compares the outputs with the old manifest, and the stale ones are
 * written in parallel. What is kept or written enters m_after, which decides the leftovers to
 * delete and becomes the new manifest. Failures are collected as text, so one bad output does not
 * stop the others.
 */
#include "baker/Bake.h"

#include "baker/Oven.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

namespace art {
namespace {

/// The digest of each baked file, by path.
using Manifest = std::map<std::string, std::string>;

// Each thread takes the next free index until they run out, so long and short items even out. The
// jthreads join when the vector is destroyed, so this returns after all work is done. An exception
// that left work would end the program; callers catch inside it.
void OnAllCores(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may give 0, hence at least one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
}

// The digest ends at the first space and the path takes the rest of the line, so a path may
// contain spaces. No file gives an empty manifest, which makes every output stale.
Manifest ReadManifest(const fs::path& file)
{
    Manifest manifest;
    std::istringstream lines(fs::exists(file) ? ReadFile(file) : "");
    for (std::string digest, path; std::getline(lines, digest, ' ') && std::getline(lines, path);) {
        manifest[path] = digest;
    }
    return manifest;
}

void WriteManifest(const fs::path& file, const Manifest& manifest)
{
    std::string text;
    for (const auto& [path, digest] : manifest) {
        text += digest + ' ' + path + '\n';
    }
    WriteFile(file, text);
}

void AddSourceFiles(Book& book, const fs::path& folder)
{
    // "shaders/glow.fsh" is added as "glow.fsh"; other paths keep their folder.
    constexpr std::string_view kShaders = "shaders/";
    for (const std::string& file : FilesUnder(folder)) {
        if (file.starts_with("config/") && file.ends_with(".xml")) {
            book.Add(file, Configuration{ReadFile(folder / file)});
        } else {
            book.Add(file.substr(file.starts_with(kShaders) ? kShaders.size() : 0), Bytes{ReadFile(folder / file)});
        }
    }
}

class Baking {
public:
    // Adding "" and taking the parent drops a trailing slash: "out" and "out/" both give
    // "out.manifest", beside the folder and not in it. m_before is read from m_manifestFile, so
    // the members must stay declared in that order.
    explicit Baking(const BakeJob& job)
        : m_job(job), m_manifestFile((job.outputFolder / "").parent_path().string() + ".manifest"),
          m_before(ReadManifest(m_manifestFile)), m_oven(job.cacheFolder)
    {
    }

    BakeResult Run()
    {
        RemoveDrafts();
        RunRecipes();
        const std::vector<const Output*> stale = StaleOutputs();
        if (!stale.empty()) {
            // Should this bake be cut short, the next must neither trust nor forget a file that it touched.
            Manifest pending = m_before;
            // "pending" equals no digest, so the next bake makes these files again, or removes
            // them if no recipe gives them any more.
            for (const Output* output : stale) {
                pending[output->path] = "pending";
            }
            WriteManifest(m_manifestFile, pending);
        }
        OnAllCores(stale.size(), [&](std::size_t i) { Write(*stale[i], stale.size()); });
        // Must follow the writing, since a path still absent from m_after counts as a leftover. An
        // output that failed therefore also loses its former file.
        RemoveLeftovers();
        WriteManifest(m_manifestFile, m_after);
        m_result.files = m_after.size();
        // Threads add failures in any order; sorting makes the report repeatable.
        std::ranges::sort(m_result.failures);
        return m_result;
    }

private:
    // Work may hold m_mutex itself, as Write does: unwinding releases it before the handler locks
    // it again.
    template <typename Work>
    void Attempt(const std::string& subject, Work work)
    {
        try {
            work();
        } catch (const std::exception& error) {
            const std::scoped_lock lock(m_mutex);
            m_result.failures.push_back(subject + ": " + error.what());
        }
    }

    static std::string Subject(const Output& output) { return fmt::format("{} ({})", output.path, output.origin); }

    void RunRecipes()
    {
        // Sized before the threads start, so each fills its own element without a lock.
        // StaleOutputs later gives out pointers into these books, so they must not change after
        // this step.
        m_vecBooks.resize(m_job.recipes.size() + 1);
        OnAllCores(m_vecBooks.size(), [this](std::size_t i) {
            Book& book = m_vecBooks[i];
            try {
                // Book 0 holds the source files, so recipe i - 1 fills book i.
                i == 0 ? AddSourceFiles(book, m_job.sourceFolder) : m_job.recipes[i - 1](book);
            } catch (const std::exception&) {
                // The bare throw raises the exception being handled again, so that Attempt records
                // it. The last output that the book received hints at where the recipe stopped.
                Attempt(book.Outputs().empty() ? "a recipe" : "the recipe after " + Subject(book.Outputs().back()),
                        [] { throw; });
            }
        });
    }

    /// Enters what is up to date in the new manifest and gives the rest.
    std::vector<const Output*> StaleOutputs()
    {
        std::map<std::string, const Output*> byPath;
        std::vector<const Output*> stale;
        for (const Book& book : m_vecBooks) {
            for (const Output& output : book.Outputs()) {
                // The first output of a path wins, by the order of the books and not of the
                // threads, so a source file goes before any recipe. A later one is dropped
                // silently if shared, else reported.
                const auto [first, isNew] = byPath.emplace(output.path, &output);
                if (isNew) {
                    Attempt(Subject(output), [&] {
                        if (!KeepIfCurrent(output)) {
                            stale.push_back(&output);
                        }
                    });
                } else if (!output.isShared) {
                    m_result.failures.push_back(Subject(output) + ": it already has a recipe at " +
                                                first->second->origin);
                }
            }
        }
        // Music takes longest, so it must not start last.
        std::ranges::stable_partition(stale, [](const Output* output) { return output->path.ends_with(".mp3"); });
        return stale;
    }

    // Changes m_after without the lock, so it may only run while no workers do.
    bool KeepIfCurrent(const Output& output)
    {
        const auto known = m_before.find(output.path);
        if (known == m_before.end() || known->second != Oven::DigestOf(output) ||
            !fs::exists(m_job.outputFolder / output.path)) {
            return false;
        }
        m_after.insert(*known);
        return true;
    }

    void Write(const Output& output, std::size_t total)
    {
        Attempt(Subject(output), [&] {
            // Making and writing stay outside the lock, so that threads wait for each other just
            // to record the result.
            WriteFile(m_job.outputFolder / output.path, m_oven.Make(output));
            const std::string digest = Oven::DigestOf(output);
            const std::scoped_lock lock(m_mutex);
            m_after[output.path] = digest;
            ++m_result.written;
            if (m_job.onProgress) {
                // Called under the lock, so the counts arrive in rising order. Failed outputs are
                // not counted, so the last count may stay below total.
                m_job.onProgress(m_result.written, total);
            }
        });
    }

    /// What a bake that was cut short was writing: the file of that name is still the one before.
    void RemoveDrafts() const
    {
        for (const std::string& file : FilesUnder(m_job.outputFolder)) {
            if (file.ends_with(kDraftEnding)) {
                fs::remove(m_job.outputFolder / file);
            }
        }
    }

    /// Only files that a bake wrote are ever removed.
    void RemoveLeftovers() const
    {
        for (const auto& [path, digest] : m_before) {
            if (!m_after.contains(path)) {
                fs::remove(m_job.outputFolder / path);
            }
        }
    }

    const BakeJob& m_job;
    const fs::path m_manifestFile;
    const Manifest m_before;
    Manifest m_after;
    Oven m_oven;
    std::vector<Book> m_vecBooks;
    std::mutex m_mutex;
    BakeResult m_result;
};

} // namespace

BakeResult Bake(const BakeJob& job)
{
    return Baking(job).Run();
}

} // namespace art
