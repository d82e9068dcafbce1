REVOKE UPDATE (ativar_integracao_multi_cte, corte_automatico_pedido) ON kovra_ven.parametros FROM kovra_cadastro;
