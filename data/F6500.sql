-- The template of the review grid's working copy. The build makes F6500.DB from it.
CREATE TABLE RecordTable (
    POS               INTEGER PRIMARY KEY,  -- The index of the record in its run.

    -- What the tester delivered.
    CUST_TESTDEV      TEXT NOT NULL DEFAULT '',
    DEV_NO_TESTDEV    TEXT NOT NULL DEFAULT '',
    DEV_TYPE_TESTDEV  TEXT NOT NULL DEFAULT '',
    LOC_TESTDEV       TEXT NOT NULL DEFAULT '',
    TESTDATE          DATETIME TEXT,  -- TEXT, so that a filter such as "< 2024" compares texts and not a text with a number.
    RESULT            TEXT NOT NULL DEFAULT '',

    -- What the review found in the host, or the user chose.
    CUST_APP          TEXT NOT NULL DEFAULT '',
    DEV_NO_APP        TEXT NOT NULL DEFAULT '',
    DEV_TYPE_APP      TEXT NOT NULL DEFAULT '',
    DEV_TYPE_ID_APP   INTEGER NOT NULL DEFAULT '',  -- The empty text stands for no type.
    MANUFACTURER_APP  TEXT NOT NULL DEFAULT '',
    DEV_KIND_APP      TEXT NOT NULL DEFAULT '',
    LOC_APP           TEXT NOT NULL DEFAULT '',
    COST_APP          TEXT NOT NULL DEFAULT '',
    TESTPERSON        TEXT NOT NULL DEFAULT '',
    HAZARD_CLASS_ID   INTEGER NOT NULL DEFAULT 0,
    HAZARD_CLASS_NAME TEXT NOT NULL DEFAULT '',
    TEST_KIND         TEXT NOT NULL DEFAULT '',

    -- The state of the row.
    DEV_EXIST         BOOLEAN NOT NULL DEFAULT 0,
    DEV_EXIST_ICON    TEXT NOT NULL DEFAULT '?',
    DOIMPORT          BOOLEAN NOT NULL DEFAULT 0,
    ISIMPORTED        BOOLEAN NOT NULL DEFAULT 0,
    ISCORRECTED       BOOLEAN NOT NULL DEFAULT 0  -- A set or clear command has touched the row.
);
