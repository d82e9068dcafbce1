SELECT 1 / has_table_privilege('kovra_user', 'sqitch.changes', 'SELECT')::int;
