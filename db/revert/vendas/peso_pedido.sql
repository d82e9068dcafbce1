-- The earlier bodies of the load-list functions are in git; they stay as this change left them.
SELECT 1;
