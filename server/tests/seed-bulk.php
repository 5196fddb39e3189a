<?php
// Fills the results database quickly with plausible runs, for the load test and for looking at a
// big ranking:  php server/tests/seed-bulk.php [COUNT]   (default 1000000)
// Uses the database the TARVIK_RESULTS_* settings name (SQLite file by default), as the server
// would. Prints how long it took.

declare(strict_types=1);

require_once __DIR__ . '/plausible.php';

$count = (int) ($argv[1] ?? 1000000);
if ($count < 1 || $count > 10000000) {
    fwrite(STDERR, "usage: php seed-bulk.php [COUNT of 1 to 10000000]\n");
    exit(2);
}
$started = microtime(true);
$store = Tarvik\ResultStore::open();
$first = $store->total();
$store->bulkAdd(plausible_rows($first, $count));
printf("seeded %d results in %.1f s; %d stored\n", $count, microtime(true) - $started, $store->total());
