-- The tables of kovra_ger, each whole in its own file, a table after those it refers to.
\ir ../../schemas/kovra_ger/alcada_hierarquia.sql
\ir ../../schemas/kovra_ger/empenho.sql
\ir ../../schemas/kovra_ger/empenho_conta.sql
\ir ../../schemas/kovra_ger/grupo_empenho.sql
\ir ../../schemas/kovra_ger/grupo_workflow.sql
\ir ../../schemas/kovra_ger/objeto_custo.sql
\ir ../../schemas/kovra_ger/objeto_custo_funcionario.sql
\ir ../../schemas/kovra_ger/pagamento_fatura_wf.sql
\ir ../../schemas/kovra_ger/recebimento_fatura_wf.sql
\ir ../../schemas/kovra_ger/tabela_rateio.sql
\ir ../../schemas/kovra_ger/tabela_rateio_item.sql
