#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace engine::records {

/// Where the header of a SQLite file keeps the file's own id, under the name of its application id. Each write-ahead
/// log that the engine begins over a file first writes the file's first page, id and all, so that the log's committed
/// copies of that page tell whose log it is.
inline constexpr std::size_t kFileIdAt = 68;

/// Where the header keeps the mark of the file's state, under the name of its user version: a random number that each
/// log that the engine begins gives the first page anew, after a first commit that writes the page as it was, with
/// the mark of the state that the log was begun over; the fold of the log then gives the new mark to the file. The
/// log's copies of the page thus tell over which state of the file it was begun, and to which it leads. An earlier
/// version kept a count of the file's logs here, and began each log with one commit that gave the page the count one
/// on.
inline constexpr std::size_t kFileMarkAt = 60;

/// Whether the write-ahead log `log` was written over the file `bytes`. SQLite ties neither to the other, and reads any
/// log that lies beside a file over it; what the two hold is the only evidence:
/// - a log that gives no commit is nobody's, and reads as nothing;
/// - a file of no bytes has no log: SQLite writes a new file's first page into the file itself before any log begins;
/// - a file with no header to read, as damage leaves it, tells nothing, and takes its log;
/// - a log whose last commit gives the file fewer pages than the file's header says it has, where the file's own
///   length bears that out, was written over another file: no file of the engine ever gets shorter;
/// - a file with an id takes no log with a committed copy of the first page that carries another; every log that the
///   engine begins starts with one, and a log that holds none, as one that an earlier version left, tells nothing;
/// - nor a log whose first copy of the first page carries another mark than the file's, and whose newest carries
///   another too: the first names the state that the log was begun over, which the file keeps until the log is folded,
///   and a fold, even one that stopped short, gives the file the newest, as the first page is the first that it
///   writes. Any other is the log of an older or a newer state of the file, as a copy put back beside the log of a
///   later run leaves it, or of a copy of the file that went its own way. A log of an earlier version is still the
///   file's where its newest copy carries the file's count one on;
/// - a file with no id yet, as one that an earlier version made, takes a log that gives it none; and a log that gives
///   it one only where the log's first copy of the first page is the file's own first page with nothing else changed
///   but the fields that SQLite writes again with every change, as the commit that gives a file its id at the start of
///   a log writes it.
bool IsOwnLog(std::string_view bytes, std::string_view log);

/// Puts the newest committed copy of each page that the write-ahead log holds over the file's, where the log is the
/// file's own. As SQLite reads the log, it ends at the first frame whose salts are not the log's own or whose checksum
/// fails, and the frames after its last commit are left out. Pages past the end of the file that a commit adds and no
/// frame holds read as blank; a commit's count of pages never takes away pages that the file holds, whose rows are
/// still evidence. Gives the log's page size, or 0 when the log gives no commit or is not the file's, and adds the
/// pages that it put over the file's to `logged`.
int PutLogOver(std::string& bytes, std::string_view log, std::set<std::uint32_t>& logged);

} // namespace engine::records
