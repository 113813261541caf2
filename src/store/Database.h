#pragma once

#include "store/DatabaseLocation.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// One connection to the station's database, SQLite file or PostgreSQL server, with the dialect
// differences kept in here: identifier quoting, date-time values, new row ids, upserts and
// transactions. Every value reaches SQL as a bound parameter.
//
// A connection belongs to the thread that opened it: a worker thread makes its own with
// cloneForThread() called on that thread. Queries handed out must be destroyed before the
// Database is closed or destroyed.
class Database
{
public:
    enum class Engine
    {
        None,
        SQLite,
        PostgreSQL
    };
    enum class OpenMode
    {
        // The database must already exist (client stations, worker threads): nothing is created.
        ExistingOnly,
        // A missing SQLite file (or PostgreSQL database) is created empty (the server station).
        CreateIfMissing,
        // Like ExistingOnly, and a SQLite file is only read: not even its journal mode is changed
        // (backups are read without being touched).
        ReadOnly
    };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // location: a file path or "postgresql://user[:pw]@host:port/dbname".
    bool open(const QString& location, OpenMode mode, QString* error = nullptr);
    void close();
    bool isOpen() const;

    Engine engine() const { return m_engine; }
    bool isSQLite() const { return m_engine == Engine::SQLite; }
    bool isPostgreSQL() const { return m_engine == Engine::PostgreSQL; }
    QString location() const { return m_location; }
    QString connectionName() const { return m_connectionName; }
    QSqlDatabase connection() const { return m_db; }

    // A second connection to the same database, for another thread; call it on that thread.
    Database cloneForThread(const QString& name, QString* error = nullptr) const;

    // "Kart ID" -> "\"Kart ID\"" (inner quotes doubled); the same on both engines.
    static QString quoted(const QString& identifier);
    // "\"a\", \"b\", ..." for a column list.
    static QString quotedList(const QStringList& identifiers);
    // "?,?,?" for a list of count bound values (an IN list or a VALUES row).
    static QString placeholders(qsizetype count);

    // Runs a statement that returns no rows. Values are bound in order to the "?" placeholders.
    bool exec(const QString& sql, const QVariantList& params = {}, QString* error = nullptr) const;
    // Runs a statement and returns the forward-only result; isActive() is false on failure.
    QSqlQuery query(const QString& sql, const QVariantList& params = {}, QString* error = nullptr) const;
    // The first column of the first row; an invalid QVariant when there is no row or on failure.
    QVariant scalar(const QString& sql, const QVariantList& params = {}, QString* error = nullptr) const;
    // Every row, each as a list of its column values.
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {}, QString* error = nullptr) const;

    // INSERT of one row. With idColumn given, returns the new value of that counter column
    // through newId (RETURNING on PostgreSQL, the row id on SQLite).
    bool insert(const QString& table, const QStringList& columns, const QVariantList& values, QString* error = nullptr,
                qint64* newId = nullptr, const QString& idColumn = QString()) const;
    // INSERT of many rows with multi-row VALUES in chunks (fast on both engines); call inside a
    // Transaction for atomicity. With newIds given, the new values of the counter column idColumn
    // come back in the order of the rows.
    bool insertRows(const QString& table, const QStringList& columns, const QList<QVariantList>& rows,
                    QString* error = nullptr, QList<qint64>* newIds = nullptr,
                    const QString& idColumn = QString()) const;
    // INSERT or, when a row with the same keyColumns exists, UPDATE of the other columns. The key
    // columns must carry a unique index; they are part of columns/values.
    bool upsert(const QString& table, const QStringList& keyColumns, const QStringList& columns,
                const QVariantList& values, QString* error = nullptr) const;
    // Like exec(), returning the number of rows changed, -1 on failure.
    int execCount(const QString& sql, const QVariantList& params = {}, QString* error = nullptr) const;

    // Transactions nest: the outer level is BEGIN/COMMIT, inner levels are savepoints.
    // Prefer the Transaction guard.
    bool beginTransaction(QString* error = nullptr);
    bool commit(QString* error = nullptr);
    bool rollback(QString* error = nullptr);
    int transactionDepth() const { return m_transactionDepth; }

    bool tableExists(const QString& table) const;
    QStringList columnNames(const QString& table) const;
    bool indexExists(const QString& index) const;

    // A date-time as the engine stores it (SQLite text "yyyy-MM-dd HH:mm:ss", PostgreSQL
    // timestamp); an invalid date-time gives NULL.
    QVariant toSql(const QDateTime& value) const;
    // A time of day, stored as a date-time on the base date 1899-12-30.
    QVariant toSqlTime(const QTime& value) const;
    // Reads a stored date-time back (any of the stored forms); NULL gives an invalid date-time.
    static QDateTime dateTime(const QVariant& value);
    static QDate timeBaseDate();
    // The text form used for date-time values in SQL and defaults.
    static QString dateTimeText(const QDateTime& value);

    // True for a primary-key or unique constraint violation on either engine.
    static bool isUniqueViolation(const QSqlError& error);
    // True when the last failed statement on this connection was such a violation.
    bool lastErrorWasUniqueViolation() const { return m_lastUniqueViolation; }

private:
    bool openFile(const DatabaseLocation& loc, OpenMode mode, QString* error);
    void refuseQuotedLiterals();
    void quietNotices();
    bool openServer(const DatabaseLocation& loc, OpenMode mode, QString* error);
    bool createServerDatabase(const DatabaseLocation& loc, QString* error);
    QVariant normalized(const QVariant& value) const;
    bool prepareAndRun(QSqlQuery& q, const QString& sql, const QVariantList& params, QString* error) const;
    void release();
    static QString nextConnectionName(const QString& hint);

    QSqlDatabase m_db;
    QString m_connectionName;
    QString m_location;
    QString m_nameHint;
    Engine m_engine = Engine::None;
    int m_transactionDepth = 0;
    mutable bool m_lastUniqueViolation = false;
    mutable QList<QSqlQuery> m_failedInTransaction;
};
