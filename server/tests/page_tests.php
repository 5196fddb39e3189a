<?php
// Tests of the community pages and the abuse limits over HTTP; run-tests.php runs them against
// each back end. Every upload that should be stored comes from an address of its own test
// (127.0.0.x), so that the limit of 30 a minute and address never gets in the way.

declare(strict_types=1);

/** Texts of the processor cells of a results table, in page order. */
function listed_processors(string $page): array
{
    preg_match_all('#data-label="Processor"><a href="[^"]*">(.*?)</a>#', $page, $m);
    return array_map(fn($html) => html_entity_decode($html, ENT_QUOTES | ENT_HTML5, 'UTF-8'), $m[1]);
}

/** Submission ids and ranks of a results table, in page order: [[id, rank], ...]. */
function listed_ranks(string $page): array
{
    preg_match_all('#<td class="num rank" data-label="(?:Rank|Place)">(\d+)</td><td class="lead" data-label="Processor">'
        . '<a href="[^"]*submission\.php\?id=(\d+)"#', $page, $m, PREG_SET_ORDER);
    return array_map(fn($x) => [(int) $x[2], (int) $x[1]], $m);
}

/** Every stored row as [id => rank], ranked the obvious way: 1 + the number of better scores. */
function naive_ranks(Target $s): array
{
    $rows = query_rows($s, 'SELECT id, score FROM results ORDER BY score DESC, id');
    $ranks = [];
    foreach ($rows as $i => $row) {
        $ranks[(int) $row['id']] = $i > 0 && (float) $row['score'] === (float) $rows[$i - 1]['score']
            ? $ranks[(int) $rows[$i - 1]['id']] : $i + 1;
    }
    return $ranks;
}

/** The first stored row with this processor name (the blob column is compared here, not in SQL). */
function stored_with_cpu(Target $s, string $cpu): ?array
{
    foreach (query_rows($s, 'SELECT * FROM results ORDER BY id') as $row) {
        if ($row['cpu'] === $cpu) {
            return $row;
        }
    }
    return null;
}

function submission_id_in(string $page): ?int
{
    return preg_match('#submission\.php\?id=(\d+)">Your submission#', $page, $m) ? (int) $m[1] : null;
}

function visible_text(string $page): string
{
    $main = substr($page, (int) strpos($page, '<main>'));
    $text = preg_replace('/<[^>]*>/', ' ', $main);
    return trim(preg_replace('/\s+/u', ' ', html_entity_decode($text, ENT_QUOTES | ENT_HTML5, 'UTF-8')));
}

function test_duplicates(Tally $t, Target $s): void
{
    $from = '127.0.0.8';
    $body = body_of(client_fields(sample_texts(['cpu' => 'Duplicate test processor']), sample_maps(0.77)));
    $before = stored_count($s);
    $first = post($s, $body, [], $from);
    $second = post($s, $body, [], $from);
    $t->equal([200, 200], [$first['status'], $second['status']], 'duplicate: both posts answered 200');
    $t->equal($before + 1, stored_count($s), 'duplicate: stored once');
    $id = submission_id_in($first['body']);
    $t->check($id !== null && submission_id_in($second['body']) === $id,
        'duplicate: the second answer is the stored one\'s page', visible_text($second['body']));
    $t->check(str_contains($second['body'], 'came a moment ago'), 'duplicate: the second answer says so');
    $t->check(!str_contains($first['body'], 'came a moment ago'), 'duplicate: the first answer does not');
    $other = post($s, str_replace('Duplicate test processor', 'Duplicate test processor!', $body), [], $from);
    $t->equal(200, $other['status'], 'duplicate: a body one byte apart is another result');
    $t->equal($before + 2, stored_count($s), 'duplicate: ... and is stored');
}

