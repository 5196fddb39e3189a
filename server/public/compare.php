<?php
// Two submissions side by side: machines, ranks, the four runs, botmatch, flyby and score, and
// how far the second is from the first.

declare(strict_types=1);

namespace Tarvik;

require_once __DIR__ . '/../lib/config.php';
require_once __DIR__ . '/../lib/pages.php';
require_once __DIR__ . '/../lib/result_store.php';

const TITLE = 'Tarvik - comparison';

function compare_form(string $a, string $b): string
{
    $input = fn(string $name, string $label, string $value) => '<label><span>' . $label
        . '</span><input type="text" name="' . $name . '" value="' . h($value)
        . '" inputmode="numeric" pattern="[0-9]*" maxlength="18" required></label>';
    return '<form class="compare-form" action="compare.php" method="get">'
        . $input('a', 'First submission number', $a) . $input('b', 'Second submission number', $b)
        . '<button type="submit">Compare</button></form>';
}

/** @return array{0: int, 1: string} status and page */
function comparison_page(): array
{
    [$a, $b] = [query_id('a'), query_id('b')];
    $form = '<section class="panel"><h1>Compare two submissions</h1>'
        . compare_form(query_text('a'), query_text('b')) . '</section>';
    if ($a === null || $b === null) {
        // A missing number is still to be typed in; a wrong one is told.
        $wrong = ($a === null && query_text('a') !== '') || ($b === null && query_text('b') !== '');
        $note = $wrong ? '<section class="panel refused"><p>Submission numbers are whole numbers from 1 up.</p></section>' : '';
        return [$wrong ? 400 : 200, render_page(TITLE, $form . $note, linked_style())];
    }
    $store = ResultStore::open();
    [$first, $second] = [$store->find($a), $store->find($b)];
    $missing = array_keys(array_filter([$a => $first, $b => $second], fn($row) => $row === null));
    if ($missing !== []) {
        $text = 'There is no submission #' . implode(' and no #', $missing) . '.';
        return [404, render_page(TITLE, $form . '<section class="panel refused"><h2>Not found</h2><p>'
            . h($text) . '</p></section>', linked_style())];
    }
    $content = '<section class="panel"><h1>Submission #' . $a . ' and #' . $b . "</h1>\n"
        . '<p class="count">Frames per second; the difference is the second minus the first.</p>'
        . comparison_table($first, $second) . "</section>\n"
        . '<section class="panel"><h2>Compare others</h2>' . compare_form((string) $a, (string) $b) . '</section>';
    return [200, render_page("Tarvik - #$a and #$b", $content, linked_style())];
}

refuse_unless_read(TITLE);
try {
    [$status, $html] = comparison_page();
} catch (\PDOException $e) {
    send_unavailable(TITLE, $e);
    exit;
}
send_page($status, $html);
