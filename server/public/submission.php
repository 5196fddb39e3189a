<?php
// One submission: its score and rank, the machine it came from and its four runs.

declare(strict_types=1);

namespace Tarvik;

require_once __DIR__ . '/../lib/config.php';
require_once __DIR__ . '/../lib/pages.php';
require_once __DIR__ . '/../lib/result_store.php';

const TITLE = 'Tarvik - submission';

function submission_page(ResultStore $store, int $id): ?string
{
    $row = $store->find($id);
    if ($row === null) {
        return null;
    }
    $content = '<section class="panel headline">'
        . "<h1>Submission #$id</h1>\n"
        . '<p class="big-score">' . two_decimals((float) $row['score']) . "</p>\n"
        . '<p class="rank">Rank <strong>' . (int) $row['rank'] . '</strong> of ' . (int) $row['total'] . "</p>\n"
        . '<p class="modes"><span>Botmatch <strong>' . two_decimals((float) $row['botmatch'])
        . '</strong></span><span>Flyby <strong>' . two_decimals((float) $row['flyby'])
        . "</strong></span></p></section>\n"
        . "<section class=\"panel\"><h2>Machine</h2>\n" . machine_facts($row) . "</section>\n"
        . "<section class=\"panel\"><h2>The four runs</h2>\n"
        . '<p class="count">Frames per second at 1024&times;768, maximum detail.</p>' . map_table($row)
        . "</section>\n"
        . '<section class="panel"><h2>Compare</h2><form class="compare-form" action="compare.php" method="get">'
        . '<input type="hidden" name="a" value="' . $id . '">'
        . '<label><span>With submission number</span><input type="text" name="b" inputmode="numeric" '
        . 'pattern="[0-9]*" maxlength="18" required></label><button type="submit">Compare</button></form></section>';
    return render_page("Tarvik - submission #$id", $content, linked_style());
}

refuse_unless_read(TITLE);
$id = query_id('id');
try {
    $html = $id === null ? null : submission_page(ResultStore::open(), $id);
} catch (\PDOException $e) {
    send_unavailable(TITLE, $e);
    exit;
}
if ($html === null) {
    send_page(404, message_page(TITLE, 'No such submission',
        'There is no submission with this number. Find one in the ranking or with the search.'));
    exit;
}
send_page(200, $html);
