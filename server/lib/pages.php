<?php
// The HTML around the results: page frame, result tables, machine facts, pagers, error pages.
// Links take a base: "" on pages served here, the site's absolute URL on the reply page, which
// the client saves to a file before the browser opens it.

declare(strict_types=1);

namespace Tarvik;

require_once __DIR__ . '/text.php';

const STYLE_FILE = __DIR__ . '/../public/style.css';

/** The standard run's records in upload order: the botmatch runs, then the flybys, newest first. */
const MAP_RUNS = [
    ['DM-Asbestos', 'Botmatch'],
    ['DM-Antalus', 'Botmatch'],
    ['DM-Asbestos', 'Flyby'],
    ['DM-Antalus', 'Flyby'],
];

/** Link to the stylesheet, for pages that are looked at on the server. */
function linked_style(): string
{
    return '<link rel="stylesheet" href="style.css">';
}

/** The stylesheet itself, for pages the client saves to disk and opens from there. */
function inline_style(): string
{
    $css = @file_get_contents(STYLE_FILE);
    return $css === false ? '' : "<style>\n" . str_replace('</', '<\/', $css) . "</style>";
}

function render_page(string $title, string $content, string $styleHtml, string $base = ''): string
{
    $title = h($title);
    $base = h($base);
    return <<<HTML
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>$title</title>
$styleHtml
</head>
<body>
<header class="bar"><span class="brand">Tarvik</span><span class="tagline">UT2003 benchmark results</span>
<nav class="site"><a href="{$base}index.php">Ranking</a><a href="{$base}search.php">Search</a></nav></header>
<main>
$content
</main>
</body>
</html>

HTML;
}

/** Sends a whole page; HEAD requests get the headers only. */
function send_page(int $status, string $html, array $headers = []): void
{
    http_response_code($status);
    header('Content-Type: text/html; charset=UTF-8');
    header('Cache-Control: no-store');
    header('X-Content-Type-Options: nosniff');
    foreach ($headers as $header) {
        header($header);
    }
    if (($_SERVER['REQUEST_METHOD'] ?? 'GET') !== 'HEAD') {
        echo $html;
    }
}

/** Pages that are only read: anything but GET and HEAD gets 405. */
function refuse_unless_read(string $title): void
{
    $method = $_SERVER['REQUEST_METHOD'] ?? 'GET';
    if ($method !== 'GET' && $method !== 'HEAD') {
        send_page(405, message_page($title, 'Method not allowed', 'This page can only be read (GET).'),
            ['Allow: GET, HEAD']);
        exit;
    }
}

/** A short page with one message, for pages looked at on the server. */
function message_page(string $title, string $heading, string $text): string
{
    return render_page($title, '<section class="panel refused"><h1>' . h($heading) . '</h1><p>' . h($text)
        . '</p></section>', linked_style());
}

/** The answer when the database cannot be reached or written: a clear page, try again later. */
function send_unavailable(string $title, \Throwable $e): void
{
    error_log('tarvik: ' . $e->getMessage());
    send_page(503, message_page($title, 'Results unavailable', 'The results database is not available at '
        . 'the moment; please try again in a minute.'), ['Retry-After: 60']);
}

/** A text parameter of the query string; arrays and other odd shapes count as empty. */
function query_text(string $name): string
{
    $value = $_GET[$name] ?? '';
    return is_string($value) ? trim($value) : '';
}

/** A positive whole number from the query string, or null. */
function query_id(string $name): ?int
{
    $value = query_text($name);
    return preg_match('/^[1-9][0-9]{0,17}$/D', $value) ? (int) $value : null;
}

/** Page number from "page", 1 when missing or odd, at most $last. */
function query_page(int $last): int
{
    $page = query_id('page') ?? 1;
    return min($page, max($last, 1));
}

function clock_text(int $mhz): string
{
    return $mhz > 0 ? "$mhz MHz" : 'unknown';
}

function received_text(string $receivedAt): string
{
    return substr($receivedAt, 0, 16) . ' UTC';
}

function submission_link(string $base, int $id, string $html): string
{
    return '<a href="' . h($base) . 'submission.php?id=' . $id . '">' . $html . '</a>';
}

/** One cell; the label heads the cell when a narrow screen shows a row as a card. */
function cell(string $label, string $html, string $class = ''): string
{
    return '<td' . ($class === '' ? '' : " class=\"$class\"") . ' data-label="' . h($label) . "\">$html</td>";
}

/**
 * A table of stored results, best first, with the whole machine description.
 * @param list<array> $rows rows of ResultStore::best() or search()
 * @param ?int $markedId the row to highlight (the one just sent)
 */
