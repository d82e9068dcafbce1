-- The routines' and views' previous bodies are in git (the change before this one); the
-- column goes.
ALTER TABLE kovra_ven.produto DROP COLUMN cest;