function test_rate_limit(Tally $t, Target $s): void
{
    $from = '127.0.0.9';
    $bodies = [];
    for ($i = 0; $i < 31; ++$i) {
        $bodies[] = body_of(client_fields(sample_texts(['cpu' => "Rate test processor $i"]),
            sample_maps(0.5 + $i / 40)));
    }
    $statuses = [];
    foreach (array_slice($bodies, 0, 30) as $body) {
        $statuses[] = post($s, $body, [], $from)['status'];
    }
    $t->equal(array_fill(0, 30, 200), $statuses, 'rate limit: 30 uploads in a minute are stored');
    $before = stored_count($s);
    $refused = post($s, $bodies[30], [], $from);
    $t->equal(429, $refused['status'], 'rate limit: the 31st in the minute gets 429');
    $t->equal('60', $refused['headers']['retry-after'] ?? null, 'rate limit: Retry-After a minute');
    $t->check(str_contains(visible_text($refused['body']), 'Too many uploads')
        && str_contains(visible_text($refused['body']), 'wait a minute'), 'rate limit: the page says why and what to do',
        visible_text($refused['body']));
    $t->equal($before, stored_count($s), 'rate limit: nothing stored');
    $again = post($s, $bodies[3], [], $from);
    $t->check($again['status'] === 200 && str_contains($again['body'], 'came a moment ago'),
        'rate limit: a repeated upload still gets its stored page', (string) $again['status']);
    $elsewhere = post($s, body_of(client_fields(sample_texts(['cpu' => 'Rate test other address']),
        sample_maps(0.6))), [], '127.0.0.10');
    $t->equal(200, $elsewhere['status'], 'rate limit: another address is not held back');
}

function test_search(Tally $t, Target $s): void
{
    $from = '127.0.0.20';
    // [cpu, vid, os, ver] as the client sends them (Windows-1252).
    $fixtures = [
        ["Search \xC9lan 100% model_7 (x!y)", 'Search Radeon Big', 'Windows XP', '2225'],
        ["Search \xC9LAN 1000 model 7", 'Search GeForce', 'Windows 98', '2107'],
        ["Search Athlon\x99 XP", 'Search Radeon Small', 'Windows XP', '2225'],
        ['Search plain model17', 'Search Voodoo', 'Windows 2000', ''],
    ];
    foreach ($fixtures as $i => [$cpu, $vid, $os, $ver]) {
        $reply = post($s, body_of(client_fields(sample_texts(compact('cpu', 'vid', 'os', 'ver')),
            sample_maps(0.4 + $i / 10))), [], $from);
        $t->equal(200, $reply['status'], "search: fixture $i stored");
    }
    $shown = array_map(fn($f) => Tarvik\cp1252_to_utf8($f[0]), $fixtures);

    // [name, query, fixtures expected (indexes)]
    $cases = [
        ['contains, any case', ['cpu' => 'élan'], [0, 1]],
        ['typed in capitals', ['cpu' => 'ÉLAN'], [0, 1]],
        ['"%" is no wildcard', ['cpu' => '100%'], [0]],
        ['"_" is no wildcard', ['cpu' => 'model_7'], [0]],
        ['the escape character is plain text', ['cpu' => 'x!y'], [0]],
        ['a character of the code page\'s 0x80 row', ['cpu' => 'athlon™'], [2]],
        ['two fields must both match', ['vid' => 'RADEON', 'os' => 'xp'], [0, 2]],
        ['no result has both', ['vid' => 'radeon', 'ver' => '2107'], []],
        ['game version', ['ver' => '2107'], [1]],
        ['SQL is only text', ['cpu' => "' OR '1'='1"], []],
    ];
    foreach ($cases as [$name, $query, $expected]) {
        $reply = http($s->port, 'GET', '/search.php?' . http_build_query($query));
        $found = array_values(array_intersect(listed_processors($reply['body']), $shown));
        $wanted = array_map(fn($i) => $shown[$i], $expected);
        sort($found);
        sort($wanted);
        $t->check($reply['status'] === 200 && $found === $wanted, "search: $name",
            "status {$reply['status']}, found " . json_encode($found, JSON_UNESCAPED_UNICODE));
    }

    // [name, raw query string, fragment of the page]
    $odd = [
        ['markup typed in is shown escaped', 'cpu=%3Cb%3E%22x%22', 'value="&lt;b&gt;&quot;x&quot;"'],
        ['a character no result can contain', 'cpu=%E2%98%83', 'no result can contain'],
        ['bytes that are not UTF-8', 'cpu=%FF%FE', 'no result can contain'],
        ['an array instead of a text', 'cpu[]=x', '<h1>Search the ranking</h1>'],
        ['a page number far out', 'cpu=search&page=99999', 'No more results match'],
    ];
    foreach ($odd as [$name, $query, $fragment]) {
        $reply = http($s->port, 'GET', "/search.php?$query");
        $t->check($reply['status'] === 200 && str_contains($reply['body'], $fragment), "search: $name",
            "status {$reply['status']}: " . substr(visible_text($reply['body']), 0, 300));
        $t->check(!str_contains($reply['body'], '<b>"x"'), "search: $name: nothing raw");
    }

    // The 30 of the rate limit test: 25 on the first page, 5 on the second.
    $first = http($s->port, 'GET', '/search.php?cpu=RATE+TEST+PROCESSOR');
    $second = http($s->port, 'GET', '/search.php?cpu=RATE+TEST+PROCESSOR&page=2');
    $ranks = array_map(fn($pair) => $pair[1], array_merge(listed_ranks($first['body']), listed_ranks($second['body'])));
    $t->equal([25, 5], [count(listed_ranks($first['body'])), count(listed_ranks($second['body']))],
        'search: 25 matches a page');
    $t->equal(range(1, 30), $ranks, 'search: best first, numbered by their place among the matches');
    $t->check(str_contains($first['body'], 'rel="next" href="search.php?cpu=RATE+TEST+PROCESSOR&amp;page=2"')
        && !str_contains($first['body'], 'rel="prev"'), 'search: the first page links to the next only');
    $t->check(str_contains($second['body'], 'rel="prev" href="search.php?cpu=RATE+TEST+PROCESSOR&amp;page=1"')
        && !str_contains($second['body'], 'rel="next"'), 'search: the last page links back only');
}

