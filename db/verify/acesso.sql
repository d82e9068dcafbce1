SELECT 1 / count(*) FROM information_schema.role_table_grants WHERE grantee = 'kovra_user';
