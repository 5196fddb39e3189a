<?php
// The public ranking: best scores page by page, a search form and the newest submissions.

declare(strict_types=1);

namespace Tarvik;

require_once __DIR__ . '/../lib/config.php';
require_once __DIR__ . '/../lib/pages.php';
require_once __DIR__ . '/../lib/result_store.php';

const PAGE_SIZE = 25;
const NEWEST_COUNT = 10;
const TITLE = 'Tarvik results';

function ranking_page(ResultStore $store): string
{
    $total = $store->total();
    if ($total === 0) {
        return render_page(TITLE, '<section class="panel"><h1>Best scores</h1>'
            . '<p class="empty">No results yet. Run the standard benchmark in Tarvik and choose '
            . '&ldquo;Online Results&rdquo;.</p></section>', linked_style());
    }
    $pages = intdiv($total + PAGE_SIZE - 1, PAGE_SIZE);
    $page = query_page($pages);
    $first = ($page - 1) * PAGE_SIZE;
    $shown = sprintf('%d to %d of %d', $first + 1, min($first + PAGE_SIZE, $total), $total);

    $content = "<section class=\"panel\"><h1>Best scores</h1>\n"
        . "<p class=\"count\">Results $shown, best first. The score is the botmatch average "
        . "plus the flyby average.</p>\n"
        . results_table($store->best(PAGE_SIZE, $first)) . "\n"
        . pager($page, $pages, $page < $pages, fn(int $to) => "index.php?page=$to") . "</section>\n"
        . "<section class=\"panel\"><h2>Search</h2>\n" . search_form([]) . "</section>\n"
        . "<section class=\"panel\"><h2>Newest submissions</h2>\n"
        . newest_table($store->newest(NEWEST_COUNT)) . '</section>';
    return render_page(TITLE, $content, linked_style());
}

refuse_unless_read(TITLE);
try {
    $page = ranking_page(ResultStore::open());
} catch (\PDOException $e) {
    send_unavailable(TITLE, $e);
    exit;
}
send_page(200, $page);
