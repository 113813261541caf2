#include "store/Database.h"
#include "store/DatabaseLocation.h"
#include "store/Transaction.h"
#include "support/TestDatabases.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

class tst_Database : public QObject
{
    Q_OBJECT

private slots:
    void locationForms();
    void fileOpenRefusals();
    void valuesRoundTrip_data() { TestDatabases::addEngineRows(); }
    void valuesRoundTrip();
    void uniqueViolation_data() { TestDatabases::addEngineRows(); }
    void uniqueViolation();
    void transactions_data() { TestDatabases::addEngineRows(); }
    void transactions();
    void insertHelpers_data() { TestDatabases::addEngineRows(); }
    void insertHelpers();
    void connectionOnAnotherThread_data() { TestDatabases::addEngineRows(); }
    void connectionOnAnotherThread();
    void serverDatabaseCreatedOnlyWhenAllowed();
};

void tst_Database::locationForms()
{
    const DatabaseLocation file = DatabaseLocation::parse(u"  /data/KX410_DB200.db "_s);
    QCOMPARE(file.kind(), DatabaseLocation::Kind::File);
    QCOMPARE(file.filePath(), u"/data/KX410_DB200.db"_s);

    const DatabaseLocation server
        = DatabaseLocation::parse(u"postgresql://kx:s%40cret@127.0.0.1:5433/site%20one?sslmode=disable"_s);
    QCOMPARE(server.kind(), DatabaseLocation::Kind::Server);
    QCOMPARE(QStringList({ server.host(), QString::number(server.port()), server.userName(), server.password(),
                           server.databaseName() }),
             QStringList({ u"127.0.0.1"_s, u"5433"_s, u"kx"_s, u"s@cret"_s, u"site one"_s }));
    QVERIFY(server.connectOptions().contains(u"sslmode=disable"_s));
    QVERIFY(!server.displayText().contains(u"cret"_s));
    QCOMPARE(DatabaseLocation::parse(server.withDatabaseName(u"other"_s).text()).password(), u"s@cret"_s);

    QCOMPARE(DatabaseLocation::parse(u"postgres://127.0.0.1"_s).kind(), DatabaseLocation::Kind::Invalid);
    QCOMPARE(DatabaseLocation::parse(u"   "_s).kind(), DatabaseLocation::Kind::Invalid);
    QCOMPARE(DatabaseLocation::parse(u"postgresql://127.0.0.1/kx"_s).port(), 5432);
}

