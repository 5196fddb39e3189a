<?php
// In-process tests of the store and the search texts: the rank machinery against the obvious
// count on deep pages, the move from the first schema, and the helpers of the search.

declare(strict_types=1);

require_once __DIR__ . '/../lib/result_store.php';
require_once __DIR__ . '/../lib/submission.php';

function test_search_texts(Tally $t): void
{
    // [Windows-1252 text, what the search compares]
    foreach ([["AMD Athlon\x99 XP", "amd athlon\u{2122} xp"], ["\xC9LAN \xC0\xD7\xDE", "\u{E9}lan \u{E0}\u{D7}\u{FE}"],
              ["\x8A\x8C\x8E\x9F", "\u{161}\u{153}\u{17E}\u{FF}"], ['GeForce4 Ti', 'geforce4 ti']] as [$text, $folded]) {
        $t->equal($folded, Tarvik\search_text($text), 'search text: ' . bin2hex($text));
    }
    // [typed UTF-8, Windows-1252 or null]
    foreach ([["Athlon\u{2122}", "Athlon\x99"], ["\u{C9}lan", "\xC9lan"], ["\u{2603}", null], ["\xFF\xFE", null],
              ["\u{81}", null], ['plain', 'plain']] as [$typed, $bytes]) {
        $t->equal($bytes, Tarvik\utf8_to_cp1252($typed), 'typed text: ' . bin2hex($typed));
    }
    foreach ([['100%', '100!%'], ['a_b', 'a!_b'], ['x!y', 'x!!y'], ['!%_', '!!!%!_']] as [$text, $escaped]) {
        $t->equal($escaped, Tarvik\like_escaped($text), "like escape: $text");
    }
    foreach ([[178.798261, 17879], [0.004999, 0], [150.0, 15000], [99.999999, 9999]] as [$score, $hundredths]) {
        $t->equal($hundredths, Tarvik\hundredths($score), "hundredths of $score");
    }
}

/** Plausible rows with many equal scores and scores sharing a hundredth. */
function store_rows(int $count, int $seed): Generator
{
    mt_srand($seed);
    for ($i = 0; $i < $count; ++$i) {
        // 300 distinct scales, some a hair apart, so that ties and shared hundredths are common.
        $scale = 0.3 + mt_rand(0, 299) / 150 + (mt_rand(0, 3) === 0 ? 1e-7 : 0.0);
        $body = body_of(client_fields(sample_texts(['cpu' => "Store test $i"]), sample_maps($scale)));
        $checked = Tarvik\check_submission($body);
        yield Tarvik\ResultStore::rowOf($checked['submission'], $body, 1000000000 + $i, '192.0.2.1');
    }
}

