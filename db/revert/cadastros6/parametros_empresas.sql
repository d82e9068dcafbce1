REVOKE UPDATE (ativar_integracao_multi_cte, corte_automatico_pedido) ON kovra_ven.parametros FROM kovra_cadastro;
REVOKE INSERT (codigo_empresa, utiliza_compensacao_financeira), UPDATE (utiliza_compensacao_financeira)
  ON kovra_fin.parametros FROM kovra_cadastro;
REVOKE INSERT (codigo_empresa, utiliza_console_divergencia), UPDATE (utiliza_console_divergencia)
  ON kovra_mat.nota_entrada_parametros FROM kovra_cadastro;
REVOKE UPDATE (data_sistema_custo_ne) ON kovra.config_kovra FROM kovra_cadastro;
