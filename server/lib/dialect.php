<?php
// What differs between the two database back ends. Every query of ResultStore is written once
// for both; only connecting, creating the schema, transactions, the duplicate lock and the
// catalogue look-ups for a bulk load live here.

declare(strict_types=1);

namespace Tarvik;

use PDO;
use PDOException;

const SCHEMA_FOLDER = __DIR__ . '/../schema';

abstract class Dialect
{
    /** Throws PDOException for a DSN of another driver, so that it reads as "unavailable". */
    public static function forDsn(string $dsn): self
    {
        if (str_starts_with($dsn, 'sqlite:')) {
            return new SqliteDialect();
        }
        if (str_starts_with($dsn, 'pgsql:')) {
            return new PgsqlDialect();
        }
        throw new PDOException('unsupported database: ' . strtok($dsn, ':'));
    }

    abstract public function connect(string $dsn, ?string $user, ?string $password): PDO;

    /** False when the schema must be created or brought up to date before use. */
    abstract public function schemaIsCurrent(PDO $db): bool;

    /** Creates or updates the schema; safe when several requests do it at once. */
    abstract public function createSchema(PDO $db, callable $migrate): void;

    /** A query failed because the schema is not there yet. */
    abstract public function isMissingTable(PDOException $e): bool;

    /** Starts a transaction that will write. */
    abstract public function begin(PDO $db): void;

    abstract public function commit(PDO $db): void;

    abstract public function rollback(PDO $db): void;

    /** SQL for the rank of the results row with the given alias: 1 + the number of better scores. */
    abstract public function rank(string $row): string;

    /** Makes two uploads of the same body take turns until the first has committed. */
    abstract public function lockBody(PDO $db, int $bodyHash): void;

    /** Statements that drop the indexes and triggers a bulk load should not update row by row. */
    abstract public function dropsForBulkLoad(PDO $db): array;

    /** Statistics (and PostgreSQL's visibility map, for index-only scans) after a bulk load. */
    public function tidyAfterBulkLoad(PDO $db): void
    {
        foreach (['results', 'score_bands', 'score_points', 'score_hundredths'] as $table) {
            $db->exec($this->tidyCommand() . " $table");
        }
    }

    protected function tidyCommand(): string
    {
        return 'ANALYZE';
    }

    /** Writes many rows of the results table at once; inside the caller's transaction. */
    abstract public function copyRows(PDO $db, array $columns, iterable $rows): int;

    protected static function options(): array
    {
        return [
            PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
            PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
        ];
    }

    protected static function schema(string $name): string
    {
        $sql = file_get_contents(SCHEMA_FOLDER . "/$name.sql");
        if ($sql === false) {
            throw new PDOException("schema file $name.sql is missing");
        }
        return $sql;
    }
}

final class SqliteDialect extends Dialect
{
    private const VERSION = 2;

    public function connect(string $dsn, ?string $user, ?string $password): PDO
    {
        $folder = dirname(substr($dsn, strlen('sqlite:')));
        if (!is_dir($folder)) {
            @mkdir($folder, 0775, true);
        }
        return new PDO($dsn, null, null, self::options() + [
            PDO::ATTR_TIMEOUT => 5, // seconds to wait for another request's write lock
        ]);
    }

    public function schemaIsCurrent(PDO $db): bool
    {
        return (int) $db->query('PRAGMA user_version')->fetchColumn() === self::VERSION;
    }

    public function createSchema(PDO $db, callable $migrate): void
    {
        $this->begin($db);
        try {
            // The first version had no counts and no search columns: its rows are stored again.
            $old = [];
            if ((int) $db->query('PRAGMA user_version')->fetchColumn() === 1) {
                $old = $db->query('SELECT * FROM results ORDER BY id')->fetchAll();
                $db->exec('DROP TABLE results');
            }
            $db->exec(self::schema('sqlite'));
            $migrate($old);
            $this->commit($db);
        } catch (\Throwable $e) {
            $this->rollback($db);
            throw $e;
        }
        // Readers need not wait for a writer. Persistent, and not allowed inside a transaction.
        $db->exec('PRAGMA journal_mode = WAL');
    }

    public function isMissingTable(PDOException $e): bool
    {
        return str_contains($e->getMessage(), 'no such table');
    }

    public function begin(PDO $db): void
    {
        // Take the write lock now: a deferred transaction that reads first and then writes can
        // fail at once with "database is locked" instead of waiting its turn.
        $db->exec('BEGIN IMMEDIATE');
    }

    public function commit(PDO $db): void
    {
        $db->exec('COMMIT');
    }

    public function rollback(PDO $db): void
    {
        try {
            $db->exec('ROLLBACK');
        } catch (PDOException) {
            // No transaction was open any more.
        }
    }

    public function rank(string $row): string
    {
        // The same sums as the function in pgsql.sql; SQLite plans them in no time.
        return "1 + COALESCE((SELECT SUM(n) FROM score_bands WHERE band > $row.score_hundredths / 5000), 0)
            + COALESCE((SELECT SUM(n) FROM score_points WHERE point > $row.score_hundredths / 100
                AND point < ($row.score_hundredths / 5000 + 1) * 50), 0)
            + COALESCE((SELECT SUM(n) FROM score_hundredths WHERE hundredth > $row.score_hundredths
                AND hundredth < ($row.score_hundredths / 100 + 1) * 100), 0)
            + (SELECT COUNT(*) FROM results AS better WHERE better.score > $row.score
                AND better.score < ($row.score_hundredths + 1) / 100.0)";
    }