/** Pages, ranks and counts of the store against the obvious queries, on the database given. */
function test_store_pages(Tally $t, array $settings, string $label): void
{
    $store = Tarvik\ResultStore::open($settings);
    $added = $store->bulkAdd(store_rows(2600, 16));
    $t->equal(2600, $added, "store ($label): bulk load");
    $db = new PDO($settings[0], $settings[1], $settings[2], [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $all = $db->query('SELECT id, score FROM results ORDER BY score DESC, id')->fetchAll(PDO::FETCH_ASSOC);
    $ranks = [];
    foreach ($all as $i => $row) {
        $ranks[$i] = $i > 0 && (float) $row['score'] === (float) $all[$i - 1]['score'] ? $ranks[$i - 1] : $i + 1;
    }
    $total = count($all);
    $t->equal($total, $store->total(), "store ($label): total from the counts");

    // Either side of the offset where pages start to jump by the counts, and the very end.
    foreach ([0, 1, 24, 1975, 1999, 2000, 2001, 2333, $total - 25, $total - 1, $total] as $offset) {
        $page = $store->best(25, $offset);
        $got = array_map(fn($r) => [(int) $r['id'], (int) $r['rank']], $page);
        $want = [];
        for ($i = $offset; $i < min($offset + 25, $total); ++$i) {
            $want[] = [(int) $all[$i]['id'], $ranks[$i]];
        }
        $t->check($got === $want, "store ($label): page from $offset", json_encode(array_slice($got, 0, 3))
            . ' against ' . json_encode(array_slice($want, 0, 3)));
    }
    $byId = [];
    foreach ($all as $i => $row) {
        $byId[(int) $row['id']] = $ranks[$i];
    }
    $wrong = [];
    foreach (array_rand($byId, 60) as $id) {
        if ((int) $store->find($id)['rank'] !== $byId[$id]) {
            $wrong[] = $id;
        }
    }
    $t->check($wrong === [], "store ($label): rank of single results", implode(', ', $wrong));
    // "Store test 12", "Store test 120" to "129" and "1200" to "1299": 111 of them.
    $names = [];
    foreach ($db->query('SELECT id, cpu FROM results')->fetchAll(PDO::FETCH_KEY_PAIR) as $id => $cpu) {
        $names[(int) $id] = is_resource($cpu) ? stream_get_contents($cpu) : $cpu;
    }
    $want = [];
    foreach ($all as $row) {
        if (str_contains(strtolower($names[(int) $row['id']]), 'store test 12')) {
            $place = $want !== [] && (float) $row['score'] === end($want)[2] ? end($want)[1] : count($want) + 1;
            $want[] = [(int) $row['id'], $place, (float) $row['score']];
        }
    }
    $want = array_map(fn($w) => [$w[0], $w[1]], $want);
    $got = array_map(fn($r) => [(int) $r['id'], (int) $r['rank']], $store->search(['cpu' => 'STORE TEST 12'], 200, 0));
    $t->check(count($want) === 111 && $got === $want, "store ($label): search finds the matches best first, by place",
        count($got) . ' found');
}

/** A database of the first version is brought up to date with its rows, ids and times. */
function test_store_migration(Tally $t, string $folder): void
{
    $file = "$folder/first-version.sqlite";
    $db = new PDO("sqlite:$file", null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $maps = implode(', ', array_map(fn($c) => "$c REAL NOT NULL", Tarvik\ResultStore::MAP_COLUMNS));
    $db->exec("CREATE TABLE results (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL,
        client_address TEXT NOT NULL, ver BLOB NOT NULL, cpu BLOB NOT NULL, mhz INTEGER NOT NULL,
        mem INTEGER NOT NULL, os BLOB NOT NULL, vid BLOB NOT NULL, score REAL NOT NULL,
        botmatch REAL NOT NULL, flyby REAL NOT NULL, $maps, verify REAL NOT NULL, body BLOB NOT NULL);
        CREATE INDEX results_by_score ON results (score DESC, id); PRAGMA user_version = 1;");
    $insert = $db->prepare('INSERT INTO results VALUES (' . implode(', ', array_fill(0, 26, '?')) . ')');
    $bodies = [];
    foreach ([[4, 1.0, "Old Athlon\x99"], [9, 1.5, 'Old Pentium'], [11, 1.0, 'Old Duron']] as $day => [$id, $scale, $cpu]) {
        $bodies[$id] = body_of(client_fields(sample_texts(['cpu' => $cpu]), sample_maps($scale)));
        $s = Tarvik\check_submission($bodies[$id])['submission'];
        $insert->execute(array_merge([$id, sprintf('2003-02-%02d 12:00:00', $day + 1), '192.0.2.7', $s['ver'], $s['cpu'], $s['mhz'],
            $s['mem'], $s['os'], $s['vid'], $s['score'], $s['botmatch'], $s['flyby']],
            array_merge(...$s['maps']), [$s['verify'], $bodies[$id]]));
    }
    $db = null;

    $store = Tarvik\ResultStore::open(["sqlite:$file", null, null]);
    $t->equal(3, $store->total(), 'migration: the rows are counted');
    $old = $store->find(4);
    $t->equal([$bodies[4], "Old Athlon\x99", '2003-02-01 12:00:00', '192.0.2.7', 2],
        [$old['body'] ?? null, $old['cpu'] ?? null, $old['received_at'] ?? null, $old['client_address'] ?? null,
         (int) ($old['rank'] ?? 0)], 'migration: a row keeps its id, bytes, time and address, and ranks');
    $t->equal([9, 4, 11], array_map(fn($r) => (int) $r['id'], $store->best(10)), 'migration: ranking order');
    $t->equal([4], array_map(fn($r) => (int) $r['id'], $store->search(['cpu' => "athlon\x99"], 10, 0)),
        'migration: old rows are found by the search');
    $added = $store->add(Tarvik\check_submission(KNOWN_BODY)['submission'], KNOWN_BODY, time(), '192.0.2.8');
    $t->equal(['stored', 12], [$added['outcome'], $added['id']], 'migration: new rows follow the old ids');
}
