#pragma once

#include <QString>

// Where a database lives: a file path (SQLite) or a server URL
// "postgresql://user[:password]@host[:port]/dbname[?option=value&...]" (PostgreSQL).
class DatabaseLocation
{
public:
    enum class Kind
    {
        Invalid,
        File,
        Server
    };

    DatabaseLocation() = default;

    // Recognises the form of the text; a blank text gives an invalid location with an error.
    static DatabaseLocation parse(const QString& text);
    static bool isServerUrl(const QString& text);

    Kind kind() const { return m_kind; }
    bool isValid() const { return m_kind != Kind::Invalid; }
    QString error() const { return m_error; }
    QString text() const { return m_text; }

    // File form.
    QString filePath() const { return m_filePath; }

    // Server form.
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }
    QString databaseName() const { return m_databaseName; }
    // Driver connect options ("connect_timeout=5;sslmode=disable"), a short connect timeout by default.
    QString connectOptions() const { return m_connectOptions; }

    // The same server with another database name (used to create or drop databases).
    DatabaseLocation withDatabaseName(const QString& name) const;
    // The text form without the password, for messages and logs.
    QString displayText() const;

private:
    Kind m_kind = Kind::Invalid;
    QString m_text;
    QString m_error;
    QString m_filePath;
    QString m_host;
    int m_port = 5432;
    QString m_userName;
    QString m_password;
    QString m_databaseName;
    QString m_connectOptions;
};
