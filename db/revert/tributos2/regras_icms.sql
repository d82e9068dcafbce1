-- The routines' earlier bodies are in git (the change before this one); the rows of each
-- state stay, as no earlier change reads a region.
DROP SEQUENCE kovra_ven.sq_item_grupo_icms;
SELECT 1;
