-- The tables of kovra_pcp, each whole in its own file, a table after those it refers to.
\ir ../../schemas/kovra_pcp/familia.sql
\ir ../../schemas/kovra_pcp/inventario.sql
\ir ../../schemas/kovra_pcp/inventario_produto.sql
\ir ../../schemas/kovra_pcp/tabela_pcp.sql
\ir ../../schemas/kovra_pcp/item_tabela_pcp.sql
\ir ../../schemas/kovra_pcp/lote_entrada.sql
\ir ../../schemas/kovra_pcp/ordem_producao.sql
\ir ../../schemas/kovra_pcp/ordem_transferencia.sql
\ir ../../schemas/kovra_pcp/pallet.sql
\ir ../../schemas/kovra_pcp/parametro_balanca.sql
\ir ../../schemas/kovra_pcp/parametros.sql
\ir ../../schemas/kovra_pcp/quarteio.sql
\ir ../../schemas/kovra_pcp/sigsif_apuracao_abate.sql
\ir ../../schemas/kovra_pcp/sigsif_apuracao_abate_lote.sql
