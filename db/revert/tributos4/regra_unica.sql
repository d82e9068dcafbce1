-- The routines' previous bodies are in git (the change before this one); the new ones stay, the
-- earlier bodies calling none of them.
SELECT 1;
