<?php
// The pages in a real browser: headless Chromium opens the reply page (from a saved file, as the
// client does), the ranking, a search, a submission and a comparison at a desktop and a phone
// width, checks the text it rendered and keeps a screenshot of each under build/.

declare(strict_types=1);

const SHOT_FOLDER = REPOSITORY . '/build/server-screenshots';
const BROWSER_SECONDS = 40;
// [width, height]: a desktop window, and a phone held upright (taller than its screen, to see more).
const WINDOW_SIZES = ['desktop' => [1280, 1000], 'phone' => [390, 1400]];

function chromium_binary(): ?string
{
    foreach (['chromium', 'chromium-browser'] as $name) {
        $path = trim((string) shell_exec('command -v ' . escapeshellarg($name) . ' 2>/dev/null'));
        if ($path !== '') {
            return $path;
        }
    }
    return null;
}

/** Opens the address in a fresh profile; returns the DOM Chromium built, and saves the picture. */
function browse(string $chromium, string $url, string $shot, array $size): string
{
    $profile = sys_get_temp_dir() . '/tarvik-chromium-' . bin2hex(random_bytes(4));
    mkdir($profile, 0700);
    $command = [$chromium, '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--hide-scrollbars', "--user-data-dir=$profile", "--window-size={$size[0]},{$size[1]}",
        "--screenshot=$shot", '--dump-dom', $url];
    $process = proc_open($command, [0 => ['file', '/dev/null', 'r'], 1 => ['pipe', 'w'], 2 => ['file', '/dev/null', 'w']],
        $pipes);
    stream_set_blocking($pipes[1], false);
    $dom = '';
    $deadline = microtime(true) + BROWSER_SECONDS;
    while (microtime(true) < $deadline) {
        $dom .= (string) stream_get_contents($pipes[1]);
        if (!proc_get_status($process)['running']) {
            $dom .= (string) stream_get_contents($pipes[1]);
            break;
        }
        usleep(20000);
    }
    if (proc_get_status($process)['running']) {
        proc_terminate($process, SIGKILL);
    }
    proc_close($process);
    remove_folder($profile);
    return $dom;
}

/** Distinct colours of a picture: a blank or failed render has a handful. */
function picture_colours(string $file): int
{
    return (int) shell_exec('convert ' . escapeshellarg($file) . ' -format %k info: 2>/dev/null');
}

function test_browser(Tally $t, Target $s): void
{
    $chromium = chromium_binary();
    if (!$t->check($chromium !== null, 'browser: chromium is installed (tools/install-deps.sh installs it)')) {
        return;
    }
    @mkdir(SHOT_FOLDER, 0755, true);
    foreach (glob(SHOT_FOLDER . '/*.png') ?: [] as $old) {
        unlink($old);
    }

    // The reply page as the client keeps it: saved to a file and opened from there.
    $cpu = "Browser test Athlon\x99 XP 3200+";
    $reply = post($s, body_of(client_fields(sample_texts(['cpu' => $cpu, 'vid' => 'RADEON 9800 PRO']),
        sample_maps(1.61))), [], '127.0.0.30');
    $id = submission_id_in($reply['body']);
    if (!$t->check($reply['status'] === 200 && $id !== null, 'browser: a result to look at')) {
        return;
    }
    file_put_contents(SHOT_FOLDER . '/upld.html', $reply['body']);
    $other = stored_with_cpu($s, 'AMD Athlon(tm) XP 2400+');
    $rank = naive_ranks($s)[$id];
    $shown = Tarvik\cp1252_to_utf8($cpu);
    $base = "http://127.0.0.1:{$s->port}";

    // [name, address, texts the rendered page must show]
    $pages = [
        ['reply', 'file://' . realpath(SHOT_FOLDER . '/upld.html'),
            ['Your Tarvik score', "Rank $rank of", 'Top 20', $shown, "Your submission #$id"]],
        ['ranking', "$base/index.php", ['Best scores', 'Page 1 of', 'Newest submissions', $shown]],
        ['search', "$base/search.php?" . http_build_query(['cpu' => 'athlon™ xp 3']),
            ['Search the ranking', 'Matches 1 to 1', $shown, 'RADEON 9800 PRO']],
        ['submission', "$base/submission.php?id=$id",
            ["Submission #$id", "Rank $rank of", 'DM-Asbestos', 'DM-Antalus', 'Game version', $shown]],
        ['comparison', "$base/compare.php?a=" . ($other['id'] ?? 0) . "&b=$id",
            ['Submission #' . ($other['id'] ?? 0) . " and #$id", 'AMD Athlon(tm) XP 2400+', $shown, 'Difference', 'Score']],
    ];
    foreach ($pages as $n => [$name, $url, $texts]) {
        foreach (WINDOW_SIZES as $width => $size) {
            $shot = sprintf('%s/%02d-%s-%s.png', SHOT_FOLDER, $n + 1, $name, $width);
            $dom = browse($chromium, $url, $shot, $size);
            $text = visible_text($dom);
            $missing = array_values(array_filter($texts, fn($x) => !str_contains($text, $x)));
            $t->check($missing === [], "browser: $name at $width width shows its texts",
                'missing ' . json_encode($missing, JSON_UNESCAPED_UNICODE) . ': ' . substr($text, 0, 300));
            $t->check(is_file($shot) && picture_colours($shot) > 20, "browser: $name at $width width is drawn",
                basename($shot));
        }
    }
    echo 'Screenshots of the pages: ' . realpath(SHOT_FOLDER) . "\n";
}
