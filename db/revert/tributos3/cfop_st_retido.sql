-- The routine's previous body is in git (the change before this one); nothing else changed.
SELECT 1;
