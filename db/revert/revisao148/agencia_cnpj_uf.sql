-- The agency's columns stay (see the deploy); nothing before this change reads or writes them.
SELECT 1;