function results_table(array $rows, ?int $markedId = null, string $base = '', string $rankLabel = 'Rank'): string
{
    $head = '<th scope="col" class="num">' . $rankLabel . '</th><th scope="col">Processor</th>'
        . '<th scope="col" class="num">Clock</th><th scope="col" class="num">Memory</th>'
        . '<th scope="col">Video card</th><th scope="col">Operating system</th>'
        . '<th scope="col" class="num">Botmatch</th><th scope="col" class="num">Flyby</th>'
        . '<th scope="col" class="num">Score</th>';
    $body = '';
    foreach ($rows as $row) {
        $id = (int) $row['id'];
        $marked = $markedId !== null && $id === $markedId;
        $body .= ($marked ? '<tr class="yours">' : '<tr>')
            . cell($rankLabel, (string) (int) $row['rank'], 'num rank')
            . cell('Processor', submission_link($base, $id, h_client((string) $row['cpu'])), 'lead')
            . cell('Clock', h(clock_text((int) $row['mhz'])), 'num')
            . cell('Memory', (int) $row['mem'] . ' MB', 'num')
            . cell('Video card', h_client((string) $row['vid']))
            . cell('Operating system', h_client((string) $row['os']))
            . cell('Botmatch', two_decimals((float) $row['botmatch']), 'num')
            . cell('Flyby', two_decimals((float) $row['flyby']), 'num')
            . cell('Score', two_decimals((float) $row['score']), 'num score') . "</tr>\n";
    }
    return table($head, $body);
}

/**
 * A shorter table of the newest results: when, what machine, which score; each links to its page.
 * @param list<array> $rows rows of ResultStore::newest()
 */
function newest_table(array $rows): string
{
    $head = '<th scope="col">Received</th><th scope="col">Processor</th>'
        . '<th scope="col" class="num">Clock</th><th scope="col">Video card</th>'
        . '<th scope="col" class="num">Score</th>';
    $body = '';
    foreach ($rows as $row) {
        $body .= '<tr>' . cell('Received', h(received_text((string) $row['received_at'])), 'time')
            . cell('Processor', submission_link('', (int) $row['id'], h_client((string) $row['cpu'])), 'lead')
            . cell('Clock', h(clock_text((int) $row['mhz'])), 'num')
            . cell('Video card', h_client((string) $row['vid']))
            . cell('Score', two_decimals((float) $row['score']), 'num score') . "</tr>\n";
    }
    return table($head, $body);
}

function table(string $head, string $body): string
{
    return "<div class=\"table-wrap\"><table class=\"cards\">\n<thead><tr>$head</tr></thead>\n<tbody>\n$body</tbody></table></div>";
}

/**
 * Links to the neighbouring pages of a list.
 * @param callable(int): string $url the address of a page
 */
function pager(int $page, ?int $pages, bool $hasNext, callable $url): string
{
    if ($page === 1 && !$hasNext) {
        return '';
    }
    $link = fn(int $to, string $label, string $rel) => '<a rel="' . $rel . '" href="' . h($url($to)) . '">' . $label . '</a>';
    return '<nav class="pager">'
        . ($page > 1 ? $link($page - 1, '&larr; Better', 'prev') : '<span></span>')
        . '<span>Page ' . $page . ($pages === null ? '' : " of $pages") . '</span>'
        . ($hasNext ? $link($page + 1, 'Worse &rarr;', 'next') : '<span></span>')
        . '</nav>';
}

/** The search form, filled with what was searched. @param array<string, string> $values UTF-8 */
function search_form(array $values): string
{
    $fields = ['cpu' => 'Processor', 'vid' => 'Video card', 'os' => 'Operating system', 'ver' => 'Game version'];
    $inputs = '';
    foreach ($fields as $name => $label) {
        $inputs .= '<label><span>' . $label . '</span><input type="search" name="' . $name . '" value="'
            . h($values[$name] ?? '') . '" maxlength="100"></label>';
    }
    return '<form class="search" action="search.php" method="get" accept-charset="UTF-8">'
        . $inputs . '<button type="submit">Search</button></form>';
}

/** The machine a result came from, as a list of facts. */
function machine_facts(array $row): string
{
    $facts = [
        'Processor' => h_client((string) $row['cpu']),
        'Clock' => h(clock_text((int) $row['mhz'])),
        'Memory' => (int) $row['mem'] . ' MB',
        'Video card' => h_client((string) $row['vid']),
        'Operating system' => h_client((string) $row['os']),
        'Game version' => $row['ver'] === '' ? 'unknown' : h_client((string) $row['ver']),
        'Received' => h(received_text((string) $row['received_at'])),
    ];
    $items = '';
    foreach ($facts as $name => $html) {
        $items .= "<div><dt>$name</dt><dd>$html</dd></div>\n";
    }
    return "<dl class=\"facts\">\n$items</dl>";
}