void tst_Database::fileOpenRefusals()
{
    TestDatabases dbs;
    QString error;

    // A client pointing at a path that is not there must not leave an empty database behind.
    const QString missing = dbs.tempPath() + u"/share/KX410_DB200.db"_s;
    Database db;
    QVERIFY(!db.open(missing, Database::OpenMode::ExistingOnly, &error));
    QVERIFY(!QFileInfo::exists(missing));
    // Nor may the server create one in a folder that does not exist.
    QVERIFY(!db.open(missing, Database::OpenMode::CreateIfMissing, &error));
    QVERIFY(!QFileInfo::exists(missing));

    // A foreign file is refused and stays byte for byte as it was.
    const QString foreign = dbs.tempPath() + u"/notes.db"_s;
    const QByteArray content = "This is a text file, not a database.\n" + QByteArray(5000, 'x');
    {
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    for (auto mode : { Database::OpenMode::ExistingOnly, Database::OpenMode::CreateIfMissing }) {
        error.clear();
        QVERIFY(!db.open(foreign, mode, &error));
        QVERIFY2(error.contains(u"not a database"_s), qPrintable(error));
    }
    QFile f(foreign);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), content);
    QVERIFY(!QFileInfo::exists(foreign + u"-wal"_s));

    // An empty file is no station database for a client, but the server may start one there.
    const QString empty = dbs.tempPath() + u"/empty.db"_s;
    QVERIFY(QFile(empty).open(QIODevice::WriteOnly));
    QVERIFY(!db.open(empty, Database::OpenMode::ExistingOnly, &error));
    QVERIFY2(db.open(empty, Database::OpenMode::CreateIfMissing, &error), qPrintable(error));
    QCOMPARE(db.scalar(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
    db.close();

    // A folder is not a database file.
    QVERIFY(!db.open(dbs.tempPath(), Database::OpenMode::CreateIfMissing, &error));
}

void tst_Database::valuesRoundTrip()
{
    KX_OPEN_FRESH_DATABASE(dbs, db);
    QString error;

    const QDateTime moment(QDate(2016, 3, 14), QTime(23, 59, 58));
    const QString name = u"O'Brien \"Ömer\" Çağrı ŞİĞÜ عربي"_s;
    const qint64 bigCard = 4000000001LL;
    QVERIFY2(db.insert(u"Users"_s,
                       { u"ID"_s, u"Kart ID"_s, u"Adi"_s, u"Grup Takvimi Aktif"_s, u"Gecici Grup Tarih"_s,
                         u"Gecici Grup Saat"_s, u"Resim"_s },
                       { 7, bigCard, name, true, moment, QTime(7, 5, 0), QVariant() }, &error),
             qPrintable(error));

    const auto rows = db.rows(u"SELECT \"Kart ID\", \"Adi\", \"Grup Takvimi Aktif\", \"Gecici Grup Tarih\", "
                              u"\"Gecici Grup Saat\", \"Resim\" FROM \"Users\" WHERE \"ID\" = ?"_s,
                              { 7 }, &error);
    QCOMPARE(rows.size(), 1);
    const QVariantList& r = rows.first();
    QCOMPARE(r.at(0).toLongLong(), bigCard);
    QCOMPARE(r.at(1).toString(), name);
    QCOMPARE(r.at(2).toInt(), 1);
    QCOMPARE(Database::dateTime(r.at(3)), moment);
    QCOMPARE(Database::dateTime(r.at(4)), QDateTime(Database::timeBaseDate(), QTime(7, 5, 0)));
    QVERIFY(r.at(5).isNull());

    // Dates compare as dates on both engines: the bound text must not turn into a text comparison.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(db.insert(u"AccessDatas"_s, { u"Panel ID"_s, u"ID"_s, u"Tarih"_s },
                          { 1, i, QDateTime(QDate(2016, 3, 9 + i), QTime(9, 0)) }, &error));
    }
    QCOMPARE(db.scalar(u"SELECT count(*) FROM \"AccessDatas\" WHERE \"Tarih\" >= ? AND \"Tarih\" <= ?"_s,
                       { QDateTime(QDate(2016, 3, 10), QTime(0, 0)), QDateTime(QDate(2016, 3, 10), QTime(23, 59, 59)) })
                 .toInt(),
             1);
    QCOMPARE(Database::dateTime(db.scalar(u"SELECT max(\"Tarih\") FROM \"AccessDatas\""_s)),
             QDateTime(QDate(2016, 3, 11), QTime(9, 0)));

    // Identifiers with quotes inside stay one identifier.
    QVERIFY2(db.exec(u"CREATE TABLE "_s + Database::quoted(u"We\"ird"_s) + u" (x INTEGER)"_s, {}, &error),
             qPrintable(error));
    QVERIFY(db.tableExists(u"We\"ird"_s));
}

void tst_Database::uniqueViolation()
{
    KX_OPEN_FRESH_DATABASE(dbs, db);
    QString error;

    QVERIFY(db.insert(u"Users"_s, { u"ID"_s, u"Kart ID"_s }, { 1, 111 }, &error));
    QVERIFY(!db.insert(u"Users"_s, { u"ID"_s, u"Kart ID"_s }, { 2, 111 }, &error));
    QVERIFY(db.lastErrorWasUniqueViolation());
    {
        QSqlQuery q = db.query(u"INSERT INTO \"GroupsMaster\" (\"Grup No\") VALUES (?)"_s, { 5 });
        QVERIFY(q.isActive());
    }
    QSqlQuery q = db.query(u"INSERT INTO \"GroupsMaster\" (\"Grup No\") VALUES (?)"_s, { 5 });
    QVERIFY(!q.isActive());
    QVERIFY(Database::isUniqueViolation(q.lastError()));

    // Other failures are not mistaken for a duplicate.
    QVERIFY(!db.insert(u"RawUsers"_s, { u"ID"_s, u"Kart ID"_s }, { QVariant(), 5 }, &error));
    QVERIFY(!db.lastErrorWasUniqueViolation());
    QVERIFY(!db.exec(u"SELECT \"No Such Column\" FROM \"Users\""_s, {}, &error));
    QVERIFY(!db.lastErrorWasUniqueViolation());
}