function test_submission_page(Tally $t, Target $s): void
{
    $row = stored_with_cpu($s, 'AMD Athlon(tm) XP 2400+');
    if (!$t->check($row !== null, 'submission: the known run is stored')) {
        return;
    }
    $id = (int) $row['id'];
    $reply = http($s->port, 'GET', "/submission.php?id=$id");
    $text = visible_text($reply['body']);
    $t->equal(200, $reply['status'], 'submission: shown');
    $rank = naive_ranks($s)[$id];
    $total = stored_count($s);
    foreach (["Submission #$id", '178.79', "Rank $rank of $total", 'Botmatch 60.31', 'Flyby 118.47',
              'Processor AMD Athlon(tm) XP 2400+', 'Clock 2000 MHz', 'Memory 512 MB',
              'Video card NVIDIA GeForce4 Ti 4600', 'Operating system Windows XP', 'Game version 2225']
             as $fragment) {
        $t->check(str_contains($text, $fragment), "submission: shows \"$fragment\"", $text);
    }
    // The four runs in upload order, each with its low, average and high.
    $runs = ['DM-Asbestos Botmatch 31.25 58.73 97.50', 'DM-Antalus Botmatch 28.12 61.90 104.16',
             'DM-Asbestos Flyby 42.85 112.40 181.81', 'DM-Antalus Flyby 45.45 124.55 200.00'];
    $t->check(str_contains($text, implode(' ', $runs)), 'submission: the four runs in order', $text);

    foreach (['id=0', 'id=-1', 'id=abc', 'id=999999999999', 'id[]=1', ''] as $query) {
        $missing = http($s->port, 'GET', "/submission.php?$query");
        $t->check($missing['status'] === 404 && str_contains($missing['body'], 'No such submission'),
            "submission: \"$query\" is not found", (string) $missing['status']);
    }
}

