<?php
// Load and fault test of the results server, on this machine only (127.0.0.x), bounded in count
// and time. For each back end it seeds plausible results in bulk, then measures
//   - uploads from 32 clients (each from an address of its own) for a while: uploads a second and
//     the reply times, and checks that nothing was lost: the stored rows are exactly the bodies
//     that got a 200;
//   - the ranking page and a search under 32 clients with ab (apache2-utils);
// and then breaks things: the database stopped during uploads (PostgreSQL), every PHP worker held
// up by a locked table, a full disk under the database. Each must give clear 503 pages, store no
// part of a result and recover by itself.
//
//   php server/tests/load-test.php            1,000,000 rows, 60 s of uploads (about 15 minutes)
//   php server/tests/load-test.php --short    20,000 rows and a few seconds each (under a minute)
//
// PostgreSQL runs under nginx + PHP-FPM (server/deploy/local.sh), SQLite under `php -S` as the demo
// does. Needs root for the full-disk faults (it mounts small tmpfs folders). Prints a table of the
// figures and ends with "load: N passed, M failed" (the checks, not the goals: those are measured
// here but never fail the run).

declare(strict_types=1);

require_once __DIR__ . '/plausible.php';

const REPOSITORY = __DIR__ . '/../..';
const CLIENTS = 32;
const SEARCH_PATH = '/search.php?vid=radeon+9700';
const UNAVAILABLE = ['not available at the moment', 'too busy to answer'];

final class Settings
{
    public function __construct(
        public int $rows,
        public float $uploadSeconds,
        public int $pageSeconds,
        public float $outageSeconds,
        public float $lockSeconds,
    ) {
    }
}

final class Checks
{
    public int $passed = 0;
    public int $failed = 0;

    public function check(bool $ok, string $name, string $detail = ''): bool
    {
        $ok ? ++$this->passed : ++$this->failed;
        echo ($ok ? 'ok   ' : 'FAIL ') . $name . ($ok || $detail === '' ? '' : "\n     $detail") . "\n";
        return $ok;
    }
}

// ---------------------------------------------------------------------------------------------
// Many HTTP clients at once, each one request at a time, from one process.

/**
 * Runs clients until $seconds have passed (or $limit requests were made): $next(client, number)
 * gives [raw request, tag] or null to stop that client; every answer is recorded, and shown to
 * $seen as it comes. Each request comes from an address of its own in 127.10.0.0/16, as uploads
 * of many players do, so the limit per address stays the one a real host has. $tick runs between
 * rounds of waiting, for things that must happen while requests are out.
 * @return list<array{tag: mixed, status: int, body: string, start: float, end: float}>
 */