void tst_Database::transactions()
{
    KX_OPEN_FRESH_DATABASE(dbs, db);
    QString error;
    const QString count = u"SELECT count(*) FROM \"Sirketler\""_s;
    const QString add = u"INSERT INTO \"Sirketler\" (\"Sirket No\", \"Adi\") VALUES (?, ?)"_s;

    {
        Transaction tx(db);
        QVERIFY(db.exec(add, { 1, u"A"_s }));
        // Leaving the scope without commit throws the row away.
    }
    QCOMPARE(db.transactionDepth(), 0);
    QCOMPARE(db.scalar(count).toInt(), 0);

    {
        Transaction outer(db);
        QVERIFY(db.exec(add, { 1, u"A"_s }));
        {
            Transaction inner(db);
            QCOMPARE(db.transactionDepth(), 2);
            QVERIFY(db.exec(add, { 2, u"B"_s }));
            // A failing statement inside the inner level must not poison the outer one.
            QVERIFY(!db.exec(add, { 1, u"duplicate"_s }));
        }
        {
            Transaction inner(db);
            QVERIFY(db.exec(add, { 3, u"C"_s }));
            QVERIFY(inner.commit());
        }
        QVERIFY2(outer.commit(&error), qPrintable(error));
    }
    QCOMPARE(db.transactionDepth(), 0);
    QCOMPARE(db.rows(u"SELECT \"Sirket No\" FROM \"Sirketler\" ORDER BY \"Sirket No\""_s),
             (QList<QVariantList>{ { 1 }, { 3 } }));

    // Committing twice is refused, and a committed guard does not roll back afterwards.
    Transaction once(db);
    QVERIFY(db.exec(add, { 4, u"D"_s }));
    QVERIFY(once.commit());
    QVERIFY(!once.commit(&error));
    once.rollback();
    QCOMPARE(db.scalar(count).toInt(), 3);
}

void tst_Database::insertHelpers()
{
    KX_OPEN_FRESH_DATABASE(dbs, db);
    QString error;

    qint64 first = -1;
    qint64 second = -1;
    QVERIFY(db.insert(u"Visitors"_s, { u"Adi"_s }, { u"a"_s }, &error, &first, u"Kayit No"_s));
    QVERIFY(db.insert(u"Visitors"_s, { u"Adi"_s }, { u"b"_s }, &error, &second, u"Kayit No"_s));
    QCOMPARE(db.scalar(u"SELECT \"Adi\" FROM \"Visitors\" WHERE \"Kayit No\" = ?"_s, { second }).toString(), u"b"_s);
    QVERIFY(!db.insert(u"Visitors"_s, { u"Adi"_s, u"Soyadi"_s }, { u"only one"_s }, &error));

    // More rows than one statement carries, in one transaction.
    QList<QVariantList> rows;
    for (int i = 0; i < 1234; ++i)
        rows << QVariantList{ 1 + i % 64, 1 + i % 4, i, QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(i) };
    {
        Transaction tx(db);
        QVERIFY2(db.insertRows(u"AccessDatas"_s, { u"Panel ID"_s, u"Kapi ID"_s, u"ID"_s, u"Tarih"_s }, rows, &error),
                 qPrintable(error));
        QVERIFY(tx.commit());
    }
    QCOMPARE(db.scalar(u"SELECT sum(\"ID\") FROM \"AccessDatas\""_s).toLongLong(), 1233LL * 1234 / 2);
    // Defaults fill what the insert leaves out.
    rows.last().removeLast();
    QVERIFY(!db.insertRows(u"AccessDatas"_s, { u"Panel ID"_s, u"Kapi ID"_s, u"ID"_s, u"Tarih"_s }, rows, &error));

    // Upsert inserts, then updates the same key without adding a row.
    const QStringList cols = { u"ID"_s, u"Global Bolge No"_s, u"APB"_s };
    QVERIFY2(db.upsert(u"UsersAPB"_s, { u"ID"_s, u"Global Bolge No"_s }, cols, { 5, 2, 1 }, &error), qPrintable(error));
    QVERIFY(db.upsert(u"UsersAPB"_s, { u"ID"_s, u"Global Bolge No"_s }, cols, { 5, 3, 1 }, &error));
    QVERIFY(db.upsert(u"UsersAPB"_s, { u"ID"_s, u"Global Bolge No"_s }, cols, { 5, 2, 0 }, &error));
    QCOMPARE(db.rows(u"SELECT \"Global Bolge No\", \"APB\" FROM \"UsersAPB\" ORDER BY 1"_s),
             (QList<QVariantList>{ { 2, 0 }, { 3, 1 } }));
    QCOMPARE(db.execCount(u"UPDATE \"UsersAPB\" SET \"APB\" = ? WHERE \"ID\" = ?"_s, { 1, 5 }), 2);
}

