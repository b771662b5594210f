/*
 * Runs the SQLite command-line shell on store files, to prepare them and to see what its recovery
 * can still find in them. Recovery passes through a chain of files in one temporary folder: a copy
 * of the damaged file, the SQL recovered from it, a database built from that SQL, and a clean
 * store with the usable rows. The last one is read by the app's own store code, so the result can
 * be compared with what the app reads.
 */
#include "support/Recovery.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/database.h"
#include "support/TemporaryFolder.h"

namespace {

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string inQuotes(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

void runSqlite(const std::string& file, const std::string& sql) {
  const TemporaryFolder folder;
  // The SQL goes through a file, so its quotes need no escaping for the system shell. The stream
  // is a temporary that closes at the end of this statement, before the shell reads the file.
  std::ofstream(folder.path() / "script.sql") << sql;
  if (!run(std::string(SQLITE_SHELL) + " " + inQuotes(file) + " < " + inQuotes(folder.path() / "script.sql")))
    throw std::runtime_error("The SQLite shell failed on " + file);
}

std::optional<platform::Store::Values> recoveredBySqlite(const std::string& file) {
  const TemporaryFolder folder;
  const auto copy = folder.path() / "damaged.db";
  // The shell works on a copy, so the caller's file stays as it was.
  std::filesystem::copy_file(file, copy);
  const auto script = folder.path() / "recovered.sql";
  if (!run(std::string(SQLITE_SHELL) + " " + inQuotes(copy) + " .recover > " + inQuotes(script) +
           " 2>/dev/null"))
    return std::nullopt;
  const auto recovered = folder.path() / "recovered.db";
  if (!run(std::string(SQLITE_SHELL) + " " + inQuotes(recovered) + " < " + inQuotes(script) + " > /dev/null"))
    throw std::runtime_error("What the SQLite shell recovered does not run");

  // Ordered by rowid, so that the newest row of a key is written last.
  std::map<qint64, std::array<QVariant, 3>> rows;
  {
    // The block ends the life of the connection and its queries before `removeDatabase`, which
    // needs them gone.
    QSqlDatabase sql = QSqlDatabase::addDatabase("QSQLITE", "recovered");
    sql.setDatabaseName(QString::fromStdString(recovered.string()));
    if (!sql.open()) throw std::runtime_error("Cannot open what was recovered");
    const auto take = [&](const QString& table, const QString& rowid, const QStringList& columns) {
      QSqlQuery query(sql);
      // The shell makes a table for lost rows only if it finds some, and with as many columns as
      // the widest one needs. Without a third value column no row there can be an entry.
      if (!sql.tables().contains(table) || sql.record(table).indexOf(columns.back()) < 0) return;
      query.exec("SELECT " + rowid + ", " + columns.join(", ") + " FROM " + table +
                 (table == "entries" ? "" : " WHERE nfield = 3"));
      while (query.next())
        rows[query.value(0).toLongLong()] = {query.value(1), query.value(2), query.value(3)};
    };
    take("entries", "rowid", {"key", "kind", "value"});
    take("lost_and_found", "id", {"c0", "c1", "c2"});
  }
  QSqlDatabase::removeDatabase("recovered");

  // The store reads them, with its own checks.
  const auto store = folder.path() / "store.db";
  {
    QSqlDatabase sql = QSqlDatabase::addDatabase("QSQLITE", "store");
    sql.setDatabaseName(QString::fromStdString(store.string()));
    if (!sql.open()) throw std::runtime_error("Cannot make a store of what was recovered");
    QSqlQuery query(sql);
    query.exec("CREATE TABLE entries (key TEXT PRIMARY KEY, kind TEXT, value BLOB)");
    query.prepare("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?, ?, ?)");
    // If rows 4 and 9 hold the same key, 9 comes later and replaces 4.
    for (const auto& [rowid, fields] : rows) {
      const QStringList kinds{"int", "float", "string", "bool", "ints", "bools"};
      // Lost rows can come from anything in the file, so key and kind must be text, the kind a
      // known one and the value text or a blob. Others are skipped.
      const bool shaped =
          fields[0].typeId() == QMetaType::QString && fields[1].typeId() == QMetaType::QString &&
          kinds.contains(fields[1].toString()) &&
          (fields[2].typeId() == QMetaType::QString || fields[2].typeId() == QMetaType::QByteArray);
      if (!shaped) continue;
      for (int i = 0; i < 3; ++i) query.bindValue(i, fields[i]);
      query.exec();
    }
  }
  QSqlDatabase::removeDatabase("store");
  return platform::openDatabase(store.string())->read();
}