    public function lockBody(PDO $db, int $bodyHash): void
    {
        // BEGIN IMMEDIATE already lets one writer in at a time.
    }

    public function dropsForBulkLoad(PDO $db): array
    {
        $drops = [];
        $objects = $db->query("SELECT type, name FROM sqlite_master WHERE tbl_name = 'results'
            AND type IN ('index', 'trigger') AND sql IS NOT NULL");
        foreach ($objects as $object) {
            $drops[] = sprintf('DROP %s IF EXISTS "%s"', strtoupper($object['type']), $object['name']);
        }
        return $drops;
    }

    public function copyRows(PDO $db, array $columns, iterable $rows): int
    {
        $insert = $db->prepare(sprintf('INSERT INTO results (%s) VALUES (%s)', implode(', ', $columns),
            implode(', ', array_fill(0, count($columns), '?'))));
        $count = 0;
        foreach ($rows as $row) {
            $insert->execute(array_values($row));
            ++$count;
        }
        return $count;
    }
}

final class PgsqlDialect extends Dialect
{
    /** Key of the advisory lock that creating the schema holds; any constant of our own. */
    private const SCHEMA_LOCK = 0x7461727669;

    public function connect(string $dsn, ?string $user, ?string $password): PDO
    {
        return new PDO($dsn, $user, $password, self::options() + [
            // A PHP-FPM worker keeps its connection: opening one costs more than a whole page.
            // PDO checks it before reuse and reconnects after the server was restarted.
            PDO::ATTR_PERSISTENT => true,
            PDO::ATTR_TIMEOUT => 5,
            // One round trip a statement instead of two for prepare and execute; the values
            // still travel apart from the SQL.
            PDO::PGSQL_ATTR_DISABLE_PREPARES => true,
        ]);
    }

    public function schemaIsCurrent(PDO $db): bool
    {
        // Asking would cost a round trip on every request; the first query that finds a table
        // missing creates the schema instead (ResultStore retries it once).
        return true;
    }

    public function createSchema(PDO $db, callable $migrate): void
    {
        $db->beginTransaction();
        try {
            $db->query('SELECT pg_advisory_xact_lock(' . self::SCHEMA_LOCK . ')');
            $db->exec(self::schema('pgsql'));
            $migrate([]);
            $db->commit();
        } catch (\Throwable $e) {
            $this->rollback($db);
            throw $e;
        }
    }

    public function isMissingTable(PDOException $e): bool
    {
        return ($e->errorInfo[0] ?? $e->getCode()) === '42P01'; // undefined_table
    }

    public function begin(PDO $db): void
    {
        // Through PDO, so that a persistent connection left in a transaction is rolled back
        // before the next request gets it.
        $db->beginTransaction();
    }

    public function commit(PDO $db): void
    {
        $db->commit();
    }

    public function rollback(PDO $db): void
    {
        if ($db->inTransaction()) {
            try {
                $db->rollBack();
            } catch (PDOException) {
                // The connection is gone; the server has rolled back.
            }
        }
    }

    protected function tidyCommand(): string
    {
        return 'VACUUM ANALYZE';
    }

    public function rank(string $row): string
    {
        return "results_rank($row.score, $row.score_hundredths)";
    }

    public function lockBody(PDO $db, int $bodyHash): void
    {
        $lock = $db->prepare('SELECT pg_advisory_xact_lock(:key)');
        $lock->bindValue(':key', $bodyHash, PDO::PARAM_INT);
        $lock->execute();
    }

    public function dropsForBulkLoad(PDO $db): array
    {
        $drops = ['DROP TRIGGER IF EXISTS results_counted ON results'];
        $indexes = $db->query("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()
            AND tablename = 'results' AND indexname <> 'results_pkey'");
        foreach ($indexes->fetchAll(PDO::FETCH_COLUMN) as $name) {
            $drops[] = sprintf('DROP INDEX IF EXISTS "%s"', $name);
        }
        return $drops;
    }

    public function copyRows(PDO $db, array $columns, iterable $rows): int
    {
        $blobs = array_flip(ResultStore::BLOB_COLUMNS);
        $lines = [];
        $count = 0;
        $flush = function () use ($db, $columns, &$lines): void {
            if ($lines !== [] && !$db->pgsqlCopyFromArray('results', $lines, "\t", '\\\\N', implode(',', $columns))) {
                throw new PDOException('COPY into results failed');
            }
            $lines = [];
        };
        foreach ($rows as $row) {
            $fields = [];
            foreach ($row as $column => $value) {
                // COPY's text format: bytea as hex, and a backslash escapes itself.
                $text = isset($blobs[$column]) ? '\\x' . bin2hex((string) $value) : (string) $value;
                $fields[] = str_replace('\\', '\\\\', $text);
            }
            $lines[] = implode("\t", $fields);
            if (++$count % 20000 === 0) {
                $flush();
            }
        }
        $flush();
        return $count;
    }
}
