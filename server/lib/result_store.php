<?php
// The stored submissions, in SQLite (default) or PostgreSQL; see schema/ for the tables.
// Every method throws \PDOException when the database cannot be reached or written.

declare(strict_types=1);

namespace Tarvik;

use PDO;
use PDOException;

require_once __DIR__ . '/config.php';
require_once __DIR__ . '/dialect.php';
require_once __DIR__ . '/text.php';

final class ResultStore
{
    /** Columns of the four map records, in record order: map1_lo, map1_avg, map1_hi, map2_lo, ... */
    public const MAP_COLUMNS = [
        'map1_lo', 'map1_avg', 'map1_hi', 'map2_lo', 'map2_avg', 'map2_hi',
        'map3_lo', 'map3_avg', 'map3_hi', 'map4_lo', 'map4_avg', 'map4_hi',
    ];

    public const BLOB_COLUMNS = ['ver', 'cpu', 'os', 'vid', 'body'];

    /** The fields a search can look into. */
    public const SEARCHABLE = ['cpu', 'vid', 'os', 'ver'];

    /** What the tables show. */
    private const LISTED = 'r.id, r.received_at, r.ver, r.cpu, r.mhz, r.mem, r.os, r.vid, r.botmatch,
        r.flyby, r.score, r.score_hundredths';

    /** Offsets below this are walked in the index; deeper pages jump by the point counts. */
    private const DIRECT_OFFSET = 2000;

    /**
     * A search whose narrowest field matches at most this many texts takes the best results of
     * each text; beyond it, the matches are common enough to meet soon walking the ranking.
     */
    private const SEARCH_TEXTS = 100;

    /** Ids of machine_texts, by "field\0search". */
    private array $textIds = [];

    private function __construct(private PDO $db, private Dialect $dialect)
    {
    }

    /**
     * Connects as database_settings() says (or as given), creating the schema on first use.
     * @param ?array{0: string, 1: ?string, 2: ?string} $settings DSN, user, password
     */
    public static function open(?array $settings = null): self
    {
        [$dsn, $user, $password] = $settings ?? database_settings();
        $dialect = Dialect::forDsn($dsn);
        $store = new self($dialect->connect($dsn, $user, $password), $dialect);
        if (!$dialect->schemaIsCurrent($store->db)) {
            $store->createSchema();
        }
        return $store;
    }

    /**
     * The columns of one stored row. Text fields stay the Windows-1252 bytes received; the
     * "*_search" entries are the texts as the search sees them, which the store turns into ids
     * of machine_texts.
     * @param array $submission as check_submission() returns it
     */
    public static function rowOf(array $submission, string $body, int $receivedAt, string $clientAddress): array
    {
        $row = [
            'received_at' => gmdate('Y-m-d H:i:s', $receivedAt),
            'client_address' => $clientAddress,
            'ver' => $submission['ver'], 'cpu' => $submission['cpu'],
            'mhz' => $submission['mhz'], 'mem' => $submission['mem'],
            'os' => $submission['os'], 'vid' => $submission['vid'],
            'score' => $submission['score'], 'botmatch' => $submission['botmatch'],
            'flyby' => $submission['flyby'],
        ];
        foreach (self::MAP_COLUMNS as $i => $column) {
            $row[$column] = $submission['maps'][intdiv($i, 3)][$i % 3];
        }
        $row['verify'] = $submission['verify'];
        $row['body'] = $body;
        $row['score_hundredths'] = hundredths($submission['score']);
        $row['body_hash'] = body_hash($body);
        foreach (self::SEARCHABLE as $key) {
            $row[$key . '_search'] = search_text($submission[$key]);
        }
        return $row;
    }