function drive(int $port, int $clients, float $seconds, callable $next, int $limit = PHP_INT_MAX,
               ?callable $seen = null, ?callable $tick = null): array
{
    static $sender = 0;
    $records = [];
    $open = [];
    $made = 0;
    $started = microtime(true);
    $deadline = $started + $seconds;
    $stopped = array_fill(0, $clients, false);
    while (true) {
        $tick && $tick();
        $now = microtime(true);
        for ($c = 0; $c < $clients; ++$c) {
            if (isset($open[$c]) || $stopped[$c] || $now >= $deadline || $made >= $limit) {
                continue;
            }
            $request = $next($c, $made);
            if ($request === null) {
                $stopped[$c] = true;
                continue;
            }
            ++$made;
            $sender = ($sender + 1) % 65536;
            $from = sprintf('127.10.%d.%d', $sender >> 8, $sender & 255);
            $context = stream_context_create(['socket' => ['bindto' => "$from:0"]]);
            $socket = @stream_socket_client("tcp://127.0.0.1:$port", $errno, $error, 5,
                STREAM_CLIENT_CONNECT | STREAM_CLIENT_ASYNC_CONNECT, $context);
            $entry = ['tag' => $request[1], 'request' => $request[0], 'start' => microtime(true), 'data' => '',
                'socket' => $socket, 'sent' => false];
            if ($socket === false) {
                $records[] = $record = finish($entry);
                $seen && $seen($record);
                continue;
            }
            stream_set_blocking($socket, false);
            $open[$c] = $entry;
        }
        if ($open === []) {
            if (microtime(true) >= $deadline || $made >= $limit || !in_array(false, $stopped, true)) {
                break;
            }
            usleep(1000);
            continue;
        }
        $read = $write = [];
        foreach ($open as $c => $entry) {
            $entry['sent'] ? $read[$c] = $entry['socket'] : $write[$c] = $entry['socket'];
        }
        $except = null;
        if (@stream_select($read, $write, $except, 0, 50000) === false) {
            continue;
        }
        foreach ($write as $c => $socket) {
            $written = @fwrite($socket, $open[$c]['request']);
            if ($written === false || $written === 0) {
                $records[] = $record = finish($open[$c]);
                $seen && $seen($record);
                unset($open[$c]);
                continue;
            }
            $open[$c]['request'] = (string) substr($open[$c]['request'], $written);
            $open[$c]['sent'] = $open[$c]['request'] === '';
        }
        foreach ($read as $c => $socket) {
            $chunk = @fread($socket, 65536);
            if ($chunk !== false && $chunk !== '') {
                $open[$c]['data'] .= $chunk;
            } elseif (feof($socket) || $chunk === false) {
                $records[] = $record = finish($open[$c]);
                $seen && $seen($record);
                unset($open[$c]);
            }
        }
        // A reply that never ends counts as lost rather than holding the test.
        foreach ($open as $c => $entry) {
            if (microtime(true) - $entry['start'] > 60) {
                $records[] = $record = finish($entry);
                $seen && $seen($record);
                unset($open[$c]);
            }
        }
    }
    return $records;
}

function finish(array $entry): array
{
    if (is_resource($entry['socket'])) {
        fclose($entry['socket']);
    }
    [$head, $body] = array_pad(explode("\r\n\r\n", $entry['data'], 2), 2, '');
    $status = preg_match('#^HTTP/\d\.\d (\d{3})#', $head, $m) ? (int) $m[1] : 0;
    return ['tag' => $entry['tag'], 'status' => $status, 'body' => $body, 'start' => $entry['start'],
        'end' => microtime(true)];
}

function upload_request(string $body): string
{
    return "POST /upload.php HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        . 'Content-Length: ' . strlen($body) . "\r\n\r\n$body";
}

function get_request(string $path): string
{
    return "GET $path HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
}

/** Milliseconds at the given fraction of the sorted durations. */
function percentile(array $milliseconds, float $fraction): float
{
    if ($milliseconds === []) {
        return 0.0;
    }
    sort($milliseconds);
    return $milliseconds[max(0, (int) ceil($fraction * count($milliseconds)) - 1)];
}

function statuses(array $records): array
{
    $counts = array_count_values(array_map(fn($r) => $r['status'], $records));
    ksort($counts);
    return $counts;
}

