<?php
// Searching the ranking: results whose processor, video card, operating system or game version
// contain the given texts, ignoring case, best first.

declare(strict_types=1);

namespace Tarvik;

require_once __DIR__ . '/../lib/config.php';
require_once __DIR__ . '/../lib/pages.php';
require_once __DIR__ . '/../lib/result_store.php';

const PAGE_SIZE = 25;
// Deeper pages cost a walk through every match before them; a narrower search is quicker.
const LAST_PAGE = 400;
const TITLE = 'Tarvik - search';
const NEEDLE_LIMIT = 100;

/**
 * What was asked for, as typed (UTF-8), and in the clients' code page for the query.
 * @return array{0: array<string, string>, 1: array<string, string>, 2: list<string>}
 */
function asked(): array
{
    $typed = [];
    $needles = [];
    $problems = [];
    $names = ['cpu' => 'processor', 'vid' => 'video card', 'os' => 'operating system', 'ver' => 'game version'];
    foreach ($names as $key => $name) {
        $typed[$key] = query_text($key);
        if ($typed[$key] === '') {
            continue;
        }
        $needle = utf8_to_cp1252($typed[$key]);
        if ($needle === null) {
            $problems[] = "The $name text has characters that no result can contain.";
            $typed[$key] = '';
        } elseif (strlen($needle) > NEEDLE_LIMIT) {
            $problems[] = "The $name text is longer than any stored one (" . NEEDLE_LIMIT . ' characters).';
        } else {
            $needles[$key] = $needle;
        }
    }
    return [$typed, $needles, $problems];
}

function search_page(): string
{
    [$typed, $needles, $problems] = asked();
    $content = '<section class="panel"><h1>Search the ranking</h1>'
        . '<p class="count">Results whose texts contain what you type, in any case. '
        . 'Several fields must all match.</p>' . search_form($typed) . '</section>';
    if ($problems !== []) {
        $items = implode('', array_map(fn($p) => '<li>' . h($p) . '</li>', $problems));
        return render_page(TITLE, $content . "<section class=\"panel refused\"><h2>Nothing found</h2>"
            . "<ul class=\"problems\">$items</ul></section>", linked_style());
    }
    if ($needles === []) {
        return render_page(TITLE, $content, linked_style());
    }

    $page = min(query_id('page') ?? 1, LAST_PAGE);
    $first = ($page - 1) * PAGE_SIZE;
    $rows = ResultStore::open()->search($needles, PAGE_SIZE + 1, $first);
    $more = count($rows) > PAGE_SIZE && $page < LAST_PAGE;
    $rows = array_slice($rows, 0, PAGE_SIZE);
    $criteria = array_filter($typed, fn($v) => $v !== '');
    $url = fn(int $to) => 'search.php?' . http_build_query($criteria + ['page' => $to]);

    if ($rows === []) {
        $found = '<p class="empty">' . ($page === 1 ? 'No result matches.' : 'No more results match.') . '</p>';
    } else {
        $found = '<p class="count">' . sprintf('Matches %d to %d, best first; a submission&rsquo;s page '
            . 'tells its rank in the whole ranking.', $first + 1, $first + count($rows)) . '</p>'
            . results_table($rows, null, '', 'Place');
        if ($page === LAST_PAGE && count($rows) === PAGE_SIZE) {
            $found .= '<p class="note">Only the first ' . LAST_PAGE * PAGE_SIZE
                . ' matches can be paged through; add a field to narrow the search.</p>';
        }
    }
    $content .= '<section class="panel"><h2>Results</h2>' . $found
        . pager($page, null, $more, $url) . '</section>';
    return render_page(TITLE, $content, linked_style());
}

refuse_unless_read(TITLE);
try {
    $html = search_page();
} catch (\PDOException $e) {
    send_unavailable(TITLE, $e);
    exit;
}
send_page(200, $html);
