-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pcp.lote_entrada, kovra_pcp.item_tabela_pcp, kovra_pcp.ordem_producao, kovra_pcp.tabela_pcp CASCADE;
