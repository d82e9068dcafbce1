SELECT 1 / count(*) FROM (SELECT FROM kovra_pcp.tabela_pcp LIMIT 1) r;