/** The four runs of a result: low, average and high frame rates. */
function map_table(array $row): string
{
    $head = '<th scope="col">Map</th><th scope="col">Mode</th><th scope="col" class="num">Low</th>'
        . '<th scope="col" class="num">Average</th><th scope="col" class="num">High</th>';
    $body = '';
    foreach (MAP_RUNS as $i => [$map, $mode]) {
        $prefix = 'map' . ($i + 1);
        $body .= '<tr>' . cell('Map', $map, 'lead') . cell('Mode', $mode)
            . cell('Low', two_decimals((float) $row["{$prefix}_lo"]), 'num')
            . cell('Average', two_decimals((float) $row["{$prefix}_avg"]), 'num score')
            . cell('High', two_decimals((float) $row["{$prefix}_hi"]), 'num') . "</tr>\n";
    }
    return table($head, $body);
}

/** "+12.34 (+5.6%)": how far $b is from $a. */
function difference(float $a, float $b): string
{
    $text = sprintf('%+.2f', $b - $a);
    if ($a > 0.0) {
        $text .= sprintf(' (%+.1f%%)', ($b - $a) / $a * 100.0);
    }
    return $text;
}

/** Two results side by side: machines, ranks, the four runs, botmatch, flyby and score. */
function comparison_table(array $a, array $b): string
{
    $head = '<th scope="col"></th><th scope="col">' . submission_link('', (int) $a['id'], '#' . (int) $a['id'])
        . '</th><th scope="col">' . submission_link('', (int) $b['id'], '#' . (int) $b['id'])
        . '</th><th scope="col" class="num">Difference</th>';
    $body = '';
    $text = function (string $label, string $first, string $second) use (&$body): void {
        $body .= '<tr class="fact"><th scope="row">' . $label . '</th>' . cell('First', $first)
            . cell('Second', $second) . cell('Difference', '', 'num') . "</tr>\n";
    };
    $number = function (string $label, float $first, float $second, string $class = '') use (&$body): void {
        $body .= '<tr' . ($class === '' ? '' : " class=\"$class\"") . '><th scope="row">' . $label . '</th>'
            . cell('First', two_decimals($first), 'num') . cell('Second', two_decimals($second), 'num')
            . cell('Difference', difference($first, $second), 'num' . ($second > $first ? ' better'
                : ($second < $first ? ' worse' : ''))) . "</tr>\n";
    };
    $text('Processor', h_client((string) $a['cpu']), h_client((string) $b['cpu']));
    $text('Clock', h(clock_text((int) $a['mhz'])), h(clock_text((int) $b['mhz'])));
    $text('Memory', (int) $a['mem'] . ' MB', (int) $b['mem'] . ' MB');
    $text('Video card', h_client((string) $a['vid']), h_client((string) $b['vid']));
    $text('Operating system', h_client((string) $a['os']), h_client((string) $b['os']));
    $text('Game version', h_client((string) $a['ver']), h_client((string) $b['ver']));
    $text('Rank', (string) (int) $a['rank'], (string) (int) $b['rank']);
    foreach (MAP_RUNS as $i => [$map, $mode]) {
        $prefix = 'map' . ($i + 1);
        $number("$map $mode, average", (float) $a["{$prefix}_avg"], (float) $b["{$prefix}_avg"]);
        $range = fn(array $r) => two_decimals((float) $r["{$prefix}_lo"]) . ' &ndash; '
            . two_decimals((float) $r["{$prefix}_hi"]);
        $text("$map $mode, low &ndash; high", $range($a), $range($b));
    }
    $number('Botmatch', (float) $a['botmatch'], (float) $b['botmatch'], 'total');
    $number('Flyby', (float) $a['flyby'], (float) $b['flyby'], 'total');
    $number('Score', (float) $a['score'], (float) $b['score'], 'total score-row');
    return "<div class=\"table-wrap\"><table class=\"compare\">\n<thead><tr>$head</tr></thead>\n<tbody>\n$body</tbody></table></div>";
}

/**
 * The page for a refused request: what is wrong, in the client's words where it quotes them.
 * @param list<string> $problems
 */
function refusal_page(string $heading, array $problems, string $siteUrl, string $intro = ''): string
{
    $items = implode('', array_map(fn($p) => '<li>' . h_client(ucfirst($p)) . "</li>\n", $problems));
    $intro = $intro === '' ? 'The server could not accept this upload:' : $intro;
    $content = '<section class="panel refused"><h1>' . h($heading) . "</h1>\n"
        . '<p>' . h($intro) . "</p>\n<ul class=\"problems\">\n$items</ul>\n"
        . '<p><a href="' . h($siteUrl . '/index.php') . '">See all results</a></p></section>';
    return render_page('Tarvik - ' . $heading, $content, inline_style(), $siteUrl . '/');
}
