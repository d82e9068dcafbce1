-- The earlier bodies of the closed incoming invoice's rules and of its reopening routine are in git.
SELECT 1;