void tst_Database::connectionOnAnotherThread()
{
    KX_OPEN_FRESH_DATABASE(dbs, db);
    QString error;

    QString workerError;
    QString workerConnection;
    bool workerOk = false;
    QThread* worker = QThread::create([&] {
        Database own = db.cloneForThread(u"worker"_s, &workerError);
        workerConnection = own.connectionName();
        workerOk
            = own.isOpen() && own.insert(u"Bloklar"_s, { u"Blok No"_s, u"Adi"_s }, { 9, u"B blok"_s }, &workerError);
    });
    worker->start();
    QVERIFY(worker->wait(60000));
    delete worker;
    QVERIFY2(workerOk, qPrintable(workerError));
    QCOMPARE(db.scalar(u"SELECT \"Adi\" FROM \"Bloklar\" WHERE \"Blok No\" = ?"_s, { 9 }).toString(), u"B blok"_s);
    // The clone's connection is gone with it.
    QVERIFY(!QSqlDatabase::contains(workerConnection));

    Database closed;
    QVERIFY(!closed.cloneForThread(u"x"_s, &error).isOpen());
}

void tst_Database::serverDatabaseCreatedOnlyWhenAllowed()
{
    KX_REQUIRE_ENGINE(TestDatabases::PostgreSQL);
    const DatabaseLocation server = DatabaseLocation::parse(TestDatabases::serverUrl());
    const QString name = u"kx_test_created_"_s + QString::number(QCoreApplication::applicationPid());
    const QString location = server.withDatabaseName(name).text();
    Database admin;
    QVERIFY(admin.open(server.text(), Database::OpenMode::ExistingOnly));
    admin.exec(u"DROP DATABASE IF EXISTS "_s + Database::quoted(name));

    QString error;
    Database db;
    QVERIFY(!db.open(location, Database::OpenMode::ExistingOnly, &error));
    QVERIFY(!admin.scalar(u"SELECT 1 FROM pg_database WHERE datname = ?"_s, { name }).isValid());
    QVERIFY2(db.open(location, Database::OpenMode::CreateIfMissing, &error), qPrintable(error));
    db.close();
    QVERIFY(admin.exec(u"DROP DATABASE "_s + Database::quoted(name), {}, &error));

    // An unreachable server fails with a message rather than hanging or creating anything.
    Database nowhere;
    QVERIFY(!nowhere.open(u"postgresql://postgres@127.0.0.1:1/kx"_s, Database::OpenMode::CreateIfMissing, &error));
}

QTEST_GUILESS_MAIN(tst_Database)
#include "tst_Database.moc"