    /**
     * Stores a checked submission unless the same body came less than a minute ago (then that
     * row is the answer) or the address has stored $perMinute results in the last minute.
     * @return array{outcome: 'stored'|'duplicate'|'limited', id: ?int}
     */
    public function add(array $submission, string $body, int $receivedAt, string $clientAddress,
                        int $perMinute = 0): array
    {
        $row = self::rowOf($submission, $body, $receivedAt, $clientAddress);
        $since = gmdate('Y-m-d H:i:s', $receivedAt - 60);
        return $this->retryOnNewDatabase(function () use ($row, $since, $perMinute): array {
            $this->dialect->begin($this->db);
            try {
                $this->dialect->lockBody($this->db, $row['body_hash']);
                // One round trip for both: the same body lately, and this address's uploads
                // lately (counting stops at the limit, so a busy address costs no more).
                $recent = $this->db->prepare('SELECT
                    (SELECT id FROM results WHERE body_hash = :hash AND received_at > :since
                        AND body = :body ORDER BY id LIMIT 1) AS earlier,
                    (SELECT COUNT(*) FROM (SELECT 1 FROM results WHERE client_address = :address
                        AND received_at > :since_again LIMIT :cap) AS sent) AS sent');
                $recent->bindValue(':hash', $row['body_hash'], PDO::PARAM_INT);
                $recent->bindValue(':since', $since);
                $recent->bindValue(':body', $row['body'], PDO::PARAM_LOB);
                $recent->bindValue(':address', $row['client_address']);
                $recent->bindValue(':since_again', $since);
                $recent->bindValue(':cap', max($perMinute, 0), PDO::PARAM_INT);
                $recent->execute();
                [$earlier, $sent] = $recent->fetch(PDO::FETCH_NUM);
                if ($earlier !== null) {
                    $this->dialect->commit($this->db);
                    return ['outcome' => 'duplicate', 'id' => (int) $earlier];
                }
                if ($perMinute > 0 && (int) $sent >= $perMinute) {
                    $this->dialect->rollback($this->db);
                    return ['outcome' => 'limited', 'id' => null];
                }
                $id = $this->insert($this->withTextIds($row));
                $this->dialect->commit($this->db);
                return ['outcome' => 'stored', 'id' => $id];
            } catch (\Throwable $e) {
                $this->dialect->rollback($this->db);
                $this->textIds = [];
                throw $e;
            }
        });
    }

    /** Number of stored results. */
    public function total(): int
    {
        return (int) $this->fetchValue('SELECT COALESCE(SUM(n), 0) FROM score_bands');
    }

    /** One result with all its columns, its rank and the number of results ("total"), or null. */
    public function find(int $id): ?array
    {
        $rows = $this->fetchRows('SELECT r.*, ' . $this->dialect->rank('r') . ' AS rank,
            (SELECT COALESCE(SUM(n), 0) FROM score_bands) AS total FROM results AS r WHERE r.id = :id',
            [':id' => $id]);
        return $rows[0] ?? null;
    }

    /** Best scores first, from the given place on; of equal scores the earlier one first. */
    public function best(int $limit, int $offset = 0): array
    {
        $where = '';
        $parameters = [':limit' => $limit, ':skip' => $offset];
        if ($offset >= self::DIRECT_OFFSET) {
            // Skip whole points by their counts, then walk inside the point only.
            $walk = $this->fetchRows('SELECT point, above FROM (SELECT point, n,
                    SUM(n) OVER (ORDER BY point DESC) - n AS above FROM score_points) AS walk
                WHERE above <= :offset AND above + n > :offset_again',
                [':offset' => $offset, ':offset_again' => $offset]);
            if ($walk === []) {
                return [];
            }
            $where = 'WHERE r.score < :upper';
            $parameters[':upper'] = (int) $walk[0]['point'] + 1;
            $parameters[':skip'] = $offset - (int) $walk[0]['above'];
        }
        $rows = $this->fetchRows('SELECT ' . self::LISTED . " FROM results AS r $where
            ORDER BY r.score DESC, r.id LIMIT :limit OFFSET :skip", $parameters);
        if ($rows === []) {
            return [];
        }
        // In score order a row's rank is its place, unless it ties with the row before it.
        $rank = $offset === 0 ? 1 : $this->rankOfRow((int) $rows[0]['id']);
        foreach ($rows as $i => &$row) {
            if ($i > 0) {
                $rank = (float) $row['score'] === (float) $rows[$i - 1]['score'] ? $rank : $offset + $i + 1;
            }
            $row['rank'] = $rank;
        }
        return $rows;
    }

    public function newest(int $limit): array
    {
        return $this->fetchRows('SELECT ' . self::LISTED . ' FROM results AS r ORDER BY r.id DESC LIMIT :limit',
            [':limit' => $limit]);
    }

    /**
     * Results whose texts contain the given pieces (case-insensitive), best first, with their
     * place among the matches (equal scores share one). A rank in the whole ranking costs a few
     * small queries each, which a page of matches cannot afford on a busy server.
     * @param array<string, string> $needles field => Windows-1252 text, fields of SEARCHABLE
     */
    public function search(array $needles, int $limit, int $offset): array
    {
        $matched = [];
        foreach (self::SEARCHABLE as $key) {
            if (($needles[$key] ?? '') === '') {
                continue;
            }
            $texts = $this->fetchRows("SELECT id FROM machine_texts WHERE field = :field
                AND search LIKE :pattern ESCAPE '!'", [':field' => $key,
                ':pattern' => '%' . like_escaped(search_text($needles[$key])) . '%'], PDO::FETCH_COLUMN);
            if ($texts === []) {
                return [];
            }
            $matched[$key] = array_map('intval', $texts);
        }
        if ($matched === []) {
            return [];
        }
        uasort($matched, fn($a, $b) => count($a) <=> count($b));
        $lead = array_key_first($matched);
        // The ids came from the database as integers, so they may stand in the SQL itself.
        $filters = '';
        foreach (array_slice($matched, 1, null, true) as $key => $ids) {
            $filters .= " AND r.{$key}_text IN (" . implode(', ', $ids) . ')';
        }
        $order = 'ORDER BY score DESC, id LIMIT :limit OFFSET :skip';
        if (count($matched[$lead]) <= self::SEARCH_TEXTS) {
            // The best results of each matching text, then the best of those.
            $enough = $offset + $limit;
            $arms = array_map(fn(int $id) => 'SELECT * FROM (SELECT ' . self::LISTED
                . " FROM results AS r WHERE r.{$lead}_text = $id$filters ORDER BY r.score DESC, r.id LIMIT $enough) AS best$id",
                $matched[$lead]);
            $sql = implode("\nUNION ALL ", $arms) . "\n$order";
        } else {
            $sql = 'SELECT ' . self::LISTED . " FROM results AS r WHERE r.{$lead}_text IN ("
                . implode(', ', $matched[$lead]) . ")$filters ORDER BY r.score DESC, r.id LIMIT :limit OFFSET :skip";
        }
        $rows = $this->fetchRows($sql, [':limit' => $limit, ':skip' => $offset]);
        // The place of the first row on a later page is not known here: the pages go on counting.
        foreach ($rows as $i => &$row) {
            $row['rank'] = $i > 0 && (float) $row['score'] === (float) $rows[$i - 1]['score']
                ? $rows[$i - 1]['rank'] : $offset + $i + 1;
        }
        return $rows;
    }

