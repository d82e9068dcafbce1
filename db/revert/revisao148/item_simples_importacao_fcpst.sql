-- The views' previous bodies are in git (the change before this one). A view cannot lose
-- columns in place, so the items' columns stay with them; nothing before this change reads or
-- writes them.
SELECT 1;