function test_comparison(Tally $t, Target $s): void
{
    [$a, $b] = [stored_with_cpu($s, 'AMD Athlon(tm) XP 2400+'), stored_with_cpu($s, 'Rank test processor 1')];
    if (!$t->check($a !== null && $b !== null, 'compare: two runs to compare')) {
        return;
    }
    $reply = http($s->port, 'GET', "/compare.php?a={$a['id']}&b={$b['id']}");
    $text = visible_text($reply['body']);
    $t->equal(200, $reply['status'], 'compare: shown');
    $diff = fn(string $column) => sprintf('%+.2f (%+.1f%%)', $b[$column] - $a[$column],
        ($b[$column] - $a[$column]) / $a[$column] * 100);
    foreach ([
        "Processor AMD Athlon(tm) XP 2400+ Rank test processor 1",
        'DM-Asbestos Botmatch, average 58.73 ' . substr(sprintf('%.6F', $b['map1_avg']), 0, -4) . ' ' . $diff('map1_avg'),
        'Botmatch 60.31 ' . substr(sprintf('%.6F', $b['botmatch']), 0, -4) . ' ' . $diff('botmatch'),
        'Score 178.79 ' . substr(sprintf('%.6F', $b['score']), 0, -4) . ' ' . $diff('score'),
    ] as $fragment) {
        $t->check(str_contains($text, $fragment), "compare: shows \"$fragment\"", $text);
    }
    // [query, status, fragment]
    foreach ([["a={$a['id']}", 200, 'Compare two submissions'], ["a={$a['id']}&b=x", 400, 'whole numbers'],
              ["a={$a['id']}&b=99999999", 404, 'no submission #99999999']] as [$query, $status, $fragment]) {
        $odd = http($s->port, 'GET', "/compare.php?$query");
        $t->check($odd['status'] === $status && str_contains($odd['body'], $fragment),
            "compare: \"$query\" gives $status", "{$odd['status']}: " . substr(visible_text($odd['body']), 0, 200));
    }
}