    /**
     * Adds many rows (of rowOf()) in one go: indexes and count triggers are dropped first and
     * built again from the schema file afterwards, which is far quicker than row by row.
     */
    public function bulkAdd(iterable $rows): int
    {
        $this->dialect->begin($this->db);
        try {
            foreach ($this->dialect->dropsForBulkLoad($this->db) as $drop) {
                $this->db->exec($drop);
            }
            $count = $this->dialect->copyRows($this->db, $this->insertColumns(), (function () use ($rows) {
                foreach ($rows as $row) {
                    yield $this->withTextIds($row);
                }
            })());
            foreach (['score_bands', 'score_points', 'score_hundredths'] as $counts) {
                $this->db->exec("DELETE FROM $counts");
            }
            $this->db->exec('INSERT INTO score_bands (band, n)
                SELECT score_hundredths / 5000, COUNT(*) FROM results GROUP BY score_hundredths / 5000');
            $this->db->exec('INSERT INTO score_points (point, n)
                SELECT score_hundredths / 100, COUNT(*) FROM results GROUP BY score_hundredths / 100');
            $this->db->exec('INSERT INTO score_hundredths (hundredth, n)
                SELECT score_hundredths, COUNT(*) FROM results GROUP BY score_hundredths');
            $this->dialect->commit($this->db);
        } catch (\Throwable $e) {
            $this->dialect->rollback($this->db);
            $this->textIds = [];
            throw $e;
        }
        $this->createSchema();
        $this->dialect->tidyAfterBulkLoad($this->db);
        return $count;
    }

    private function createSchema(): void
    {
        $this->dialect->createSchema($this->db, function (array $oldRows): void {
            foreach ($oldRows as $old) {
                $this->insert($this->withTextIds($this->rowOfFirstVersion($old)));
            }
        });
    }

    /** A row of the first schema (before the counts and the search columns), with its id. */
    private function rowOfFirstVersion(array $old): array
    {
        $submission = [
            'ver' => (string) $old['ver'], 'cpu' => (string) $old['cpu'], 'mhz' => (int) $old['mhz'],
            'mem' => (int) $old['mem'], 'os' => (string) $old['os'], 'vid' => (string) $old['vid'],
            'score' => (float) $old['score'], 'botmatch' => (float) $old['botmatch'],
            'flyby' => (float) $old['flyby'], 'verify' => (float) $old['verify'], 'maps' => [],
        ];
        foreach (self::MAP_COLUMNS as $i => $column) {
            $submission['maps'][intdiv($i, 3)][$i % 3] = (float) $old[$column];
        }
        $row = self::rowOf($submission, (string) $old['body'], strtotime($old['received_at'] . ' UTC'),
            (string) $old['client_address']);
        return ['id' => (int) $old['id']] + $row;
    }

    private function insertColumns(): array
    {
        return array_keys($this->withTextIds(self::rowOf(['ver' => '', 'cpu' => '', 'mhz' => 0, 'mem' => 0, 'os' => '',
            'vid' => '', 'score' => 0.0, 'botmatch' => 0.0, 'flyby' => 0.0, 'verify' => 0.0,
            'maps' => array_fill(0, 4, [0.0, 0.0, 0.0])], '', 0, ''), false));
    }

    /**
     * The row with its "*_search" texts replaced by their ids in machine_texts, added there when
     * new. Inside the caller's transaction, so a text arrives with its first result or not at all.
     */
    private function withTextIds(array $row, bool $resolve = true): array
    {
        $wanted = [];
        foreach (self::SEARCHABLE as $key) {
            $wanted["$key\0" . $row["{$key}_search"]] = [$key, $row["{$key}_search"]];
        }
        $missing = $resolve ? array_diff_key($wanted, $this->textIds) : [];
        for ($round = 0; $missing !== [] && $round < 2; ++$round) {
            if ($round === 1) {
                $add = $this->db->prepare('INSERT INTO machine_texts (field, search) VALUES (?, ?)
                    ON CONFLICT (field, search) DO NOTHING');
                foreach ($missing as [$field, $search]) {
                    $add->execute([$field, $search]);
                }
            }
            $find = $this->db->prepare('SELECT id, field, search FROM machine_texts WHERE '
                . implode(' OR ', array_fill(0, count($missing), '(field = ? AND search = ?)')));
            $find->execute(array_merge(...array_values($missing)));
            foreach ($find->fetchAll(PDO::FETCH_NUM) as [$id, $field, $search]) {
                $this->textIds["$field\0$search"] = (int) $id;
            }
            $missing = array_diff_key($wanted, $this->textIds);
        }
        if ($missing !== []) {
            throw new PDOException('texts could not be stored');
        }
        $out = [];
        foreach ($row as $column => $value) {
            if (str_ends_with($column, '_search')) {
                $key = substr($column, 0, -strlen('_search'));
                $out["{$key}_text"] = $resolve ? $this->textIds["$key\0$value"] : 0;
            } else {
                $out[$column] = $value;
            }
        }
        return $out;
    }

    private function insert(array $row): int
    {
        $columns = array_keys($row);
        $insert = $this->db->prepare(sprintf(
            'INSERT INTO results (%s) VALUES (%s) RETURNING id',
            implode(', ', $columns),
            implode(', ', array_map(fn($c) => ":$c", $columns))
        ));
        foreach ($row as $column => $value) {
            $type = in_array($column, self::BLOB_COLUMNS, true) ? PDO::PARAM_LOB
                : (is_int($value) ? PDO::PARAM_INT : PDO::PARAM_STR);
            // Floats as six-decimal text: exact for values that arrived that way.
            $insert->bindValue(":$column", is_float($value) ? sprintf('%.6F', $value) : $value, $type);
        }
        $insert->execute();
        return (int) $insert->fetchColumn();
    }

    private function rankOfRow(int $id): int
    {
        return (int) $this->fetchValue('SELECT ' . $this->dialect->rank('r') . ' FROM results AS r WHERE r.id = :id',
            [':id' => $id]);
    }

    private function fetchValue(string $sql, array $parameters = [])
    {
        $rows = $this->fetchRows($sql, $parameters, PDO::FETCH_NUM);
        return $rows[0][0] ?? null;
    }

    /** Runs a read; blob columns come back as strings whatever the driver gives. */
    private function fetchRows(string $sql, array $parameters = [], int $mode = PDO::FETCH_ASSOC): array
    {
        return $this->retryOnNewDatabase(function () use ($sql, $parameters, $mode): array {
            $query = $this->db->prepare($sql);
            foreach ($parameters as $name => $value) {
                $query->bindValue($name, $value, is_int($value) ? PDO::PARAM_INT : PDO::PARAM_STR);
            }
            $query->execute();
            $rows = $query->fetchAll($mode);
            foreach ($rows as &$row) {
                if (!is_array($row)) {
                    continue;
                }
                foreach ($row as &$value) {
                    if (is_resource($value)) {
                        $value = stream_get_contents($value);
                    }
                }
            }
            return $rows;
        });
    }

    /** Runs $work, and once more after creating the schema when it found a table missing. */
    private function retryOnNewDatabase(callable $work)
    {
        try {
            return $work();
        } catch (PDOException $e) {
            if (!$this->dialect->isMissingTable($e)) {
                throw $e;
            }
            $this->dialect->rollback($this->db);
            $this->createSchema();
            return $work();
        }
    }
}

/** The score as the pages show it (cut to two decimals), in hundredths. */
function hundredths(float $score): int
{
    return (int) str_replace('.', '', two_decimals($score));
}

/** First 64 bits of the body's SHA-256, as a signed integer both databases store. */
function body_hash(string $body): int
{
    return unpack('J', hash('sha256', $body, true))[1];
}

/** A text for LIKE ... ESCAPE '!' that matches only itself: no wildcards of the user's. */
function like_escaped(string $text): string
{
    return strtr($text, ['!' => '!!', '%' => '!%', '_' => '!_']);
}