function clear_unavailable_page(array $record): bool
{
    foreach (UNAVAILABLE as $text) {
        if (str_contains($record['body'], $text)) {
            return str_contains($record['body'], '</html>');
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The measurements.

/** The server's database, as the test sees it. */
function database(): PDO
{
    [$dsn, $user, $password] = Tarvik\database_settings();
    return new PDO($dsn, $user, $password, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION, PDO::ATTR_TIMEOUT => 5]);
}

function newest_id(PDO $db): int
{
    return (int) $db->query('SELECT COALESCE(MAX(id), 0) FROM results')->fetchColumn();
}

/** Rows and counts agree: the count tables hold exactly the stored rows, whole or not at all. */
function counts_agree(PDO $db): array
{
    $row = $db->query('SELECT (SELECT COUNT(*) FROM results) AS r, (SELECT COALESCE(SUM(n), 0) FROM score_points) AS p,
        (SELECT COALESCE(SUM(n), 0) FROM score_hundredths) AS h')->fetch(PDO::FETCH_NUM);
    return [(int) $row[0] === (int) $row[1] && (int) $row[0] === (int) $row[2], json_encode($row)];
}

/** Bodies stored after $afterId, as strings. */
function stored_bodies(PDO $db, int $afterId): array
{
    $query = $db->prepare('SELECT body FROM results WHERE id > ? ORDER BY id');
    $query->execute([$afterId]);
    return array_map(fn($b) => is_resource($b) ? stream_get_contents($b) : (string) $b, $query->fetchAll(PDO::FETCH_COLUMN));
}

/** Every stored body got a 200 and every 200 is stored, once. */
function nothing_lost(Checks $c, string $label, PDO $db, int $afterId, array $records): void
{
    $accepted = [];
    foreach ($records as $r) {
        if ($r['status'] === 200) {
            $accepted[] = $r['tag'];
        }
    }
    $stored = stored_bodies($db, $afterId);
    sort($accepted);
    sort($stored);
    $c->check(count($stored) === count($accepted), "$label: stored rows equal the 200 replies",
        count($stored) . ' stored, ' . count($accepted) . ' answered 200');
    $c->check($stored === $accepted, "$label: every stored body is byte for byte one that got a 200");
    [$agree, $detail] = counts_agree($db);
    $c->check($agree, "$label: the rank counts hold exactly the stored rows", $detail);
}

/** Distinct plausible runs, numbered from a base no seeding used. */
function fresh_body(int $n): string
{
    return body_of(plausible_fields(50000000 + $n));
}

function measure_uploads(Checks $c, string $label, int $port, Settings $s, array &$table): void
{
    $db = database();
    $before = newest_id($db);
    $base = random_int(0, 1000000) * 100;
    $records = drive($port, CLIENTS, $s->uploadSeconds, function (int $client, int $n) use ($base) {
        $body = fresh_body($base + $n);
        return [upload_request($body), $body];
    });
    $elapsed = max(array_map(fn($r) => $r['end'], $records)) - min(array_map(fn($r) => $r['start'], $records));
    $ok = array_filter($records, fn($r) => $r['status'] === 200);
    $ms = array_map(fn($r) => ($r['end'] - $r['start']) * 1000, $ok);
    $table[] = [$label, sprintf('uploads, %d clients, %.0f s', CLIENTS, $s->uploadSeconds),
        sprintf('%.0f/s', count($ok) / $elapsed), sprintf('%.1f', percentile($ms, 0.5)),
        sprintf('%.1f', percentile($ms, 0.95)), sprintf('%.1f', percentile($ms, 0.99)),
        sprintf('%d sent, %s', count($records), json_encode(statuses($records)))];
    $c->check(count($ok) === count($records), "$label: every upload answered 200", json_encode(statuses($records)));
    $bad = array_filter($ok, fn($r) => !str_contains($r['body'], 'Your Tarvik score') || !str_contains($r['body'], '</html>'));
    $c->check($bad === [], "$label: every reply is a whole score page", count($bad) . ' are not');
    nothing_lost($c, "$label uploads", $db, $before, $records);
}

function measure_page(Checks $c, string $label, int $port, string $name, string $path, Settings $s, array &$table): void
{
    $output = (string) shell_exec(sprintf('ab -k -q -c %d -t %d -n 100000000 %s 2>&1', CLIENTS, $s->pageSeconds,
        escapeshellarg("http://127.0.0.1:$port$path")));
    $number = fn(string $pattern) => preg_match($pattern, $output, $m) ? $m[1] : null;
    $rps = $number('/^Requests per second:\s+([0-9.]+)/m');
    $done = (int) $number('/^Complete requests:\s+(\d+)/m');
    $non2xx = (int) $number('/^Non-2xx responses:\s+(\d+)/m');
    $failed = (int) $number('/^Failed requests:\s+(\d+)/m');
    $table[] = [$label, "$name, " . CLIENTS . " clients, {$s->pageSeconds} s (ab -k)", ($rps === null ? '?' : sprintf('%.0f/s', $rps)),
        $number('/^\s+50%\s+(\d+)/m') ?? '?', $number('/^\s+95%\s+(\d+)/m') ?? '?', $number('/^\s+99%\s+(\d+)/m') ?? '?',
        "$done requests"];
    $c->check($rps !== null && $done > 0 && $non2xx === 0 && $failed === 0, "$label: $name answered 200 throughout",
        "non-2xx $non2xx, failed $failed; " . substr($output, -400));
}

/** Uploads from a few clients while the database goes away and comes back. */
function fault_database_stopped(Checks $c, string $label, int $port, Settings $s, string $control, array &$table): void
{
    $db = database();
    $before = newest_id($db);
    $base = random_int(0, 1000000) * 100;
    $third = $s->outageSeconds / 3;
    $t0 = microtime(true);
    $stop = $t0 + $third;
    $start = $t0 + 2 * $third;
    $stopped = $restarted = null;
    $records = drive($port, 8, $s->outageSeconds, function (int $client, int $n) use (&$stopped, &$restarted, $stop, $start, $control, $base) {
        // The pg_ctl calls block the clients for a moment; that is part of the outage.
        if ($stopped === null && microtime(true) >= $stop) {
            exec(escapeshellarg($control) . ' pg-stop 2>&1', $out, $status);
            $stopped = microtime(true);
        }
        if ($stopped !== null && $restarted === null && microtime(true) >= $start) {
            exec(escapeshellarg($control) . ' pg-start 2>&1', $out, $status);
            $restarted = microtime(true);
        }
        usleep(5000);
        $body = fresh_body($base + $n);
        return [upload_request($body), $body];
    });
    $odd = array_filter($records, fn($r) => $r['status'] !== 200 && !($r['status'] === 503 && clear_unavailable_page($r)));
    $down = array_filter($records, fn($r) => $r['status'] === 503);
    $after = array_filter($records, fn($r) => $restarted !== null && $r['start'] > $restarted && $r['status'] === 200);
    $firstBack = $after === [] ? null : min(array_map(fn($r) => $r['end'], $after)) - $restarted;
    $table[] = [$label, 'database stopped during uploads', '', '', '', '', sprintf('%s; first 200 %.2f s after the start',
        json_encode(statuses($records)), $firstBack ?? -1)];
    $c->check($odd === [], "$label: while the database is away every answer is 200 or a clear 503 page",
        json_encode(statuses($odd)) . ' ' . substr((string) (array_values($odd)[0]['body'] ?? ''), 0, 200));
    $c->check(count($down) > 0, "$label: the outage was seen (503s)", json_encode(statuses($records)));
    $c->check($firstBack !== null && $firstBack < 5, "$label: uploads succeed again by themselves once it is back");
    $db = database();
    nothing_lost($c, "$label outage", $db, $before, $records);
}

/**
 * Every worker held up by a table lock (as a long migration would): requests queue or get a clear
 * 503, never a broken page, and all is well once the lock goes.
 */
function fault_workers_held(Checks $c, string $label, int $port, int $workers, Settings $s, array &$table): void
{
    $db = database();
    $before = newest_id($db);
    $locker = database();
    $locker->exec(str_starts_with(Tarvik\database_settings()[0], 'pgsql:') ? 'BEGIN; LOCK TABLE results IN ACCESS EXCLUSIVE MODE'
        : 'BEGIN EXCLUSIVE');
    $base = random_int(0, 1000000) * 100;
    $lockedUntil = microtime(true) + $s->lockSeconds;
    $released = false;
    $count = 4 * $workers;
    $records = drive($port, $count, $s->lockSeconds + 30, function (int $client, int $n) use ($count, $base) {
        if ($n >= $count) {
            return null;
        }
        if ($n % 2 === 0) {
            return [get_request('/index.php'), null];
        }
        $body = fresh_body($base + $n);
        return [upload_request($body), $body];
    }, $count, null, function () use (&$released, $lockedUntil, $locker): void {
        if (!$released && microtime(true) >= $lockedUntil) {
            $locker->exec('COMMIT');
            $released = true;
        }
    });
    if (!$released) {
        $locker->exec('COMMIT');
    }
    $odd = array_filter($records, fn($r) => $r['status'] !== 200 && !($r['status'] === 503 && clear_unavailable_page($r)));
    $slowest = max(array_map(fn($r) => $r['end'] - $r['start'], $records));
    $table[] = [$label, "workers held by a lock ($count requests, $workers workers)", '', '', '', '',
        sprintf('%s; slowest %.1f s', json_encode(statuses($records)), $slowest)];
    $c->check(count($records) === $count && $odd === [], "$label: with every worker held, each request gets 200 or a clear 503",
        json_encode(statuses($records)) . ' ' . substr((string) (array_values($odd)[0]['body'] ?? ''), 0, 200));
    $c->check(count(array_filter($records, fn($r) => $r['status'] === 200)) > 0,
        "$label: requests that queued are served once the lock goes", json_encode(statuses($records)));
    $uploads = array_filter($records, fn($r) => $r['tag'] !== null);
    nothing_lost($c, "$label held workers", $db, $before, $uploads);
    $after = drive($port, 1, 10, fn($client, $n) => [get_request('/index.php'), null], 1);
    $c->check(($after[0]['status'] ?? 0) === 200, "$label: pages are served again once the lock is gone");
}

/** PHP-FPM gone: nginx's own clear 503 page for every request, never a bare 502; back when it is. */
function fault_php_stopped(Checks $c, string $label, int $port, string $control, array &$table): void
{
    $db = database();
    $before = newest_id($db);
    $base = random_int(0, 1000000) * 100;
    exec(escapeshellarg($control) . ' fpm-stop 2>&1', $out, $status);
    $c->check($status === 0, "$label: PHP-FPM stopped", implode(' ', $out));
    $records = drive($port, 8, 10, function (int $client, int $n) use ($base) {
        if ($n >= 40) {
            return null;
        }
        $body = fresh_body($base + $n);
        return $n % 2 ? [upload_request($body), $body] : [get_request('/index.php'), null];
    }, 40);
    exec(escapeshellarg($control) . ' fpm-start 2>&1', $out, $status);
    $odd = array_filter($records, fn($r) => !($r['status'] === 503 && clear_unavailable_page($r)));
    $table[] = [$label, 'PHP-FPM stopped', '', '', '', '', json_encode(statuses($records))];
    $c->check($odd === [], "$label: with PHP-FPM stopped every request gets nginx's clear 503 page",
        json_encode(statuses($records)) . ' ' . substr((string) (array_values($odd)[0]['body'] ?? ''), 0, 200));
    $c->check(newest_id($db) === $before, "$label: nothing stored while PHP-FPM is away");
    $back = [];
    for ($try = 0; $try < 50 && ($back[0]['status'] ?? 0) !== 200; ++$try) {
        usleep(100000);
        $back = drive($port, 1, 10, fn($client, $n) => [get_request('/index.php'), null], 1);
    }
    $c->check(($back[0]['status'] ?? 0) === 200, "$label: pages are served again once PHP-FPM is back");
}

/** Uploads into a database on a tiny filesystem until it is full. */
function fault_disk_full(Checks $c, string $label, int $port, array &$table): void
{
    Tarvik\ResultStore::open()->total(); // creates the schema while there is room
    $db = database();
    $before = newest_id($db);
    $base = random_int(0, 1000000) * 100;
    $full = 0;
    $records = drive($port, 4, 120, function (int $client, int $n) use (&$full, $base) {
        return $full >= 20 ? null : [upload_request($body = fresh_body($base + $n)), $body];
    }, 20000, function (array $record) use (&$full): void {
        $full += $record['status'] === 503 ? 1 : 0;
    });
    $odd = array_filter($records, fn($r) => $r['status'] !== 200 && !($r['status'] === 503 && clear_unavailable_page($r)));
    $table[] = [$label, 'database on a full disk', '', '', '', '', json_encode(statuses($records))];
    $c->check($full > 0 && $odd === [], "$label: a full disk gives clear 503 pages and nothing else",
        json_encode(statuses($records)));
    nothing_lost($c, "$label full disk", $db, $before, $records);
    $page = drive($port, 1, 10, fn($client, $n) => [get_request('/index.php'), null], 1)[0] ?? ['status' => 0];
    $c->check($page['status'] === 200, "$label: the ranking is still shown with the disk full", (string) $page['status']);
}

/** How the database answers the ranking's queries at this size. */
function explain(string $label): string
{
    $db = database();
    $pg = str_starts_with(Tarvik\database_settings()[0], 'pgsql:');
    $sample = $db->query('SELECT id, score, score_hundredths FROM results ORDER BY id LIMIT 1 OFFSET 1000')->fetch(PDO::FETCH_ASSOC);
    $duron = (int) $db->query("SELECT id FROM machine_texts WHERE field = 'cpu' AND search LIKE '%duron%'")->fetchColumn();
    // The sums of results_rank(), written out so that the plan shows them.
    $rank = 'SELECT ' . (new Tarvik\SqliteDialect())->rank('r') . ' FROM results AS r WHERE r.id = ' . (int) $sample['id'];
    $queries = [
        'rank of one result, its sums' => $rank,
        'top 20' => 'SELECT id, score FROM results ORDER BY score DESC, id LIMIT 20',
        'how many results: the band counts' => 'SELECT COALESCE(SUM(n), 0) FROM score_bands',
        'a deep page (within one point)' => 'SELECT id FROM results WHERE score < 100 ORDER BY score DESC, id LIMIT 25 OFFSET 500',
        'search, the texts with "duron"' => "SELECT id FROM machine_texts WHERE field = 'cpu' AND search LIKE '%duron%' ESCAPE '!'",
        'search, the best results of one text' => "SELECT id, score FROM results AS r WHERE r.cpu_text = $duron ORDER BY r.score DESC, r.id LIMIT 26",
        'the obvious rank count (not used)' => 'SELECT COUNT(*) FROM results WHERE score > ' . sprintf('%.6F', $sample['score']),
        'the obvious search (not used)' => "SELECT r.id FROM results AS r JOIN machine_texts AS t ON t.id = r.cpu_text
            WHERE t.search LIKE '%duron%' ORDER BY r.score DESC, r.id LIMIT 26",
    ];
    if ($pg) {
        $queries['rank of one result, the function'] = 'SELECT results_rank(score, score_hundredths) FROM results WHERE id = ' . (int) $sample['id'];
    }
    $text = "== $label\n";
    foreach ($queries as $name => $sql) {
        $plan = $db->query(($pg ? 'EXPLAIN (ANALYZE, BUFFERS) ' : 'EXPLAIN QUERY PLAN ') . $sql)->fetchAll(PDO::FETCH_NUM);
        $lines = array_map(fn($row) => $pg ? $row[0] : str_repeat('  ', (int) ($row[1] > 0)) . end($row), $plan);
        $text .= "-- $name\n" . implode("\n", $lines) . "\n";
        if (!$pg) {
            $started = microtime(true);
            $db->query($sql)->fetchAll();
            $text .= sprintf("   (%.2f ms)\n", (microtime(true) - $started) * 1000);
        }
    }
    return $text;
}

function seed(string $label, int $rows, array &$table): void
{
    $started = microtime(true);
    $store = Tarvik\ResultStore::open();
    $store->bulkAdd(plausible_rows($store->total(), $rows));
    $seconds = microtime(true) - $started;
    $table[] = [$label, "bulk seeding of $rows rows", sprintf('%.0f rows/s', $rows / $seconds), '', '', '',
        sprintf('%.1f s', $seconds)];
}

// ---------------------------------------------------------------------------------------------
// Inside a deployment (server/deploy/local.sh runs this script again with --inside).

function inside(array $argv, Settings $s): int
{
    $c = new Checks();
    $table = [];
    $mode = $argv[array_search('--inside', $argv, true) + 1];
    $port = (int) substr((string) getenv('TARVIK_DEPLOY_URL'), strrpos((string) getenv('TARVIK_DEPLOY_URL'), ':') + 1);
    $label = 'PostgreSQL, nginx + PHP-FPM';
    if ($mode === 'disk-full') {
        fault_disk_full($c, $label, $port, $table);
    } else {
        seed($label, $s->rows, $table);
        if (in_array('--explain', $argv, true)) {
            file_put_contents(REPOSITORY . '/build/load-test-plans.txt', explain($label), FILE_APPEND);
        }
        measure_uploads($c, $label, $port, $s, $table);
        measure_page($c, $label, $port, 'ranking page', '/index.php', $s, $table);
        measure_page($c, $label, $port, 'search', SEARCH_PATH, $s, $table);
        fault_database_stopped($c, $label, $port, $s, getenv('TARVIK_DEPLOY_DIR') . '/control', $table);
        fault_workers_held($c, $label, $port, (int) getenv('TARVIK_DEPLOY_WORKERS'), $s, $table);
        fault_php_stopped($c, $label, $port, getenv('TARVIK_DEPLOY_DIR') . '/control', $table);
    }
    echo 'load-table: ' . json_encode($table) . "\n";
    echo "load-inside: {$c->passed} passed, {$c->failed} failed\n";
    return 0;
}

/** Runs this script inside a deployment; its checks and rows join ours. */
function deployed(Checks $c, array &$table, array $options, array $arguments): void
{
    $command = array_merge([REPOSITORY . '/server/deploy/local.sh'], $options,
        ['--', PHP_BINARY, '-d', 'memory_limit=2G', __FILE__, '--inside'], $arguments);
    $process = proc_open($command, [0 => ['file', '/dev/null', 'r'], 1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
    $counted = false;
    while (($line = fgets($pipes[1])) !== false) {
        if (str_starts_with($line, 'load-table: ')) {
            $table = array_merge($table, json_decode(substr($line, 12), true));
        } elseif (preg_match('/^load-inside: (\d+) passed, (\d+) failed/', $line, $m)) {
            $c->passed += (int) $m[1];
            $c->failed += (int) $m[2];
            $counted = true;
        } else {
            echo $line;
        }
    }
    $errors = stream_get_contents($pipes[2]);
    $status = proc_close($process);
    $c->check($counted, 'the deployment (' . implode(' ', $options) . ') ran its part', "exit $status: " . substr($errors, -600));
}

// ---------------------------------------------------------------------------------------------
// SQLite under `php -S`, as the demo runs it.

function php_server(string $database): array
{
    $port = (int) trim((string) shell_exec(PHP_BINARY . ' -r ' . escapeshellarg(
        '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false); echo substr($n, strrpos($n, ":") + 1);')));
    $environment = ['TARVIK_RESULTS_DB' => $database, 'TARVIK_PUBLIC_URL' => "http://127.0.0.1:$port", 'PATH' => getenv('PATH')];
    $process = proc_open([PHP_BINARY, '-S', "127.0.0.1:$port", '-t', REPOSITORY . '/server/public'],
        [0 => ['file', '/dev/null', 'r'], 1 => ['file', '/dev/null', 'w'], 2 => ['file', '/dev/null', 'w']],
        $pipes, null, $environment);
    for ($i = 0; $i < 100 && !@fsockopen('127.0.0.1', $port); ++$i) {
        usleep(50000);
    }
    return [$process, $port];
}

function sqlite_part(Checks $c, Settings $s, array &$table, bool $explain): void
{
    $label = 'SQLite, php -S';
    $folder = sys_get_temp_dir() . '/tarvik-load-' . bin2hex(random_bytes(4));
    mkdir($folder, 0700);
    $small = "$folder/small";
    mkdir($small);
    $mounted = false;
    try {
        putenv("TARVIK_RESULTS_DB=$folder/results.sqlite");
        putenv('TARVIK_RESULTS_DSN');
        seed($label, $s->rows, $table);
        if ($explain) {
            file_put_contents(REPOSITORY . '/build/load-test-plans.txt', explain($label), FILE_APPEND);
        }
        [$process, $port] = php_server("$folder/results.sqlite");
        measure_uploads($c, $label, $port, $s, $table);
        measure_page($c, $label, $port, 'ranking page', '/index.php', $s, $table);
        measure_page($c, $label, $port, 'search', SEARCH_PATH, $s, $table);
        fault_workers_held($c, $label, $port, 1, $s, $table);
        proc_terminate($process);
        proc_close($process);

        if (posix_geteuid() !== 0) {
            echo "(the full-disk fault needs root: skipped)\n";
            return;
        }
        exec('mount -t tmpfs -o size=1m tmpfs ' . escapeshellarg($small), $out, $status);
        $mounted = $status === 0;
        if ($c->check($mounted, "$label: a small filesystem for the full disk")) {
            putenv("TARVIK_RESULTS_DB=$small/results.sqlite");
            [$process, $port] = php_server("$small/results.sqlite");
            fault_disk_full($c, $label, $port, $table);
            proc_terminate($process);
            proc_close($process);
        }
    } finally {
        if ($mounted) {
            exec('umount ' . escapeshellarg($small));
        }
        exec('rm -rf ' . escapeshellarg($folder));
    }
}

function print_table(array $table): void
{
    $head = ['back end', 'what', 'rate', 'p50 ms', 'p95 ms', 'p99 ms', 'notes'];
    $widths = array_map(fn($i) => max(array_map(fn($row) => strlen((string) $row[$i]), array_merge([$head], $table))),
        array_keys($head));
    $line = fn(array $row) => '| ' . implode(' | ', array_map(fn($cell, $w) => str_pad((string) $cell, $w), $row, $widths)) . " |\n";
    echo "\n" . $line($head) . '|' . implode('|', array_map(fn($w) => str_repeat('-', $w + 2), $widths)) . "|\n";
    foreach ($table as $row) {
        echo $line($row);
    }
    echo "\n";
}

function main(array $argv): int
{
    $short = in_array('--short', $argv, true);
    $s = $short ? new Settings(20000, 5.0, 3, 6.0, 4.0) : new Settings(1000000, 60.0, 30, 15.0, 8.0);
    if (in_array('--inside', $argv, true)) {
        return inside($argv, $s);
    }
    set_time_limit(0);
    $c = new Checks();
    $table = [];
    $started = microtime(true);
    @mkdir(REPOSITORY . '/build', 0755, true);
    @unlink(REPOSITORY . '/build/load-test-plans.txt');
    $arguments = $short ? ['--short'] : ['--explain'];

    // PHP-FPM workers: a few per core; TARVIK_LOAD_WORKERS tries another number.
    $workers = (string) max(1, (int) (getenv('TARVIK_LOAD_WORKERS') ?: 8));
    deployed($c, $table, ['--backend', 'pgsql', '--workers', $workers], array_merge(['main'], $arguments));
    if (posix_geteuid() === 0) {
        deployed($c, $table, ['--backend', 'pgsql', '--workers', '4', '--small-disk', '3m'], ['disk-full']);
    } else {
        echo "(the full-disk fault needs root: skipped)\n";
    }
    sqlite_part($c, $s, $table, !$short);

    print_table($table);
    if (!$short) {
        echo 'Query plans: ' . realpath(REPOSITORY . '/build/load-test-plans.txt') . "\n";
    }
    printf("took %.0f s\n", microtime(true) - $started);
    echo "load: {$c->passed} passed, {$c->failed} failed\n";
    return $c->failed === 0 ? 0 : 1;
}

exit(main($argv));
