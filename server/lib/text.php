<?php
// Output of the client's texts: they arrive as Windows-1252 bytes and leave as escaped UTF-8.
// Done by table rather than iconv/mbstring so that any PHP build can run it.

declare(strict_types=1);

namespace Tarvik;

/** Code points of the bytes 0x80..0x9F; null where Windows-1252 defines no character. */
const CP1252_80_TO_9F = [
    0x20AC, null, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, null, 0x017D, null,
    null, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, null, 0x017E, 0x0178,
];

function utf8_char(int $codePoint): string
{
    if ($codePoint < 0x80) {
        return chr($codePoint);
    }
    if ($codePoint < 0x800) {
        return chr(0xC0 | ($codePoint >> 6)) . chr(0x80 | ($codePoint & 0x3F));
    }
    return chr(0xE0 | ($codePoint >> 12)) . chr(0x80 | (($codePoint >> 6) & 0x3F))
        . chr(0x80 | ($codePoint & 0x3F));
}

function cp1252_to_utf8(string $text): string
{
    // Most names are plain ASCII, which needs no table.
    if (!preg_match('/[\x80-\xFF]/', $text)) {
        return $text;
    }
    static $map = null;
    if ($map === null) {
        $map = [];
        for ($byte = 0x80; $byte <= 0xFF; ++$byte) {
            $codePoint = $byte < 0xA0 ? (CP1252_80_TO_9F[$byte - 0x80] ?? 0xFFFD) : $byte;
            $map[chr($byte)] = utf8_char($codePoint);
        }
    }
    return strtr($text, $map);
}

/** Escapes a text that is already UTF-8 (our own texts). */
function h(string $utf8): string
{
    return htmlspecialchars($utf8, ENT_QUOTES | ENT_SUBSTITUTE | ENT_HTML5, 'UTF-8');
}

/** Escapes a text that came from the client (Windows-1252). */
function h_client(string $cp1252): string
{
    return h(cp1252_to_utf8($cp1252));
}

/** Two decimals, cut and not rounded, as the client shows a score: 123.456789 gives 123.45. */
function two_decimals(float $value): string
{
    return substr(sprintf('%.6F', $value), 0, -4);
}

/** Lower case within Windows-1252: ASCII, the Latin-1 capitals and the four in 0x80..0x9F. */
function fold_cp1252(string $cp1252): string
{
    static $map = null;
    if ($map === null) {
        $map = ["\x8A" => "\x9A", "\x8C" => "\x9C", "\x8E" => "\x9E", "\x9F" => "\xFF"];
        foreach (array_merge(range(0x41, 0x5A), range(0xC0, 0xD6), range(0xD8, 0xDE)) as $byte) {
            $map[chr($byte)] = chr($byte + 0x20);
        }
    }
    return strtr($cp1252, $map);
}

/** What the search compares: the client's text folded to lower case, as UTF-8. */
function search_text(string $cp1252): string
{
    return cp1252_to_utf8(fold_cp1252($cp1252));
}

/**
 * A UTF-8 text (typed into a search form) in Windows-1252, or null when it is not valid UTF-8 or
 * has a character that code page lacks, so that no stored text can contain it.
 */
function utf8_to_cp1252(string $utf8): ?string
{
    static $bytes = null;
    if ($bytes === null) {
        $bytes = [];
        for ($byte = 0x80; $byte <= 0xFF; ++$byte) {
            $codePoint = $byte < 0xA0 ? CP1252_80_TO_9F[$byte - 0x80] : $byte;
            if ($codePoint !== null) {
                $bytes[utf8_char($codePoint)] = chr($byte);
            }
        }
    }
    $characters = preg_split('//u', $utf8, -1, PREG_SPLIT_NO_EMPTY);
    if ($characters === false) {
        return null;
    }
    $out = '';
    foreach ($characters as $character) {
        if (strlen($character) === 1) {
            $out .= $character;
        } elseif (isset($bytes[$character])) {
            $out .= $bytes[$character];
        } else {
            return null;
        }
    }
    return $out;
}
