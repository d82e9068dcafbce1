-- The trigger's previous body is in git (the change before this one); it only writes fewer
-- history rows, so nothing needs undoing.
SELECT 1;
