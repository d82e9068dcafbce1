-- A company's parameters the registers' keepers set from the host's "Parâmetros das Empresas":
-- whether the freight integration brings its CT-e into "Multi CTe", whether an order is cut to
-- what the stock holds, whether an advance is offset against the invoice's titles, whether the
-- purchasing console takes the incoming invoices' divergences. A company's sales row is the
-- installation's: changed, never made or deleted there; its finance and purchasing rows are
-- made when it has none. And, in "Configurações do Sistema", the day the incoming invoices'
-- values start being distributed over cost objects.
GRANT UPDATE (ativar_integracao_multi_cte, corte_automatico_pedido) ON kovra_ven.parametros TO kovra_cadastro;
GRANT INSERT (codigo_empresa, utiliza_compensacao_financeira), UPDATE (utiliza_compensacao_financeira)
  ON kovra_fin.parametros TO kovra_cadastro;
GRANT INSERT (codigo_empresa, utiliza_console_divergencia), UPDATE (utiliza_console_divergencia)
  ON kovra_mat.nota_entrada_parametros TO kovra_cadastro;
GRANT UPDATE (data_sistema_custo_ne) ON kovra.config_kovra TO kovra_cadastro;
