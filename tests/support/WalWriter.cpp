/*
 * Writes entries to a store file over a Qt SQLite connection of its own, in WAL mode. The
 * constructor opens the file and sets it up, after which `commit` and `checkpoint` find the
 * connection again by its name. SQL that fails throws.
 */
#include "support/WalWriter.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace {

void run(QSqlQuery& query, const QString& sql) {
  if (!query.exec(sql)) throw std::runtime_error((sql + ": " + query.lastError().text()).toStdString());
}

}  // namespace

WalWriter::WalWriter(const std::string& path) {
  // Qt knows connections by name, so the count lets several writers live at once.
  static int connections = 0;
  name_ = "wal" + std::to_string(++connections);
  QSqlDatabase sql = QSqlDatabase::addDatabase("QSQLITE", QString::fromStdString(name_));
  sql.setDatabaseName(QString::fromStdString(path));
  if (!sql.open()) throw std::runtime_error("Cannot open " + path);
  QSqlQuery query(sql);
  run(query, "PRAGMA journal_mode=WAL");
  if (!query.next() || query.value(0).toString() != "wal") throw std::runtime_error("No WAL for " + path);
  run(query, "PRAGMA wal_autocheckpoint=0");
  run(query, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, kind TEXT, value BLOB)");
}

WalWriter::~WalWriter() {
  // `false` fetches the connection without opening it. No handle outlives this statement, as
  // `removeDatabase` requires.
  QSqlDatabase::database(QString::fromStdString(name_), false).close();
  QSqlDatabase::removeDatabase(QString::fromStdString(name_));
}

void WalWriter::commit(const std::map<std::string, std::string>& texts) {
  QSqlQuery query(QSqlDatabase::database(QString::fromStdString(name_), false));
  run(query, "BEGIN");
  query.prepare("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?, 'string', ?)");
  for (const auto& [key, text] : texts) {
    query.bindValue(0, QString::fromStdString(key));
    // Bound as bytes, so the value is stored as a blob.
    query.bindValue(1, QByteArray::fromStdString(text));
    if (!query.exec()) throw std::runtime_error("Cannot store " + key);
  }
  run(query, "COMMIT");
}

void WalWriter::checkpoint() {
  QSqlQuery query(QSqlDatabase::database(QString::fromStdString(name_), false));
  run(query, "PRAGMA wal_checkpoint(TRUNCATE)");
  // The first column is 1 if another connection kept the checkpoint from finishing.
  if (!query.next() || query.value(0).toInt() != 0) throw std::runtime_error("The checkpoint was blocked");
}