/** Ranks from the per-point counts against the obvious count, with ties and shared hundredths. */
function test_ranks_agree(Tally $t, Target $s): void
{
    $from = '127.0.0.21';
    // Equal scores, scores in one hundredth, and one exactly on a whole point.
    $scales = [1.3, 1.3, 1.30000004, 1.29999996, 0.05, 2.5, 1.0];
    foreach ($scales as $i => $scale) {
        post($s, body_of(client_fields(sample_texts(['cpu' => "Tie test processor $i"]), sample_maps($scale))), [], $from);
    }
    $maps = [[10.0, 100.0, 200.0], [10.0, 100.0, 200.0], [10.0, 50.0, 200.0], [10.0, 50.0, 200.0]];
    $whole = client_fields(sample_texts(['cpu' => 'Whole point processor']), $maps);
    $t->equal(200, post($s, body_of($whole), [], $from)['status'], 'ranks: a score of exactly 150 is stored');

    $naive = naive_ranks($s);
    $listed = [];
    for ($page = 1; $page <= intdiv(count($naive) + 24, 25); ++$page) {
        foreach (listed_ranks(http($s->port, 'GET', "/index.php?page=$page")['body']) as [$id, $rank]) {
            $listed[$id] = $rank;
        }
    }
    $t->check($listed === $naive, 'ranks: every page of the ranking in order with the right ranks',
        sprintf('%d listed, %d stored; not listed: %s; listed wrongly: %s', count($listed), count($naive),
            json_encode(array_diff_key($naive, $listed)), json_encode(array_diff_assoc($listed, $naive))));
    $wrong = [];
    foreach ($naive as $id => $rank) {
        $page = http($s->port, 'GET', "/submission.php?id=$id")['body'];
        if (!str_contains($page, "Rank <strong>$rank</strong> of " . count($naive))) {
            $wrong[] = $id;
        }
    }
    $t->check($wrong === [], 'ranks: every submission page tells its rank', 'wrong for ' . implode(', ', $wrong));
    $counts = query_rows($s, 'SELECT (SELECT SUM(n) FROM score_points) AS points,
        (SELECT SUM(n) FROM score_hundredths) AS hundredths, (SELECT COUNT(*) FROM results) AS results')[0];
    $t->check((int) $counts['points'] === (int) $counts['results'] && (int) $counts['hundredths'] === (int) $counts['results'],
        'ranks: the counts add up to the rows', json_encode($counts));
}

function test_not_served(Tally $t, Target $s): void
{
    // [path, text that must never come out]
    foreach ([['/lib/config.php', '<?php'], ['/data/results.sqlite', 'SQLite format'],
              ['/schema/sqlite.sql', 'CREATE TABLE'], ['/deploy/local.sh', '#!/usr/bin/env'],
              ['/tests/run-tests.php', '<?php'], ['/../lib/config.php', '<?php'],
              ['/.htaccess', 'Deny']] as [$path, $secret]) {
        $reply = http($s->port, 'GET', $path);
        $t->check(in_array($reply['status'], [400, 403, 404], true) && !str_contains($reply['body'], $secret),
            "not served: $path", (string) $reply['status']);
    }
    $before = stored_count($s);
    $huge = post($s, KNOWN_BODY . '&pad=' . str_repeat('x', 65536));
    $t->check($huge['status'] === 413 && preg_match('/too large|longer than/i', visible_text($huge['body'])) === 1,
        'not served: a 64 KB body is refused with a page that says so', "{$huge['status']}: " . visible_text($huge['body']));
    $t->equal($before, stored_count($s), 'not served: ... and nothing is stored');
}

/** Pages when the database cannot be reached: a clear 503 with Retry-After, never a PHP error. */
function test_unavailable(Tally $t, string $folder): void
{
    file_put_contents("$folder/a-file", 'x');
    $cases = [
        ['SQLite file that cannot be created', ['TARVIK_RESULTS_DB' => "$folder/a-file/results.sqlite"]],
        ['PostgreSQL not listening', ['TARVIK_RESULTS_DSN' => 'pgsql:host=127.0.0.1;port=' . free_port()
            . ';dbname=tarvik', 'TARVIK_RESULTS_USER' => 'tarvik', 'TARVIK_RESULTS_PASSWORD' => 'x']],
        ['a database driver we do not speak', ['TARVIK_RESULTS_DSN' => 'mysql:host=127.0.0.1;dbname=tarvik']],
    ];
    foreach ($cases as $i => [$name, $settings]) {
        $server = new Server($folder, "$folder/unused-$i.sqlite", $settings);
        if (!$t->check($server->start(), "unavailable: $name: server starts")) {
            continue;
        }
        $reply = post($server, KNOWN_BODY);
        $t->check($reply['status'] === 503 && ($reply['headers']['retry-after'] ?? '') === '60'
            && str_contains(visible_text($reply['body']), 'not available at the moment'),
            "unavailable: $name: upload gets 503 and a clear page", "{$reply['status']}: " . visible_text($reply['body']));
        foreach (['/index.php', '/search.php?cpu=x', '/submission.php?id=1', '/compare.php?a=1&b=2'] as $path) {
            $page = http($server->port, 'GET', $path);
            $t->check($page['status'] === 503 && str_contains($page['body'], 'Results unavailable')
                && !str_contains($page['body'], 'Fatal error'), "unavailable: $name: $path gets 503",
                "{$page['status']}: " . visible_text($page['body']));
        }
        $server->stop();
    }
}
