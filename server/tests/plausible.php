<?php
// Plausible standard runs from the machines people ran UT2003 on (and later ones under Wine),
// as the client would send them: for the bulk seeding and the load test.

declare(strict_types=1);

require_once __DIR__ . '/client_body.php';
require_once __DIR__ . '/../lib/result_store.php';
require_once __DIR__ . '/../lib/submission.php';

// [processor (Windows-1252), clock MHz, botmatch frame rate it allows]
const PLAUSIBLE_PROCESSORS = [
    ['Intel(R) Pentium(R) III CPU 733MHz', 733, 28], ['Intel(R) Pentium(R) III CPU 1000MHz', 1000, 36],
    ['Intel(R) Celeron(R) CPU 1.70GHz', 1700, 38], ['Intel(R) Pentium(R) 4 CPU 1.80GHz', 1800, 45],
    ['Intel(R) Pentium(R) 4 CPU 2.40GHz', 2400, 58], ['Intel(R) Pentium(R) 4 CPU 2.53GHz', 2533, 61],
    ['Intel(R) Pentium(R) 4 CPU 3.06GHz', 3066, 72], ['Intel(R) Pentium(R) 4 CPU 3.20GHz', 3200, 77],
    ["Athlon\x99 (Thunderbird core)", 1400, 40], ["Duron\x99 (Morgan core)", 1200, 33],
    ['AMD Athlon(tm) XP 1800+', 1533, 47], ['AMD Athlon(tm) XP 2100+', 1733, 52],
    ['AMD Athlon(tm) XP 2400+', 2000, 60], ['AMD Athlon(tm) XP 2700+', 2166, 65],
    ['AMD Athlon(tm) XP 3200+', 2200, 70], ['AMD Athlon(tm) MP 2000+', 1666, 50],
    ['AMD Athlon(tm) 64 Processor 3200+', 2000, 88], ['Intel(R) Core(TM)2 CPU 6600 @ 2.40GHz', 2400, 140],
    ['AMD Ryzen 7 5800X 8-Core Processor', 3800, 420], ['Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz', 1600, 210],
];
// [video card line, flyby frame rate it allows]
const PLAUSIBLE_CARDS = [
    ['NVIDIA GeForce2 GTS/GeForce2 Pro', 45], ['NVIDIA GeForce2 MX 400', 30], ['NVIDIA GeForce3', 70],
    ['NVIDIA GeForce3 Ti 200', 65], ['NVIDIA GeForce4 MX 440', 50], ['NVIDIA GeForce4 Ti 4200', 105],
    ['NVIDIA GeForce4 Ti 4600', 120], ['NVIDIA GeForce FX 5600', 110], ['NVIDIA GeForce FX 5800 Ultra', 165],
    ['RADEON 8500', 90], ['RADEON 9000 PRO', 80], ['RADEON 9500 PRO', 140], ['RADEON 9700 PRO', 175],
    ['RADEON 9800 PRO', 190], ['Matrox Parhelia', 75], ['SiS Xabre 400', 40],
    ['NVIDIA GeForce RTX 3060/PCIe/SSE2', 900], ['AMD Radeon RX 6700 XT (RADV NAVI22)', 950],
];
const PLAUSIBLE_SYSTEMS = ['Windows XP', 'Windows XP', 'Windows XP', 'Windows 2000', 'Windows 98', 'Windows ME',
    'Windows Server 2003', 'Unknown'];
const PLAUSIBLE_VERSIONS = ['2225', '2225', '2199', '2166', '2136', '2107'];
const PLAUSIBLE_MEMORY = [128, 256, 256, 384, 512, 512, 512, 768, 1024, 1024, 2048, 16384];

/** The client's fields of the run number $n; the same $n gives the same run. */
function plausible_fields(int $n): array
{
    mt_srand($n * 7919 + 17);
    [$cpu, $mhz, $cpuRate] = PLAUSIBLE_PROCESSORS[mt_rand(0, count(PLAUSIBLE_PROCESSORS) - 1)];
    [$vid, $cardRate] = PLAUSIBLE_CARDS[mt_rand(0, count(PLAUSIBLE_CARDS) - 1)];
    $jitter = fn() => 0.8 + mt_rand(0, 400000) / 1000000;
    $maps = [];
    // Botmatch runs lean on the processor, flybys on the card; each is bounded by the other too.
    foreach ([true, true, false, false] as $botmatch) {
        $rate = $botmatch ? min($cpuRate, $cardRate * 1.4) : min($cardRate, $cpuRate * 3.0);
        $avg = $rate * $jitter();
        $maps[] = [$avg * (0.3 + mt_rand(0, 300000) / 1000000), $avg, $avg * (1.5 + mt_rand(0, 900000) / 1000000)];
    }
    $texts = [
        'ver' => PLAUSIBLE_VERSIONS[mt_rand(0, count(PLAUSIBLE_VERSIONS) - 1)],
        'cpu' => $cpu,
        'mhz' => (string) ($mhz + mt_rand(-3, 3)),
        'mem' => (string) (PLAUSIBLE_MEMORY[mt_rand(0, count(PLAUSIBLE_MEMORY) - 1)] + mt_rand(0, 1) - 1),
        'os' => PLAUSIBLE_SYSTEMS[mt_rand(0, count(PLAUSIBLE_SYSTEMS) - 1)],
        'vid' => $vid,
    ];
    return client_fields($texts, $maps);
}

/** What check_submission() makes of a valid body, from its fields, without the checks. */
function submission_of(array $fields): array
{
    $maps = [];
    foreach (['map1', 'map2', 'map3', 'map4'] as $key) {
        $maps[] = array_map('floatval', explode('|', $fields[$key]));
    }
    return [
        'ver' => $fields['ver'], 'cpu' => $fields['cpu'], 'mhz' => (int) $fields['mhz'],
        'mem' => (int) $fields['mem'], 'os' => $fields['os'], 'vid' => $fields['vid'],
        'score' => (float) $fields['score'], 'botmatch' => (float) $fields['botmatch'],
        'flyby' => (float) $fields['flyby'], 'maps' => $maps, 'verify' => (float) $fields['verify'],
    ];
}

/**
 * Rows for ResultStore::bulkAdd(): runs $first.. received over the three years before a day ago,
 * from documentation addresses. One in a thousand goes through the server's own checks.
 */
function plausible_rows(int $first, int $count): Generator
{
    $newest = time() - 86400;
    for ($n = $first; $n < $first + $count; ++$n) {
        $fields = plausible_fields($n);
        $body = body_of($fields);
        if ($n % 1000 === 0 && Tarvik\check_submission($body)['status'] !== 200) {
            throw new RuntimeException("run $n would be refused: " . implode('; ', Tarvik\check_submission($body)['errors']));
        }
        $address = sprintf('%s.%d', $n % 2 ? '198.51.100' : '203.0.113', $n % 251 + 1);
        yield Tarvik\ResultStore::rowOf(submission_of($fields), $body, $newest - ($n * 97) % (3 * 365 * 86400), $address);
    }
}
