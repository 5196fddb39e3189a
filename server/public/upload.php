<?php
// Receives the form that Tarvik posts after a standard benchmark, stores it and answers with
// a page that the client saves and opens in the browser.

declare(strict_types=1);

namespace Tarvik;

require_once __DIR__ . '/../lib/config.php';
require_once __DIR__ . '/../lib/pages.php';
require_once __DIR__ . '/../lib/result_store.php';
require_once __DIR__ . '/../lib/submission.php';

const BODY_LIMIT = 4096;
const TOP_COUNT = 20;
const REFUSED = 'Your result was not stored';

/** The raw body: $_POST would turn "+" into a blank and decode "%" sequences. Null if too long. */
function read_body(int $limit): ?string
{
    $declared = $_SERVER['CONTENT_LENGTH'] ?? '';
    if ($declared !== '' && (!ctype_digit((string) $declared) || strlen((string) $declared) > 9
        || (int) $declared > $limit)) {
        return null;
    }
    $input = fopen('php://input', 'rb');
    $body = '';
    while (!feof($input) && strlen($body) <= $limit) {
        $chunk = fread($input, $limit + 1 - strlen($body));
        if ($chunk === false || $chunk === '') {
            break;
        }
        $body .= $chunk;
    }
    fclose($input);
    return strlen($body) > $limit ? null : $body;
}

function media_type(): string
{
    $type = (string) ($_SERVER['CONTENT_TYPE'] ?? $_SERVER['HTTP_CONTENT_TYPE'] ?? '');
    return strtolower(trim(explode(';', $type)[0]));
}

/** The page the client saves and opens: score, rank, the top list with this result marked. */
function reply_page(array $submission, int $id, ResultStore $store, string $site, bool $again): string
{
    $row = $store->find($id);
    $rank = (int) $row['rank'];
    $total = (int) $row['total'];
    $base = $site . '/';
    $machine = implode(' &middot; ', [
        h_client($submission['cpu']),
        h(clock_text($submission['mhz'])),
        $submission['mem'] . ' MB',
        h_client($submission['vid']),
        h_client($submission['os']),
    ]);
    $outside = $rank > TOP_COUNT
        ? '<p class="note">Your result is not among the best ' . TOP_COUNT . '.</p>' : '';
    $repeated = $again ? '<p class="note">The same result came a moment ago; it is stored once.</p>' : '';
    $content = '<section class="panel headline">'
        . "<h1>Your Tarvik score</h1>\n"
        . '<p class="big-score">' . two_decimals($submission['score']) . "</p>\n"
        . "<p class=\"rank\">Rank <strong>$rank</strong> of $total</p>\n"
        . '<p class="modes"><span>Botmatch <strong>' . two_decimals($submission['botmatch'])
        . '</strong></span><span>Flyby <strong>' . two_decimals($submission['flyby'])
        . "</strong></span></p>\n"
        . "<p class=\"machine\">$machine</p>\n$repeated"
        . '<p class="more">' . submission_link($base, $id, 'Your submission #' . $id) . "</p></section>\n"
        . '<section class="panel"><h2>Top ' . TOP_COUNT . "</h2>\n"
        . results_table($store->best(TOP_COUNT), $id, $base) . "\n$outside"
        . '<p class="more"><a href="' . h($base . 'index.php') . "\">See all results</a></p></section>";
    return render_page('Your Tarvik score', $content, inline_style(), $base);
}

$site = site_url();

if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') {
    send_page(405, refusal_page(
        'Results are sent here by Tarvik',
        ['This address only takes the form that Tarvik posts after a standard benchmark (method POST).'],
        $site
    ), ['Allow: POST']);
    exit;
}

$type = media_type();
if ($type !== '' && $type !== 'application/x-www-form-urlencoded') {
    send_page(415, refusal_page(REFUSED, [
        'the body must be sent as application/x-www-form-urlencoded',
    ], $site));
    exit;
}

$body = read_body(BODY_LIMIT);
if ($body === null) {
    send_page(413, refusal_page(REFUSED, [
        sprintf('the body is longer than %d bytes', BODY_LIMIT),
    ], $site));
    exit;
}

$checked = check_submission($body);
if ($checked['submission'] === null) {
    send_page($checked['status'], refusal_page(REFUSED, $checked['errors'], $site));
    exit;
}

try {
    $store = ResultStore::open();
    $added = $store->add($checked['submission'], $body, time(), (string) ($_SERVER['REMOTE_ADDR'] ?? ''),
        uploads_per_minute());
} catch (\PDOException $e) {
    error_log('tarvik upload: ' . $e->getMessage());
    send_page(503, refusal_page(REFUSED, [
        'the results database is not available at the moment; please send it again in a minute',
    ], $site), ['Retry-After: 60']);
    exit;
}

if ($added['outcome'] === 'limited') {
    send_page(429, refusal_page('Too many uploads', [
        sprintf('this address has sent %d results in the last minute; please wait a minute and send it again',
            uploads_per_minute()),
    ], $site, 'Your result was not stored:'), ['Retry-After: 60']);
    exit;
}

try {
    $page = reply_page($checked['submission'], $added['id'], $store, $site, $added['outcome'] === 'duplicate');
} catch (\PDOException $e) {
    error_log('tarvik upload reply: ' . $e->getMessage());
    $page = render_page('Your Tarvik score', '<section class="panel headline"><h1>Your Tarvik score</h1>'
        . '<p class="big-score">' . two_decimals($checked['submission']['score']) . '</p>'
        . '<p>Your result was stored; the ranking cannot be shown at the moment.</p>'
        . '<p class="more"><a href="' . h($site . '/index.php') . '">See all results</a></p></section>',
        inline_style(), $site . '/');
}
send_page(200, $page);
