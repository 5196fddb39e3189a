-- The results database on SQLite. ResultStore runs this file as a whole, in one write
-- transaction, when the database is new or older than this version; every statement may be
-- repeated.

CREATE TABLE IF NOT EXISTS results (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    received_at TEXT NOT NULL,               -- UTC, 'YYYY-MM-DD HH:MM:SS'
    client_address TEXT NOT NULL,
    ver BLOB NOT NULL,                       -- the four texts as the Windows-1252 bytes received
    cpu BLOB NOT NULL,
    mhz INTEGER NOT NULL,
    mem INTEGER NOT NULL,
    os BLOB NOT NULL,
    vid BLOB NOT NULL,
    score REAL NOT NULL,
    botmatch REAL NOT NULL,
    flyby REAL NOT NULL,
    map1_lo REAL NOT NULL, map1_avg REAL NOT NULL, map1_hi REAL NOT NULL,
    map2_lo REAL NOT NULL, map2_avg REAL NOT NULL, map2_hi REAL NOT NULL,
    map3_lo REAL NOT NULL, map3_avg REAL NOT NULL, map3_hi REAL NOT NULL,
    map4_lo REAL NOT NULL, map4_avg REAL NOT NULL, map4_hi REAL NOT NULL,
    verify REAL NOT NULL,
    body BLOB NOT NULL,
    score_hundredths INTEGER NOT NULL,       -- the score as shown, cut to two decimals, times 100
    body_hash INTEGER NOT NULL,              -- first 64 bits of the body's SHA-256
    ver_text INTEGER NOT NULL,               -- the four texts as the search sees them (machine_texts)
    cpu_text INTEGER NOT NULL,
    os_text INTEGER NOT NULL,
    vid_text INTEGER NOT NULL
);

-- Each distinct text of each field once, in lower case UTF-8. A search finds the few texts that
-- contain what was asked, then the best results of each text on results_by_* below, instead of
-- walking the whole ranking for matches that may all sit near its end.
CREATE TABLE IF NOT EXISTS machine_texts (
    id INTEGER PRIMARY KEY,
    field TEXT NOT NULL,                     -- 'ver', 'cpu', 'os' or 'vid'
    search TEXT NOT NULL,
    UNIQUE (field, search)
);

-- The ranking and every page of it; also bounds the rank count inside one hundredth.
CREATE INDEX IF NOT EXISTS results_ranking ON results (score DESC, id);
-- The same body within a minute is stored once.
CREATE INDEX IF NOT EXISTS results_by_body ON results (body_hash, received_at);
-- Uploads per address and minute.
CREATE INDEX IF NOT EXISTS results_by_sender ON results (client_address, received_at);
-- The best results of one text (see machine_texts).
CREATE INDEX IF NOT EXISTS results_by_cpu ON results (cpu_text, score DESC, id);
CREATE INDEX IF NOT EXISTS results_by_vid ON results (vid_text, score DESC, id);
CREATE INDEX IF NOT EXISTS results_by_os ON results (os_text, score DESC, id);
CREATE INDEX IF NOT EXISTS results_by_ver ON results (ver_text, score DESC, id);

-- How many results have scores in each band of 50 points, each whole point and each hundredth: a
-- rank then adds up at most a few hundred small counts instead of counting a million rows. Kept by the triggers below; rows are never updated.
CREATE TABLE IF NOT EXISTS score_bands (
    band INTEGER PRIMARY KEY,
    n INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS score_points (
    point INTEGER PRIMARY KEY,
    n INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS score_hundredths (
    hundredth INTEGER PRIMARY KEY,
    n INTEGER NOT NULL
);

CREATE TRIGGER IF NOT EXISTS results_counted AFTER INSERT ON results
BEGIN
    INSERT INTO score_bands (band, n) VALUES (NEW.score_hundredths / 5000, 1)
        ON CONFLICT (band) DO UPDATE SET n = n + 1;
    INSERT INTO score_points (point, n) VALUES (NEW.score_hundredths / 100, 1)
        ON CONFLICT (point) DO UPDATE SET n = n + 1;
    INSERT INTO score_hundredths (hundredth, n) VALUES (NEW.score_hundredths, 1)
        ON CONFLICT (hundredth) DO UPDATE SET n = n + 1;
END;

CREATE TRIGGER IF NOT EXISTS results_uncounted AFTER DELETE ON results
BEGIN
    UPDATE score_bands SET n = n - 1 WHERE band = OLD.score_hundredths / 5000;
    UPDATE score_points SET n = n - 1 WHERE point = OLD.score_hundredths / 100;
    UPDATE score_hundredths SET n = n - 1 WHERE hundredth = OLD.score_hundredths;
END;

PRAGMA user_version = 2;
