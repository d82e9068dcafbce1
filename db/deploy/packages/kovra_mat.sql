-- The routines of kovra_mat, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_mat/notas_fiscais.sql
\ir ../../packages/kovra_mat/notas_fiscais_detalhe.sql
\ir ../../packages/kovra_mat/nota_entrada_titulos.sql
\ir ../../packages/kovra_mat/cnpj.sql
\ir ../../packages/kovra_mat/custo_item_entrada.sql
\ir ../../packages/kovra_mat/gerar_numero_nfe.sql
\ir ../../packages/kovra_mat/pkg_item_entrada.bem.sql
\ir ../../packages/kovra_mat/pkg_item_entrada.distribuicao.sql
\ir ../../packages/kovra_mat/pkg_item_entrada.previdencia.sql
\ir ../../packages/kovra_mat/pkg_item_entrada.sql
\ir ../../packages/kovra_mat/pkg_item_entrada_ordem.sql
\ir ../../packages/kovra_mat/pkg_item_nota_servico.sql
\ir ../../packages/kovra_mat/pkg_lote_validade.sql
\ir ../../packages/kovra_mat/pkg_nota_entrada.atualizaordemcompra.sql
\ir ../../packages/kovra_mat/pkg_nota_entrada.sql
\ir ../../packages/kovra_mat/pkg_nota_entrada.validar_nota.sql
\ir ../../packages/kovra_mat/pkg_nota_entrada_custo.sql
\ir ../../packages/kovra_mat/pkg_nota_saida.sql
\ir ../../packages/kovra_mat/pkg_saldo_estoque.sql
\ir ../../packages/kovra_mat/pkg_tributacao_entrada.sql
\ir ../../packages/kovra_mat/unidade_compra.sql
\ir ../../packages/kovra_mat/cancelamento.sql
\ir ../../packages/kovra_mat/nfe_pipe.sql
\ir ../../packages/kovra_mat/nota_avulsa.sql
\ir ../../packages/kovra_mat/nota_avulsa_item.sql
\ir ../../packages/kovra_mat/notas_fiscais_detalhe_rotinas.sql
\ir ../../packages/kovra_mat/nota_devolucao.sql
